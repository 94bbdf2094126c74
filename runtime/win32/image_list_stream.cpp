/*
 * Rebuilds an image list from bytes in memory. ImageListFromStream checks the prefix, then reads
 * the stream header, the colour bitmap and the mask bitmap, each found from the end of the one
 * before. The parsed bitmaps only point into the blob, so the blob must stay in place until
 * LayOutStrip has copied the pictures into a single row. That strip becomes two GDI bitmaps, which
 * are added to a new list in one call. A failed check at any stage gives an empty handle.
 */
#include "runtime/win32/image_list_stream.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr std::uint32_t StreamPrefixMark = 0xff000000;
constexpr std::uint16_t ImageListMagic = 0x4C49;  // "IL"
constexpr std::uint16_t ImageListVersion = 0x0101;
constexpr std::uint16_t ColourWithMask = ILC_COLOR32 | ILC_MASK;
constexpr std::uint32_t StreamHeaderSize = 28;
constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
// The stream's bitmaps hold the pictures in a grid four wide. SizesAgree and LayOutStrip both rely
// on it.
constexpr int ImagesPerRow = 4;

// Little-endian reads that never pass the end: every offset is checked
// against the bytes we have before it is used.
class ByteView {
public:
    ByteView(const unsigned char* bytes, std::uint32_t length) : bytes_(bytes), length_(length) {}
    // Written without offset + count, which could wrap. With 100 bytes, offset 90 and count 10
    // pass, while count 11 fails.
    bool Has(std::uint32_t offset, std::uint32_t count) const {
        return offset <= length_ && count <= length_ - offset;
    }
    // Word, Dword, Long, At and Sub check nothing themselves: call Has for the range first.
    std::uint16_t Word(std::uint32_t at) const { return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8); }
    std::uint32_t Dword(std::uint32_t at) const { return Word(at) | static_cast<std::uint32_t>(Word(at + 2)) << 16; }
    std::int32_t Long(std::uint32_t at) const { return static_cast<std::int32_t>(Dword(at)); }
    const unsigned char* At(std::uint32_t at) const { return bytes_ + at; }
    ByteView Sub(std::uint32_t at, std::uint32_t count) const { return {bytes_ + at, count}; }

private:
    const unsigned char* bytes_;
    std::uint32_t length_;
};

struct StreamHeader {
    int count, grow, cx, cy;
    COLORREF background;
};

// One bitmap file of the stream, its pixel rows checked to lie inside it.
struct BitmapFile {
    std::uint32_t file_size;
    int width, height;
    bool top_down;
    std::uint32_t stride;
    RGBQUAD palette[2];
    // Points into the blob, not to a copy.
    const unsigned char* pixels;

    const unsigned char* Row(int y) const {
        // Rows are usually stored bottom first: with height 112, row 0 is stored row 111.
        const int stored = top_down ? y : height - 1 - y;
        return pixels + static_cast<std::uint32_t>(stored) * stride;
    }
};

std::optional<StreamHeader> ReadStreamHeader(const ByteView& v) {
    if (!v.Has(0, StreamHeaderSize)) return std::nullopt;
    if (v.Word(0) != ImageListMagic || v.Word(2) != ImageListVersion) return std::nullopt;
    // The fields sit at fixed offsets, and the word at 6 is passed over.
    StreamHeader h{v.Word(4), v.Word(8), v.Word(10), v.Word(12), v.Dword(14)};
    if (v.Word(18) != ColourWithMask) return std::nullopt;
    if (h.count == 0 || h.cx == 0 || h.cy == 0) return std::nullopt;
    return h;
}

