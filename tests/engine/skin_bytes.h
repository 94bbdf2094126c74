// Builds ".SHE" bytes for the reader's tests, record by record, so each case
// states only what it changes from a sound skin.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Low byte first, so 0x1234 goes out as 34 12. Bits above the low 16 are dropped.
inline void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8 & 0xFF);
}

inline void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The length field counts the payload alone, not the six bytes of type and length before it. A
// name record for "Test" has type 1, length 4 and takes 10 bytes.
inline Bytes Record(std::uint16_t type, const Bytes& payload) {
    Bytes out;
    Put16(out, type);
    Put32(out, std::uint32_t(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// A payload's size follows from its colours: two bytes of metric and four for each colour, so the
// caption's six give 26 bytes.
inline Bytes Metric(std::uint16_t metric, std::initializer_list<std::uint32_t> colours) {
    Bytes out;
    Put16(out, metric);
    for (auto c : colours) Put32(out, c);
    return out;
}

inline Bytes NameRec(const std::string& name) { return Record(1, Bytes(name.begin(), name.end())); }
inline Bytes CaptionRec(std::uint16_t height = 26) {
    return Record(2, Metric(height, {0x2a4a7f, 0x13254a, 0xffffff, 0x6b7a93, 0x56637a, 0xe1e5ec}));
}
inline Bytes FrameRec(std::uint16_t width = 2) { return Record(3, Metric(width, {0x0f1d3a, 0x4a566b})); }
inline Bytes ButtonsRec(std::uint16_t size = 20) {
    return Record(4, Metric(size, {0x1e3660, 0xd0413c, 0x9c2a26, 0xffffff,
                                   0x1e3660, 0x3a639f, 0x16294d, 0xffffff}));
}
// The alpha is a single byte after the two colours, so this payload is 9 bytes long.
inline Bytes WindowRec(std::uint8_t alpha = 235) {
    Bytes payload;
    Put32(payload, 0xf3f5f9);
    Put32(payload, 0x1b2a44);
    payload.push_back(alpha);
    return Record(5, payload);
}

// A header declaring `count` records, then the records as given.
inline Bytes Skin(std::initializer_list<Bytes> records, int count = -1,
                  std::uint16_t version = 1, const char* magic = ".SHE") {
    // Exactly four bytes are taken, so `magic` needs at least four characters.
    Bytes out(magic, magic + 4);
    Put16(out, version);
    // A negative `count` stands for the true number of records. Any other value is written as
    // given, so a case can declare a count that disagrees with the records.
    Put16(out, count < 0 ? std::uint32_t(records.size()) : std::uint32_t(count));
    for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
    return out;
}

inline Bytes SoundSkin() {
    return Skin({NameRec("Test"), CaptionRec(), FrameRec(), ButtonsRec(), WindowRec()});
}
