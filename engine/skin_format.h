// The ".SHE" skin file: what a skin holds once read, and the reader.
// Kept free of Windows headers so the host build can test and fuzz it.
//
// Layout, all integers little-endian:
//   header   ".SHE", u16 version (1), u16 record count
//   record   u16 type, u32 payload length, payload
// Records of unknown type, and padding records, are skipped.
#pragma once

#include <cstdint>

namespace she {

constexpr std::uint16_t FormatVersion = 1;
constexpr int HeaderSize = 8;
constexpr int RecordHeaderSize = 6;
constexpr int MaxNameLength = 63;

enum RecordType : std::uint16_t {
    NameRecord = 1,
    CaptionRecord = 2,
    FrameRecord = 3,
    ButtonsRecord = 4,
    WindowRecord = 5,
    PaddingRecord = 0xFFFF,
};

// Payload sizes of the fixed-size records.
constexpr std::uint32_t CaptionPayload = 2 + 6 * 4;
constexpr std::uint32_t FramePayload = 2 + 2 * 4;
constexpr std::uint32_t ButtonsPayload = 2 + 8 * 4;
constexpr std::uint32_t WindowPayload = 2 * 4 + 1;

// What SkinH_AttachRes returns; the reader gives all but the last.
enum Status : int {
    Ok = 0,
    NullPointer = -1,
    EmptyInput = -2,
    TruncatedHeader = -3,
    BadMagic = -4,
    UnsupportedVersion = -5,
    OversizedCount = -6,
    TruncatedRecord = -7,
    RecordPastEnd = -8,
    BadRecordSize = -9,
    MissingRecord = -10,
    TrailingBytes = -11,
    BadValue = -12,
    HookFailed = -20,
};

// Colours are 0x00RRGGBB.
struct StateColours {
    std::uint32_t normal, hover, pressed, glyph;
};

struct Skin {
    char name[MaxNameLength + 1];
    int caption_height;
    std::uint32_t caption_top, caption_bottom, caption_text;
    std::uint32_t inactive_top, inactive_bottom, inactive_text;
    int frame_width;
    std::uint32_t frame_active, frame_inactive;
    int button_size;
    StateColours close, minimise;
    std::uint32_t background, text;
    int aero_alpha;
};

// Reads a whole skin; on any status but Ok, `out` is left untouched.
Status ParseSkin(const unsigned char* bytes, int length, Skin* out);

}  // namespace she
