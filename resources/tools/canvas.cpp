/*
 * Paints shapes onto a canvas by point sampling. FillGradient visits each pixel, takes from
 * Coverage the share that lies inside the shape, and passes Blend the row's colour with its alpha
 * scaled by that share. Fill is the same walk with equal end colours. Later fills lie over earlier
 * ones, so the order of calls decides what stays visible.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(int pixels, double units)
    : pixels_(pixels), units_(units), pixels_data_(pixels * pixels) {}

Rgba ToRgba(const Pixel& p) {
    auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return {byte(p.r), byte(p.g), byte(p.b), byte(p.a)};
}

namespace {

constexpr int Samples = 8;

double Coverage(const Canvas& canvas, const Shape& shape, int px, int py) {
    double step = canvas.PixelInUnits() / Samples;
    int inside = 0;
    for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx)
            if (shape((px * Samples + sx + 0.5) * step, (py * Samples + sy + 0.5) * step)) ++inside;
    return double(inside) / (Samples * Samples);
}

// Source-over with straight colours.
void Blend(Pixel& dst, double r, double g, double b, double a) {
    double out = a + dst.a * (1 - a);
    // Clear over clear: nothing to mix, and the divisions below would be by zero.
    if (out <= 0) return;
    dst.r = (r * a + dst.r * dst.a * (1 - a)) / out;
    dst.g = (g * a + dst.g * dst.a * (1 - a)) / out;
    dst.b = (b * a + dst.b * dst.a * (1 - a)) / out;
    dst.a = out;
}

}  // namespace

void Fill(Canvas& canvas, const Shape& shape, Rgba colour) {
    FillGradient(canvas, shape, colour, colour, 0, 1);
}

void FillGradient(Canvas& canvas, const Shape& shape, Rgba top, Rgba bottom, double y0, double y1) {
    for (int y = 0; y < canvas.Pixels(); ++y) {
        double uy = (y + 0.5) * canvas.PixelInUnits();
        // Rows beyond y0 or y1 keep the end colour; the two must differ.
        double t = std::clamp((uy - y0) / (y1 - y0), 0.0, 1.0);
        auto mix = [t](std::uint8_t a, std::uint8_t b) { return (a + (b - a) * t) / 255.0; };
        for (int x = 0; x < canvas.Pixels(); ++x) {
            double cover = Coverage(canvas, shape, x, y);
            if (cover <= 0) continue;
            Blend(canvas.At(x, y), mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                  cover * mix(top.a, bottom.a));
        }
    }
}
