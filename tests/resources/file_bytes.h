// Reading the committed resource files field by field, little-endian.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, not an error, so callers check the size
// first.
inline Bytes ReadResource(const std::string& relative) {
    std::ifstream in(std::string(RESOURCES_DIR) + "/" + relative, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// at() throws past the end, so a short file fails the test. The bytes 34 12 give 0x1234.
inline std::uint32_t U16(const Bytes& b, size_t at) { return b.at(at) | b.at(at + 1) << 8; }
inline std::uint32_t U32(const Bytes& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
inline std::int32_t S32(const Bytes& b, size_t at) { return static_cast<std::int32_t>(U32(b, at)); }
inline std::int16_t S16(const Bytes& b, size_t at) { return static_cast<std::int16_t>(U16(b, at)); }

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
