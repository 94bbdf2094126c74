// The ".SHE" reader: what it takes from a sound skin, and the status it
// gives for each kind of malformed input.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/skin_format.h"
#include "tests/engine/skin_bytes.h"

namespace {

// The expected values are the defaults of the builders in skin_bytes.h, so a default changed there
// must be changed here too. The colours are listed in file order: the active caption's top, bottom
// and text, then the same three for the inactive one.
TEST(SkinReader, ReadsEveryRecordOfASoundSkin) {
    const Bytes bytes = SoundSkin();
    she::Skin skin{};
    ASSERT_EQ(she::ParseSkin(bytes.data(), int(bytes.size()), &skin), she::Ok);
    EXPECT_STREQ(skin.name, "Test");
    EXPECT_EQ(skin.caption_height, 26);
    EXPECT_EQ(skin.caption_top, 0x2a4a7fu);
    EXPECT_EQ(skin.caption_bottom, 0x13254au);
    EXPECT_EQ(skin.caption_text, 0xffffffu);
    EXPECT_EQ(skin.inactive_top, 0x6b7a93u);
    EXPECT_EQ(skin.inactive_bottom, 0x56637au);
    EXPECT_EQ(skin.inactive_text, 0xe1e5ecu);
    EXPECT_EQ(skin.frame_width, 2);
    EXPECT_EQ(skin.frame_active, 0x0f1d3au);
    EXPECT_EQ(skin.frame_inactive, 0x4a566bu);
    EXPECT_EQ(skin.button_size, 20);
    EXPECT_EQ(skin.close.normal, 0x1e3660u);
    EXPECT_EQ(skin.close.hover, 0xd0413cu);
    EXPECT_EQ(skin.close.pressed, 0x9c2a26u);
    EXPECT_EQ(skin.close.glyph, 0xffffffu);
    EXPECT_EQ(skin.minimise.hover, 0x3a639fu);
    EXPECT_EQ(skin.minimise.pressed, 0x16294du);
    EXPECT_EQ(skin.background, 0xf3f5f9u);
    EXPECT_EQ(skin.text, 0x1b2a44u);
    EXPECT_EQ(skin.aero_alpha, 235);
}

TEST(SkinReader, SkipsPaddingAndRecordsOfUnknownType) {
    // The declared count is nine, since padding and unknown records are counted like the others.
    // The reader must step over each by its length: the 500 bytes of 0xAB must not be taken for
    // record headers, and type 6 has no payload at all.
    const Bytes bytes = Skin({Record(0xFFFF, Bytes(500, 0xAB)), NameRec("Later"),
                              Record(77, Bytes{1, 2, 3}), CaptionRec(), FrameRec(),
                              Record(6, Bytes{}), ButtonsRec(), WindowRec(),
                              Record(0xFFFF, Bytes(3, 0))});
    she::Skin skin{};
    ASSERT_EQ(she::ParseSkin(bytes.data(), int(bytes.size()), &skin), she::Ok);
    EXPECT_STREQ(skin.name, "Later");
    EXPECT_EQ(skin.button_size, 20);
}

TEST(SkinReader, LeavesTheResultAloneWhenItRefuses) {
    Bytes bytes = SoundSkin();
    // The byte lost is the window record's alpha, the very last one. Four sound records come
    // before it, so a reader that filled the caller's skin as it went along would be caught here.
    bytes.pop_back();
    she::Skin skin{};
    // A pattern that is not zero makes a stray write show, even one that stores zero.
    std::memset(&skin, 0x5A, sizeof skin);
    she::Skin before = skin;
    ASSERT_NE(she::ParseSkin(bytes.data(), int(bytes.size()), &skin), she::Ok);
    EXPECT_EQ(std::memcmp(&skin, &before, sizeof skin), 0);
}

struct Malformed {
    const char* what;
    Bytes bytes;
    she::Status expected;
};

// Works on its own copy and leaves the record count and length fields as they were, so the bytes
// promise more than they hold. `length` must not exceed the present size, or the skin would be
// padded with zeros instead.
Bytes Cut(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

// Overwrites the four length bytes, low byte first, and leaves the payload alone. The 2 steps over
// the record's type; a length of 1000 becomes E8 03 00 00.
Bytes WithRecordLength(Bytes bytes, std::size_t record_offset, std::uint32_t length) {
    for (int i = 0; i < 4; ++i) bytes[record_offset + 2 + i] = length >> (8 * i) & 0xFF;
    return bytes;
}

// Four bytes of magic, two of version and two of record count; the first record starts at this
// offset.
const std::size_t Header = 8;

// Several rows also pin the order of the checks. With four of five records counted, the window
// record is both missing and left over, and TrailingBytes must win. The caption of 25 zero bytes
// has a height of 0 too, yet its size is reported. The cut header keeps 8 bytes of header, 11 of
// the first record and 5 of the next one's 6. The length 0xFFFFFFF0 is -16 as a signed 32-bit
// number, which a signed end check would let through. The 15-high caption gets 12-pixel buttons so
// that the button rule cannot cause its BadValue.
const Malformed MalformedSkins[] = {
    {"length 0", SoundSkin(), she::EmptyInput},  // length overridden below
    {"shorter than the header", Bytes{'.', 'S', 'H', 'E', 1, 0, 5}, she::TruncatedHeader},
    {"wrong magic", Skin({NameRec("x")}, -1, 1, "SHE."), she::BadMagic},
    {"magic in lower case", Skin({NameRec("x")}, -1, 1, ".she"), she::BadMagic},
    {"version 0", Skin({NameRec("x")}, -1, 0), she::UnsupportedVersion},
    {"version 2", Skin({NameRec("x")}, -1, 2), she::UnsupportedVersion},
    {"more records than bytes could hold", Skin({NameRec("x")}, 60000), she::OversizedCount},
    {"count one past what fits", Skin({}, 1), she::OversizedCount},
    {"record header cut short", Cut(Skin({NameRec("abcde"), NameRec("y")}), Header + 11 + 5),
     she::TruncatedRecord},
    {"record length past the end", WithRecordLength(SoundSkin(), Header, 1000), she::RecordPastEnd},
    {"record length near 4 GiB", WithRecordLength(SoundSkin(), Header, 0xFFFFFFF0u),
     she::RecordPastEnd},
    {"last record cut short", Cut(SoundSkin(), SoundSkin().size() - 1), she::RecordPastEnd},
    {"bytes after the last record", [] { Bytes b = SoundSkin(); b.push_back(0); return b; }(),
     she::TrailingBytes},
    {"fewer records counted than given", Skin({NameRec("T"), CaptionRec(), FrameRec(),
                                               ButtonsRec(), WindowRec()}, 4),
     she::TrailingBytes},
    {"no name", Skin({CaptionRec(), FrameRec(), ButtonsRec(), WindowRec()}), she::MissingRecord},
    {"no caption", Skin({NameRec("T"), FrameRec(), ButtonsRec(), WindowRec()}), she::MissingRecord},
    {"no frame", Skin({NameRec("T"), CaptionRec(), ButtonsRec(), WindowRec()}), she::MissingRecord},
    {"no buttons", Skin({NameRec("T"), CaptionRec(), FrameRec(), WindowRec()}), she::MissingRecord},
    {"no window colours", Skin({NameRec("T"), CaptionRec(), FrameRec(), ButtonsRec()}),
     she::MissingRecord},
    {"only padding", Skin({Record(0xFFFF, Bytes(40, 0))}), she::MissingRecord},
    {"empty name", Skin({NameRec(""), CaptionRec(), FrameRec(), ButtonsRec(), WindowRec()}),
     she::BadRecordSize},
    {"name of 64 bytes", Skin({NameRec(std::string(64, 'n')), CaptionRec(), FrameRec(),
                               ButtonsRec(), WindowRec()}),
     she::BadRecordSize},
    {"name holding a NUL", Skin({NameRec(std::string("a\0b", 3)), CaptionRec(), FrameRec(),
                                 ButtonsRec(), WindowRec()}),
     she::BadValue},
    {"caption record one byte short", Skin({NameRec("T"), Record(2, Bytes(25, 0)), FrameRec(),
                                            ButtonsRec(), WindowRec()}),
     she::BadRecordSize},
    {"caption 15 high", Skin({NameRec("T"), CaptionRec(15), FrameRec(), ButtonsRec(12),
                              WindowRec()}),
     she::BadValue},
    {"caption 65 high", Skin({NameRec("T"), CaptionRec(65), FrameRec(), ButtonsRec(), WindowRec()}),
     she::BadValue},
    {"frame 17 wide", Skin({NameRec("T"), CaptionRec(), FrameRec(17), ButtonsRec(), WindowRec()}),
     she::BadValue},
    {"buttons taller than the caption", Skin({NameRec("T"), CaptionRec(20), FrameRec(),
                                              ButtonsRec(21), WindowRec()}),
     she::BadValue},
    {"buttons 7 wide", Skin({NameRec("T"), CaptionRec(), FrameRec(), ButtonsRec(7), WindowRec()}),
     she::BadValue},
    {"alpha 31", Skin({NameRec("T"), CaptionRec(), FrameRec(), ButtonsRec(), WindowRec(31)}),
     she::BadValue},
};

TEST(SkinReader, RefusesEachMalformedSkinWithItsStatus) {
    for (const Malformed& m : MalformedSkins) {
        // The EmptyInput row holds a whole sound skin, so the zero length alone must cause the
        // refusal, with a pointer that is not null.
        const int length = m.expected == she::EmptyInput ? 0 : int(m.bytes.size());
        she::Skin skin{};
        // An EXPECT lets the remaining rows run after a failure, and `what` tells which row it
        // was.
        EXPECT_EQ(she::ParseSkin(m.bytes.data(), length, &skin), m.expected) << m.what;
    }
}

// A null pointer is reported before the length is looked at, so null with length 0 gives
// NullPointer and not EmptyInput. A negative length with real bytes counts as empty.
TEST(SkinReader, RefusesNullBytesAndNegativeLengths) {
    const Bytes bytes = SoundSkin();
    she::Skin skin{};
    EXPECT_EQ(she::ParseSkin(nullptr, 0, &skin), she::NullPointer);
    EXPECT_EQ(she::ParseSkin(nullptr, 12564, &skin), she::NullPointer);
    EXPECT_EQ(she::ParseSkin(bytes.data(), -1, &skin), she::EmptyInput);
}

}  // namespace
