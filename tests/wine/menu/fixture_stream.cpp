/*
 * Builds in memory the byte stream of a saved image list, with pixels that can be computed again
 * from picture index and position. MakeFixtureStream writes a header, then a colour bitmap, then a
 * 1-bit mask, each bitmap with its own file headers. Both bitmaps share one grid, four pictures
 * wide, and one row order. MaskFileAt finds the second bitmap again from the size stored in the
 * first.
 */
#include "tests/wine/menu/fixture_stream.h"

#include <cstring>

namespace {

// Low byte first; bits above the sixteenth are dropped.
void Put16(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

void PutBitmapHeaders(std::vector<unsigned char>& out, int width, int height, int bits, std::uint32_t palette_bytes,
                      std::uint32_t pixel_bytes, bool top_down) {
    // Pixels start at byte 54 without a palette and at 62 with the mask's 8 bytes of palette. The
    // offset counts from this bitmap's own 'B', not from the start of the stream.
    const std::uint32_t offset = 14 + 40 + palette_bytes;
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + pixel_bytes);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    // A negative height marks rows stored top first; the cast keeps its two's complement bits.
    Put32(out, static_cast<std::uint32_t>(top_down ? -height : height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, BI_RGB);
    Put32(out, pixel_bytes);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, bits == 1 ? 2 : 0);
    Put32(out, 0);
}

}  // namespace

COLORREF FixtureColour(int image, int x, int y) {
    // RGB keeps the low byte of each part, so red wraps from picture 27 on (40 + 216 = 256 gives
    // 0).
    return RGB(40 + image * 8, x * 8, y * 8);
}

// A diagonal of transparent pixels that moves with the picture's index,
// plus the top left corner: enough to show a mask read with the wrong row
// step.
bool FixtureTransparent(int image, int x, int y) {
    // Picture 3 is transparent where x + y is 10 or 23, picture 4 where it is 9 or 22.
    return (x == 0 && y == 0) || (x + y + image) % 13 == 0;
}

std::vector<unsigned char> MakeFixtureStream(const FixtureStream& f) {
    // Rounds up to whole rows: 5 pictures take 2 rows and leave 3 spare cells, filled below with
    // black and masked transparent.
    const int rows = (f.count + 3) / 4;
    const int width = 4 * f.cx, height = rows * f.cy;
    std::vector<unsigned char> out = {'M', 'I', 'T', 'L'};
    Put32(out, 0xff000000);
    Put16(out, 0x4C49);
    Put16(out, 0x0101);
    Put16(out, static_cast<std::uint32_t>(f.count));
    Put16(out, static_cast<std::uint32_t>(f.count + 1));
    Put16(out, 4);
    Put16(out, static_cast<std::uint32_t>(f.cx));
    Put16(out, static_cast<std::uint32_t>(f.cy));
    Put32(out, 0x00ffffff);
    Put16(out, 0x21);
    for (int i = 0; i < 4; ++i) Put16(out, 0xffff);

    auto image_at = [&](int x, int y) { return y / f.cy * 4 + x / f.cx; };
    // Bottom-up files begin with the lowest row, so file row 0 holds y = height - 1.
    auto stored_row = [&](int r) { return f.top_down ? r : height - 1 - r; };

    const std::uint32_t colour_bytes = static_cast<std::uint32_t>(width) * 4 * height;
    PutBitmapHeaders(out, width, height, 32, 0, colour_bytes, f.top_down);
    for (int r = 0; r < height; ++r) {
        const int y = stored_row(r);
        for (int x = 0; x < width; ++x) {
            const int image = image_at(x, y);
            const COLORREF c = image < f.count ? FixtureColour(image, x % f.cx, y % f.cy) : RGB(0, 0, 0);
            out.push_back(GetBValue(c));
            out.push_back(GetGValue(c));
            out.push_back(GetRValue(c));
            out.push_back(0);
        }
    }

    // Mask rows are padded to 4 bytes: a width of 72 needs 9 bytes and takes 12.
    const int stride = (width + 31) / 32 * 4;
    PutBitmapHeaders(out, width, height, 1, 8, static_cast<std::uint32_t>(stride) * height, f.top_down);
    const unsigned char black[4] = {0, 0, 0, 0}, white[4] = {255, 255, 255, 0};
    out.insert(out.end(), f.palette_swapped ? white : black, (f.palette_swapped ? white : black) + 4);
    out.insert(out.end(), f.palette_swapped ? black : white, (f.palette_swapped ? black : white) + 4);
    for (int r = 0; r < height; ++r) {
        const int y = stored_row(r);
        std::vector<unsigned char> row(static_cast<size_t>(stride), 0);
        for (int x = 0; x < width; ++x) {
            const int image = image_at(x, y);
            const bool transparent = image >= f.count || FixtureTransparent(image, x % f.cx, y % f.cy);
            // Transparent pixels come out white under either palette: as bit 1 normally, as bit 0
            // when the entries are swapped. The leftmost pixel is the byte's highest bit.
            if (transparent != f.palette_swapped) row[static_cast<size_t>(x / 8)] |= 0x80 >> (x % 8);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::uint32_t MaskFileAt(const std::vector<unsigned char>& stream) {
    std::uint32_t size;
    // The file size sits 2 bytes into the bitmap, after 'B' and 'M'; memcpy reads it whatever its
    // alignment.
    std::memcpy(&size, stream.data() + ColourFileAt + 2, 4);
    return ColourFileAt + size;
}
