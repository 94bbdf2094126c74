// Reads a ".SHE" skin. Every read is checked against the bytes given, and
// nothing of them is kept: the caller may free them as soon as this returns.
#include "engine/skin_format.h"

#include <cstring>

namespace she {
namespace {

// Metric ranges the painter can draw sensibly.
constexpr int MinCaption = 16, MaxCaption = 64;
// A skin may have no border at all, so ReadFrame checks from 0.
constexpr int MaxFrame = 16;
// The upper limit is the caption height, which comes from another record, so ParseSkin checks the
// size once all records are read.
constexpr int MinButton = 8;
constexpr int MinAlpha = 32, MaxAlpha = 255;

// Reads without a bounds check, so callers compare lengths first. The bytes 2C 01 give 0x012C, or
// 300.
std::uint16_t U16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

std::uint32_t U32(const unsigned char* p) {
    // Each byte is widened before shifting; as a plain int, a top byte of 0x80 or more would
    // overflow when shifted by 24.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// Colours keep their low 24 bits; the top byte is reserved.
std::uint32_t Colour(const unsigned char* p) { return U32(p) & 0xFFFFFF; }

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

Status ReadName(const unsigned char* p, std::uint32_t size, Skin& skin) {
    // At most 63 bytes, so the terminator added below still fits in the 64 of `skin.name`.
    if (size == 0 || size > MaxNameLength) return BadRecordSize;
    // A zero inside the name would silently cut it short for anything reading it as a C string.
    if (std::memchr(p, 0, size)) return BadValue;
    std::memcpy(skin.name, p, size);
    skin.name[size] = 0;
    return Ok;
}

Status ReadCaption(const unsigned char* p, std::uint32_t size, Skin& skin) {
    if (size != CaptionPayload) return BadRecordSize;
    skin.caption_height = U16(p);
    skin.caption_top = Colour(p + 2);
    skin.caption_bottom = Colour(p + 6);
    skin.caption_text = Colour(p + 10);
    skin.inactive_top = Colour(p + 14);
    skin.inactive_bottom = Colour(p + 18);
    skin.inactive_text = Colour(p + 22);
    // The height is stored before it is checked, which is harmless because ParseSkin drops its
    // local skin on failure.
    return InRange(skin.caption_height, MinCaption, MaxCaption) ? Ok : BadValue;
}

Status ReadFrame(const unsigned char* p, std::uint32_t size, Skin& skin) {
    if (size != FramePayload) return BadRecordSize;
    skin.frame_width = U16(p);
    skin.frame_active = Colour(p + 2);
    skin.frame_inactive = Colour(p + 6);
    return InRange(skin.frame_width, 0, MaxFrame) ? Ok : BadValue;
}

StateColours ReadStates(const unsigned char* p) {
    // Relies on the field order of StateColours: normal, hover, pressed, glyph, four bytes apart.
    return {Colour(p), Colour(p + 4), Colour(p + 8), Colour(p + 12)};
}

Status ReadButtons(const unsigned char* p, std::uint32_t size, Skin& skin) {
    if (size != ButtonsPayload) return BadRecordSize;
    skin.button_size = U16(p);
    skin.close = ReadStates(p + 2);
    skin.minimise = ReadStates(p + 18);
    return Ok;
}

Status ReadWindow(const unsigned char* p, std::uint32_t size, Skin& skin) {
    if (size != WindowPayload) return BadRecordSize;
    skin.background = Colour(p);
    skin.text = Colour(p + 4);
    skin.aero_alpha = p[8];
    return InRange(skin.aero_alpha, MinAlpha, MaxAlpha) ? Ok : BadValue;
}

// One bit per record type: types 1 to 5 give 2 + 4 + 8 + 16 + 32 = 62.
constexpr unsigned RequiredRecords = 1u << NameRecord | 1u << CaptionRecord |
                                     1u << FrameRecord | 1u << ButtonsRecord |
                                     1u << WindowRecord;

Status ReadRecord(std::uint16_t type, const unsigned char* p, std::uint32_t size,
                  Skin& skin, unsigned& seen) {
    Status status = Ok;
    switch (type) {
        case NameRecord: status = ReadName(p, size, skin); break;
        case CaptionRecord: status = ReadCaption(p, size, skin); break;
        case FrameRecord: status = ReadFrame(p, size, skin); break;
        case ButtonsRecord: status = ReadButtons(p, size, skin); break;
        case WindowRecord: status = ReadWindow(p, size, skin); break;
        default: return Ok;  // padding, or a record of a later version
    }
    // Reached only for types 1 to 5, so the shift stays within the mask; 0xFFFF would not. A
    // repeated record sets the same bit again and its values replace the earlier ones.
    seen |= 1u << type;
    return status;
}

}  // namespace

Status ParseSkin(const unsigned char* bytes, int length, Skin* out) {
    if (!bytes || !out) return NullPointer;
    if (length <= 0) return EmptyInput;
    if (length < HeaderSize) return TruncatedHeader;
    if (std::memcmp(bytes, ".SHE", 4) != 0) return BadMagic;
    if (U16(bytes + 4) != FormatVersion) return UnsupportedVersion;

    const std::uint32_t count = U16(bytes + 6);
    std::uint32_t left = std::uint32_t(length) - HeaderSize;
    // Each record takes at least its 6-byte header, so 60 bytes left allow at most 10 records.
    if (count > left / RecordHeaderSize) return OversizedCount;

    Skin skin{};
    unsigned seen = 0;
    const unsigned char* p = bytes + HeaderSize;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Still needed after the count check, since payloads use up bytes as well.
        if (left < RecordHeaderSize) return TruncatedRecord;
        const std::uint16_t type = U16(p);
        const std::uint32_t size = U32(p + 2);
        p += RecordHeaderSize;
        left -= RecordHeaderSize;
        // Compares against what is left instead of adding to `p`, so a huge length cannot wrap
        // round.
        if (size > left) return RecordPastEnd;
        if (Status status = ReadRecord(type, p, size, skin, seen); status != Ok) return status;
        p += size;
        left -= size;
    }
    // The records must use up the input exactly.
    if (left != 0) return TrailingBytes;
    if ((seen & RequiredRecords) != RequiredRecords) return MissingRecord;
    // Keeps the button within the caption, so the gap LayOutFrame computes is never negative.
    if (skin.button_size < MinButton || skin.button_size > skin.caption_height) return BadValue;

    *out = skin;
    return Ok;
}

}  // namespace she
