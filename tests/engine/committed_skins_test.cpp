// The 33 skins the launcher holds, as committed under resources/skins.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/skin_format.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The launcher's table of skin lengths, skin 1 first.
const int SkinLengths[33] = {
    15574, 9533,  19786, 19497, 17699, 41098, 12564, 18930, 13192, 24409, 30738,
    8321,  26370, 15733, 12105, 23603, 20863, 16746, 11676, 17997, 12882, 37461,
    30958, 25715, 34523, 28961, 29447, 15562, 20738, 18765, 31134, 44110, 20275,
};

// Pads the number to two digits, so skin 7 is read from 07.she. A file that cannot be opened gives
// an empty vector, which the callers' size or parse checks then report.
Bytes ReadSkin(int number) {
    const std::string path =
        std::string(SKIN_DIR) + "/" + (number < 10 ? "0" : "") + std::to_string(number) + ".she";
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CommittedSkins, HaveTheirLengthsAndMagic) {
    for (int n = 1; n <= 33; ++n) {
        const Bytes skin = ReadSkin(n);
        EXPECT_EQ(int(skin.size()), SkinLengths[n - 1]) << "skin " << n;
        // Stops the test here, because the next line reads four bytes that a shorter skin would
        // not have.
        ASSERT_GE(skin.size(), 4u) << "skin " << n;
        EXPECT_EQ(std::string(skin.begin(), skin.begin() + 4), ".SHE") << "skin " << n;
    }
}

// Sets drop duplicates, so a size of 33 proves that no two skins share their bytes, name or top
// caption colour.
TEST(CommittedSkins, AreAllAcceptedAndEachHasItsOwnLook) {
    std::set<Bytes> files;
    std::set<std::string> names;
    std::set<std::uint32_t> captions;
    for (int n = 1; n <= 33; ++n) {
        const Bytes bytes = ReadSkin(n);
        she::Skin skin{};
        // A skin that fails to parse ends the test, so fields left at their zero values are not
        // counted as a look.
        ASSERT_EQ(she::ParseSkin(bytes.data(), int(bytes.size()), &skin), she::Ok) << "skin " << n;
        files.insert(bytes);
        names.insert(skin.name);
        captions.insert(skin.caption_top);
    }
    EXPECT_EQ(files.size(), 33u);
    EXPECT_EQ(names.size(), 33u);
    EXPECT_EQ(captions.size(), 33u);
}

// Pins one skin's parsed fields to exact values, which catches a parser that accepts the file but
// reads a field wrongly. Replacing skin 7 means updating these numbers.
TEST(CommittedSkins, SkinSevenIsInkBlue) {
    const Bytes bytes = ReadSkin(7);
    she::Skin skin{};
    ASSERT_EQ(she::ParseSkin(bytes.data(), int(bytes.size()), &skin), she::Ok);
    EXPECT_STREQ(skin.name, "Ink Blue");
    EXPECT_EQ(skin.caption_top, 0x2a4a7fu);
    EXPECT_EQ(skin.caption_bottom, 0x13254au);
    EXPECT_EQ(skin.caption_text, 0xffffffu);
    EXPECT_EQ(skin.frame_width, 2);
    EXPECT_EQ(skin.caption_height, 26);
}

}  // namespace
