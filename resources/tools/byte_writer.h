// Little-endian fields appended to a byte vector, as the Windows file
// formats lay them out.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void PutByte(Bytes& out, std::uint32_t v) { out.push_back(static_cast<std::uint8_t>(v)); }

inline void PutWord(Bytes& out, std::uint32_t v) {
    PutByte(out, v);
    PutByte(out, v >> 8);
}

inline void PutDword(Bytes& out, std::uint32_t v) {
    PutWord(out, v);
    PutWord(out, v >> 16);
}

// BITMAPINFOHEADER with no compression and no resolution.
inline void PutBitmapInfoHeader(Bytes& out, int width, int height, int bpp, std::uint32_t image_bytes) {
    PutDword(out, 40);
    PutDword(out, static_cast<std::uint32_t>(width));
    PutDword(out, static_cast<std::uint32_t>(height));
    PutWord(out, 1);
    PutWord(out, bpp);
    PutDword(out, 0);  // BI_RGB
    PutDword(out, image_bytes);
    PutDword(out, 0);
    PutDword(out, 0);
    PutDword(out, 0);
    PutDword(out, 0);
}

// Rows of a bitmap are padded to whole 32-bit words.
inline int RowBytes(int width, int bpp) { return (width * bpp + 31) / 32 * 4; }