std::optional<BitmapFile> ReadBitmapFile(const ByteView& v, std::uint32_t at, int bits_per_pixel) {
    if (!v.Has(at, FileHeaderSize + InfoHeaderSize)) return std::nullopt;
    if (v.Word(at) != 0x4D42) return std::nullopt;  // "BM"
    BitmapFile b{};
    b.file_size = v.Dword(at + 2);
    const std::uint32_t pixels_at = v.Dword(at + 10);
    // The size the file claims must cover both headers and lie inside the stream. After this,
    // reads go through a view cut to that size, so a bitmap cannot reach into the one that
    // follows.
    if (b.file_size < FileHeaderSize + InfoHeaderSize || !v.Has(at, b.file_size)) return std::nullopt;
    const ByteView file = v.Sub(at, b.file_size);
    const std::uint32_t info = FileHeaderSize;
    const std::uint32_t info_size = file.Dword(info);
    if (info_size < InfoHeaderSize || !file.Has(info, info_size)) return std::nullopt;
    const std::int32_t width = file.Long(info + 4);
    const std::int32_t height = file.Long(info + 8);
    if (file.Word(info + 12) != 1 || file.Word(info + 14) != bits_per_pixel) return std::nullopt;
    if (file.Dword(info + 16) != BI_RGB) return std::nullopt;
    if (width <= 0 || width > 0x8000 || height == 0 || height < -0x8000 || height > 0x8000) return std::nullopt;
    b.width = width;
    // A negative height means the rows are stored top first. The range check above has ruled out
    // the one value whose negation would overflow.
    b.height = height < 0 ? -height : height;
    b.top_down = height < 0;
    // Rows are padded to 4 bytes. A 1-bit row 120 pixels wide takes (120 + 31) / 32 = 4 units, so
    // 16 bytes and not 15.
    b.stride = ((static_cast<std::uint32_t>(width) * bits_per_pixel + 31) / 32) * 4;
    if (bits_per_pixel == 1) {
        const std::uint32_t used = file.Dword(info + 32);
        // 0 means the full palette for the depth, which is 2 colours at 1 bit.
        if (used != 0 && used != 2) return std::nullopt;
        const std::uint32_t palette_at = info + info_size;
        // The two colours must lie inside the file and end before the pixels begin.
        if (!file.Has(palette_at, sizeof b.palette) || pixels_at < palette_at + sizeof b.palette) return std::nullopt;
        std::memcpy(b.palette, file.At(palette_at), sizeof b.palette);
    }
    if (pixels_at < info + info_size || !file.Has(pixels_at, b.stride * static_cast<std::uint32_t>(b.height)))
        return std::nullopt;
    b.pixels = file.At(pixels_at);
    return b;
}

// Makes sure that LayOutStrip finds every picture inside both bitmaps. 25 pictures of 16 x 16 need
// (25 + 3) / 4 = 7 rows of 4, so at least 64 x 112 pixels. Larger bitmaps are accepted.
bool SizesAgree(const StreamHeader& h, const BitmapFile& colour, const BitmapFile& mask) {
    const int rows = (h.count + ImagesPerRow - 1) / ImagesPerRow;
    const int columns = h.count < ImagesPerRow ? h.count : ImagesPerRow;
    return colour.width == mask.width && colour.height == mask.height && colour.width >= columns * h.cx &&
           colour.height >= rows * h.cy;
}

// A mask pixel is transparent when its palette colour is not black, so a
// palette in either order reads the same.
bool MaskSaysTransparent(const BitmapFile& mask, int x, int y) {
    // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
    const bool bit = (mask.Row(y)[x / 8] >> (7 - x % 8)) & 1;
    const RGBQUAD& c = mask.palette[bit ? 1 : 0];
    return (c.rgbRed | c.rgbGreen | c.rgbBlue) != 0;
}

// The pictures laid side by side in one row (what ImageList_Add takes),
// colour as top-down 32-bit pixels, mask as 1-bit rows padded to 16 bits
// (what CreateBitmap takes), 1 = transparent. Transparent colour pixels
// are made black so any mask-then-image drawing shows the background.
struct Strip {
    int width, height;
    std::vector<std::uint32_t> colour;
    std::vector<unsigned char> mask;
    int mask_stride;
};

