// The menu's image list: "MITL", 0xff000000, then an image-list stream of
// 25 pictures of 30 x 30 in a 120 x 210 colour bitmap with a 1-bit mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "file_bytes.h"

namespace {

constexpr size_t Header = 8;            // "MITL" and 0xff000000
constexpr size_t ColourFile = 8 + 28;   // the colour BMP follows the 28-byte header
constexpr size_t ColourBits = 36 + 54;
constexpr size_t MaskFile = 36 + 100854;
constexpr size_t MaskBits = MaskFile + 62;

class ImageList : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(file.size(), 104312u); }

    // Top row first, as the pictures are laid out.
    Rgb Colour(int x, int y) const {
        size_t p = ColourBits + (size_t(209 - y) * 120 + x) * 4;
        return {file[p + 2], file[p + 1], file[p]};
    }
    bool Masked(int x, int y) const { return (file[MaskBits + size_t(209 - y) * 16 + x / 8] >> (7 - x % 8)) & 1; }
    std::vector<Rgb> Picture(int index) const {
        std::vector<Rgb> pixels;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) pixels.push_back(Colour(index % 4 * 30 + x, index / 4 * 30 + y));
        return pixels;
    }

    Bytes file = ReadResource("menu/images.mitl");
};

TEST_F(ImageList, StartsWithItsTagAndTheStreamHeader) {
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "MITL");
    EXPECT_EQ(U32(file, 4), 0xff000000u);
    EXPECT_EQ(file[Header], 0x49);
    EXPECT_EQ(file[Header + 1], 0x4c);
    EXPECT_EQ(U16(file, Header + 2), 0x0101u);
    EXPECT_EQ(U16(file, Header + 4), 25u);
    EXPECT_EQ(U16(file, Header + 6), 26u);
    EXPECT_EQ(U16(file, Header + 8), 4u);
    EXPECT_EQ(U16(file, Header + 10), 30u);
    EXPECT_EQ(U16(file, Header + 12), 30u);
    EXPECT_EQ(U32(file, Header + 14), 0x00ffffffu);
    EXPECT_EQ(U16(file, Header + 18), 0x0021u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(S16(file, Header + 20 + 2 * i), -1);
}

TEST_F(ImageList, HoldsBothBitmapsAsWholeBmpFiles) {
    const struct {
        size_t at;
        std::uint32_t file_bytes, bits_offset, bpp, image_bytes;
    } rows[] = {{ColourFile, 100854, 54, 32, 100800}, {MaskFile, 3422, 62, 1, 3360}};
    for (auto row : rows) {
        SCOPED_TRACE(row.at);
        EXPECT_EQ(file[row.at], 'B');
        EXPECT_EQ(file[row.at + 1], 'M');
        EXPECT_EQ(U32(file, row.at + 2), row.file_bytes);
        EXPECT_EQ(U32(file, row.at + 6), 0u);
        EXPECT_EQ(U32(file, row.at + 10), row.bits_offset);
        EXPECT_EQ(U32(file, row.at + 14), 40u);
        EXPECT_EQ(S32(file, row.at + 18), 120);
        EXPECT_EQ(S32(file, row.at + 22), 210);  // positive: bottom-up
        EXPECT_EQ(U16(file, row.at + 26), 1u);
        EXPECT_EQ(U16(file, row.at + 28), row.bpp);
        EXPECT_EQ(U32(file, row.at + 30), 0u);
        EXPECT_EQ(U32(file, row.at + 34), row.image_bytes);
    }
    EXPECT_EQ(U32(file, MaskFile + 54), 0x00000000u);
    EXPECT_EQ(U32(file, MaskFile + 58), 0x00ffffffu);
    EXPECT_EQ(MaskFile + 3422, file.size());
}

TEST_F(ImageList, ColourBitmapHasNoAlpha) {
    for (size_t p = ColourBits; p < MaskFile; p += 4) ASSERT_EQ(file[p + 3], 0) << "at " << p;
}

// The list is masked, yet each picture fills its square: only single
// pixels, at most one per picture, show through.
TEST_F(ImageList, MaskSetsOnlyAFewLonePixels) {
    int set = 0;
    std::set<int> pictures;
    for (int y = 0; y < 210; ++y)
        for (int x = 0; x < 128; ++x) {
            if (!Masked(x, y)) continue;
            ++set;
            ASSERT_LT(x, 120) << "padding bit set in row " << y;
            int index = y / 30 * 4 + x / 30;
            EXPECT_LT(index, 25);
            EXPECT_TRUE(pictures.insert(index).second) << "picture " << index;
            // White like the menu beneath, so a reader that misplaces the
            // mask (Wine's does) leaves no dark dot.
            EXPECT_EQ(Colour(x, y), (Rgb{255, 255, 255}));
            for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}})
                if (x + dx >= 0 && x + dx < 120 && y + dy >= 0 && y + dy < 210) {
                    EXPECT_FALSE(Masked(x + dx, y + dy));
                }
        }
    EXPECT_GE(set, 1);
    EXPECT_LE(set, 25);
}

TEST_F(ImageList, EveryPictureIsDrawnAndNoTwoAreAlike) {
    std::vector<std::vector<Rgb>> seen;
    for (int index = 0; index < 25; ++index) {
        SCOPED_TRACE(index);
        std::vector<Rgb> pixels = Picture(index);
        std::map<std::tuple<int, int, int>, int> colours;
        for (Rgb c : pixels) ++colours[{c.r, c.g, c.b}];
        // The commonest colour is the picture's tile; the drawing stands
        // clearly apart from it.
        auto tile = std::max_element(colours.begin(), colours.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; })->first;
        int drawn = 0;
        for (Rgb c : pixels)
            if (std::abs(c.r - std::get<0>(tile)) + std::abs(c.g - std::get<1>(tile)) +
                    std::abs(c.b - std::get<2>(tile)) > 90)
                ++drawn;
        EXPECT_GE(colours.size(), 8u);
        EXPECT_GE(drawn, 90);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), pixels), 0);
        seen.push_back(pixels);
    }
}

TEST_F(ImageList, PictureTwentyIsAYellowFolder) {
    int yellow = 0;
    for (Rgb c : Picture(20))
        if (c.r > 200 && c.g > 140 && c.b < 110) ++yellow;
    EXPECT_GE(yellow, 900 * 2 / 5);
}

}  // namespace
