/*
 * Reduces a list of colours to a small palette and matches colours to its entries. The palette
 * starts as one box holding the whole input, which is halved again and again along its widest
 * channel, and each final box gives its mean as an opaque entry. Matching is a separate linear
 * search over any palette.
 */
#include "quantise.h"

#include <algorithm>
#include <array>

namespace {

using Box = std::vector<Rgba>;

int Channel(Rgba c, int channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }

// The channel with the widest spread, and that spread.
std::pair<int, int> WidestChannel(const Box& box) {
    // Starting below zero lets a box of one shade still report channel 0 with spread 0. On a tie
    // the earlier channel wins.
    int best = 0, range = -1;
    for (int ch = 0; ch < 3; ++ch) {
        auto [lo, hi] = std::minmax_element(box.begin(), box.end(), [ch](Rgba a, Rgba b) {
            return Channel(a, ch) < Channel(b, ch);
        });
        int r = Channel(*hi, ch) - Channel(*lo, ch);
        if (r > range) best = ch, range = r;
    }
    return {best, range};
}

Rgba Mean(const Box& box) {
    std::array<long, 3> sum{};
    for (Rgba c : box) sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
    long n = static_cast<long>(box.size());
    // Adding n / 2 rounds to nearest, and n must not be zero.
    return {static_cast<std::uint8_t>((sum[0] + n / 2) / n), static_cast<std::uint8_t>((sum[1] + n / 2) / n),
            static_cast<std::uint8_t>((sum[2] + n / 2) / n), 255};
}

}  // namespace

std::vector<Rgba> MedianCutPalette(const std::vector<Rgba>& colours, int count) {
    std::vector<Box> boxes;
    if (!colours.empty()) boxes.push_back(colours);
    while (static_cast<int>(boxes.size()) < count) {
        // Split the box whose colours spread furthest, weighted by its size
        // so large flat areas get their exact shade.
        int pick = -1;
        // With a strict comparison from 0, a box of one shade is never split, so the palette can
        // end short of count. A hundred colours of spread 10 score 1000 and go before four of
        // spread 200, at 800.
        long best = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            long score = long(WidestChannel(boxes[i]).second) * long(boxes[i].size());
            if (boxes[i].size() > 1 && score > best) best = score, pick = static_cast<int>(i);
        }
        if (pick < 0) break;
        Box& box = boxes[pick];
        int ch = WidestChannel(box).first;
        std::stable_sort(box.begin(), box.end(), [ch](Rgba a, Rgba b) { return Channel(a, ch) < Channel(b, ch); });
        // Five colours split into two and three, so neither half is empty. One shade may fall on
        // both sides and yield equal entries.
        Box upper(box.begin() + box.size() / 2, box.end());
        box.resize(box.size() / 2);
        // The push may reallocate boxes and invalidate the box reference, so the lower half is cut
        // first.
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgba> palette;
    for (const Box& box : boxes) palette.push_back(Mean(box));
    return palette;
}

int NearestEntry(const std::vector<Rgba>& palette, Rgba c) {
    int best = 0;
    long best_d = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        long dr = c.r - palette[i].r, dg = c.g - palette[i].g, db = c.b - palette[i].b;
        // Green counts most to the eye, blue least.
        long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // Ties keep the lowest index, and an empty palette also returns 0.
        if (best_d < 0 || d < best_d) best = static_cast<int>(i), best_d = d;
    }
    return best;
}
