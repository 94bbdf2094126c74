// The window's and the notification area's icon files: nine uncompressed
// images each, in a fixed directory order, and two different pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "file_bytes.h"

namespace {

// One expected directory row. bytes is the image's whole length: a 40-byte header, the palette and
// image_bytes. For the first row that is 40 + 2 x 4 + 256 = 304.
struct Entry {
    int size, colour_count, bpp;
    std::uint32_t bytes, offset, image_bytes;  // image_bytes: XOR plus AND
};

// Offsets run on from the 150-byte directory (6 + 9 x 16) without gaps;
// 90,974 + 1,128 = 92,102, the file's length.
const Entry Entries[9] = {
    {32, 2, 1, 304, 150, 256},        {48, 16, 4, 1640, 454, 1536},   {48, 0, 8, 3752, 2094, 2688},
    {32, 0, 8, 2216, 5846, 1152},     {16, 0, 8, 1384, 8062, 320},    {128, 0, 32, 67624, 9446, 67584},
    {48, 0, 32, 9640, 77070, 9600},   {32, 0, 32, 4264, 86710, 4224}, {16, 0, 32, 1128, 90974, 1088},
};

// The vectors run in parallel, the pixel at (x, y) being at y * size + x. alpha stays empty for
// palette images.
struct Decoded {
    int size;
    std::vector<Rgb> colour;  // top row first
    std::vector<int> alpha;   // 32 bpp only
    std::vector<bool> masked;
};

// Reads an image from its own header, top row first.
Decoded Decode(const Bytes& file, const Entry& e) {
    size_t at = e.offset;
    // The header's height counts the colour rows and the mask rows together, so half of it is the
    // picture's height.
    int w = S32(file, at + 4), h = S32(file, at + 8) / 2, bpp = U16(file, at + 14);
    size_t palette = at + 40;
    // Palette entries take four bytes each: 4 bpp has 16 of them, 4 << 4 = 64 bytes. At 32 bpp the
    // pixels follow the header directly.
    size_t bits = palette + (bpp <= 8 ? 4u << bpp : 0);
    // Rows are padded to whole 4-byte units. At 48 pixels and 4 bpp a colour row is 24 bytes and a
    // mask row 8, so 48 x (24 + 8) = 1536, the image_bytes of that entry.
    int stride = (w * bpp + 31) / 32 * 4, mask_stride = (w + 31) / 32 * 4;
    size_t mask = bits + size_t(stride) * h;
    Decoded d{w, {}, {}, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stored bottom first, so the top row, y = 0, is the last one in the file.
            size_t row = bits + size_t(h - 1 - y) * stride;
            if (bpp == 32) {
                size_t p = row + x * 4;
                // The file holds blue, green, red and then alpha.
                d.colour.push_back({file.at(p + 2), file.at(p + 1), file.at(p)});
                d.alpha.push_back(file.at(p + 3));
            } else {
                int bit = x * bpp;
                // The leftmost pixel sits in a byte's highest bits. At 4 bpp, x = 1 gives bit 4
                // and a shift of 0, which is the low half of the first byte.
                int index = (file.at(row + bit / 8) >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1);
                size_t p = palette + index * 4;
                d.colour.push_back({file.at(p + 2), file.at(p + 1), file.at(p)});
            }
            size_t m = mask + size_t(h - 1 - y) * mask_stride + x / 8;
            d.masked.push_back((file.at(m) >> (7 - x % 8)) & 1);
        }
    return d;
}

class IconFile : public testing::TestWithParam<const char*> {
protected:
    Bytes file = ReadResource(GetParam());
};

TEST_P(IconFile, DirectoryListsNineImagesInOrder) {
    // The checks below index the file without bounds checks, so a wrong length has to stop the
    // test here.
    ASSERT_EQ(file.size(), 92102u);
    EXPECT_EQ(U16(file, 0), 0u);
    EXPECT_EQ(U16(file, 2), 1u);
    ASSERT_EQ(U16(file, 4), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        size_t at = 6 + 16 * i;
        const Entry& e = Entries[i];
        EXPECT_EQ(file[at], e.size);
        EXPECT_EQ(file[at + 1], e.size);
        EXPECT_EQ(file[at + 2], e.colour_count);
        EXPECT_EQ(file[at + 3], 0);
        EXPECT_EQ(U16(file, at + 4), 1u);
        EXPECT_EQ(U16(file, at + 6), unsigned(e.bpp));
        EXPECT_EQ(U32(file, at + 8), e.bytes);
        EXPECT_EQ(U32(file, at + 12), e.offset);
    }
}

TEST_P(IconFile, EachImageIsAnUncompressedBitmapWithDoubledHeight) {
    ASSERT_EQ(file.size(), 92102u);
    for (const Entry& e : Entries) {
        SCOPED_TRACE(e.offset);
        size_t at = e.offset;
        EXPECT_EQ(U32(file, at), 40u);
        EXPECT_EQ(S32(file, at + 4), e.size);
        EXPECT_EQ(S32(file, at + 8), 2 * e.size);
        EXPECT_EQ(U16(file, at + 12), 1u);
        EXPECT_EQ(U16(file, at + 14), unsigned(e.bpp));
        EXPECT_EQ(U32(file, at + 16), 0u);
        EXPECT_EQ(U32(file, at + 20), e.image_bytes);
        // Nothing PNG-compressed hides behind the header.
        EXPECT_NE(U32(file, at), 0x474e5089u);
    }
}

// A set mask bit over a colour other than black would invert the screen
// there instead of letting it show through.
TEST_P(IconFile, CornersShowThroughAndTheCentreIsCovered) {
    ASSERT_EQ(file.size(), 92102u);
    for (const Entry& e : Entries) {
        SCOPED_TRACE(e.offset);
        Decoded d = Decode(file, e);
        // Row size / 2, column size / 2: for 16 pixels that is 8 x 16 + 8 = 136.
        int centre = e.size / 2 * e.size + e.size / 2;
        EXPECT_TRUE(d.masked[0]);
        EXPECT_TRUE(d.masked[e.size * e.size - 1]);
        EXPECT_FALSE(d.masked[centre]);
        for (size_t i = 0; i < d.masked.size(); ++i)
            if (d.masked[i]) {
                ASSERT_EQ(d.colour[i], (Rgb{0, 0, 0})) << "pixel " << i;
            }
        if (e.bpp == 32) {
            EXPECT_EQ(d.alpha[0], 0);
            EXPECT_EQ(d.alpha[centre], 255);
        }
    }
}

TEST_P(IconFile, ThirtyTwoBitImagesHaveSmoothAlphaEdges) {
    ASSERT_EQ(file.size(), 92102u);
    // Entries 5 to 8 are the 32 bpp ones, the only images for which Decode fills alpha.
    for (int i = 5; i < 9; ++i) {
        SCOPED_TRACE(i);
        Decoded d = Decode(file, Entries[i]);
        int clear = 0, solid = 0, partial = 0;
        // The conditional yields one of the three counters itself, and that one is incremented.
        for (int a : d.alpha) (a == 0 ? clear : a == 255 ? solid : partial)++;
        EXPECT_GT(clear, 0);
        EXPECT_GT(solid, int(d.alpha.size()) / 2);
        EXPECT_GT(partial, 0);
    }
}

TEST_P(IconFile, PaletteImagesAreQuantisedDrawings) {
    ASSERT_EQ(file.size(), 92102u);
    // least_colours is a lower bound on the distinct colours among the visible pixels; it lies
    // well below the palette size for the 8 bpp images.
    const struct {
        int entry;
        size_t least_colours;
    } rows[] = {{0, 2}, {1, 8}, {2, 32}, {3, 32}, {4, 16}};
    for (auto row : rows) {
        SCOPED_TRACE(row.entry);
        Decoded d = Decode(file, Entries[row.entry]);
        std::set<std::tuple<int, int, int>> seen;
        // Masked pixels are left out, since their black would count as a colour even if the
        // drawing had none.
        for (size_t i = 0; i < d.colour.size(); ++i)
            if (!d.masked[i]) seen.insert({d.colour[i].r, d.colour[i].g, d.colour[i].b});
        EXPECT_GE(seen.size(), row.least_colours);
    }
}

INSTANTIATE_TEST_SUITE_P(Committed, IconFile, testing::Values("icons/window.ico", "icons/tray.ico"));

TEST(IconFiles, WindowAndTrayAreDifferentPicturesInEveryImage) {
    Bytes window = ReadResource("icons/window.ico"), tray = ReadResource("icons/tray.ico");
    ASSERT_EQ(window.size(), 92102u);
    ASSERT_EQ(tray.size(), 92102u);
    for (const Entry& e : Entries) {
        SCOPED_TRACE(e.offset);
        Decoded a = Decode(window, e), b = Decode(tray, e);
        int differing = 0;
        for (size_t i = 0; i < a.colour.size(); ++i) {
            int distance = std::abs(a.colour[i].r - b.colour[i].r) + std::abs(a.colour[i].g - b.colour[i].g) +
                           std::abs(a.colour[i].b - b.colour[i].b);
            // The distance sums three channel differences and runs from 0 to 765, so small shifts
            // in shade don't count. A pixel covered in only one of the pictures counts whatever
            // its colour.
            if (distance > 96 || a.masked[i] != b.masked[i]) ++differing;
        }
        // More than a quarter must differ: for 16 x 16, at least 65 of 256 pixels.
        EXPECT_GT(differing, int(a.colour.size()) / 4);
    }
}

}  // namespace