Strip LayOutStrip(const StreamHeader& h, const BitmapFile& colour, const BitmapFile& mask) {
    Strip s{h.count * h.cx, h.cy, {}, {}, 0};
    // For 25 pictures of 16 pixels the strip is 400 wide, and a mask row takes (400 + 15) / 16 * 2
    // = 50 bytes.
    s.mask_stride = ((s.width + 15) / 16) * 2;
    s.colour.assign(static_cast<size_t>(s.width) * s.height, 0);
    s.mask.assign(static_cast<size_t>(s.mask_stride) * s.height, 0);
    for (int image = 0; image < h.count; ++image) {
        // Picture 6 at 16 x 16 is in column 2 of row 1, so it is read from (32, 16) and written at
        // x = 96 of the strip.
        const int sx = image % ImagesPerRow * h.cx, sy = image / ImagesPerRow * h.cy;
        for (int y = 0; y < h.cy; ++y) {
            const unsigned char* row = colour.Row(sy + y);
            for (int x = 0; x < h.cx; ++x) {
                const int dx = image * h.cx + x;
                if (MaskSaysTransparent(mask, sx + x, sy + y)) {
                    s.mask[static_cast<size_t>(y) * s.mask_stride + dx / 8] |= 0x80 >> (dx % 8);
                    continue;
                }
                std::uint32_t pixel;
                // Copied by bytes because the blob promises no 4-byte alignment.
                std::memcpy(&pixel, row + (sx + x) * 4, 4);
                s.colour[static_cast<size_t>(y) * s.width + dx] = pixel;
            }
        }
    }
    return s;
}

UniqueBitmap ColourBitmap(const Strip& s) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = s.width;
    // Negative, so the bitmap's rows run top first as the strip's do.
    info.bmiHeader.biHeight = -s.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // 32-bit rows need no padding, so the whole strip goes over in one copy.
    if (bitmap) std::memcpy(bits, s.colour.data(), s.colour.size() * sizeof s.colour[0]);
    return bitmap;
}

}  // namespace

UniqueImageList ImageListFromStream(const ResourceBlob& blob) {
    if (blob.bytes == nullptr) return {};
    const ByteView all(blob.bytes, blob.length);
    if (!all.Has(0, 8) || std::memcmp(all.At(0), "MITL", 4) != 0 || all.Dword(4) != StreamPrefixMark) return {};
    // Has(0, 8) passed above, so the length cannot wrap below zero.
    const ByteView stream = all.Sub(8, blob.length - 8);
    const std::optional<StreamHeader> header = ReadStreamHeader(stream);
    if (!header) return {};
    const std::optional<BitmapFile> colour = ReadBitmapFile(stream, StreamHeaderSize, 32);
    if (!colour) return {};
    // The mask's file starts right where the colour file ends. ReadBitmapFile has checked that
    // size against the stream, so the sum cannot wrap.
    const std::optional<BitmapFile> mask = ReadBitmapFile(stream, StreamHeaderSize + colour->file_size, 1);
    if (!mask || !SizesAgree(*header, *colour, *mask)) return {};

    const Strip strip = LayOutStrip(*header, *colour, *mask);
    UniqueBitmap image = ColourBitmap(strip);
    UniqueBitmap image_mask(CreateBitmap(strip.width, strip.height, 1, 1, strip.mask.data()));
    if (!image || !image_mask) return {};
    UniqueImageList list(ImageList_Create(header->cx, header->cy, ILC_COLOR32 | ILC_MASK, header->count, header->grow));
    if (!list) return {};
    // ImageList_Add gives the index of the first new picture, 0 in an empty list, or -1 on
    // failure. It copies the pixels, so both bitmaps can be freed on return.
    if (ImageList_Add(list.get(), image.get(), image_mask.get()) != 0) return {};
    // The count is worked out from the strip's width, so this confirms the strip was cut into as
    // many pictures as the header names.
    if (ImageList_GetImageCount(list.get()) != header->count) return {};
    ImageList_SetBkColor(list.get(), header->background);
    return list;
}
