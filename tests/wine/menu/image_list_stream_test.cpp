// The image-list reader: every picture drawn with its mask as the stream
// says, and a broken stream giving nothing and leaking nothing.
#include "runtime/win32/image_list_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "resources/resource_blobs.h"
#include "tests/wine/menu/fixture_stream.h"
#include "tests/wine/menu/gdi_objects.h"

namespace {

constexpr COLORREF Backdrop = RGB(255, 0, 255);

// Only borrows the vector's memory: the vector must outlive the blob and keep its size while the
// blob is in use.
ResourceBlob BlobOf(const std::vector<unsigned char>& bytes) {
    return {bytes.data(), static_cast<std::uint32_t>(bytes.size())};
}

// A 32-bit memory canvas filled with the backdrop; pixels read straight
// from its bits.
class Canvas {
public:
    Canvas(int width, int height) : width_(width) {
        BITMAPINFO info = {};
        // The negative height puts the top row first, and 32-bit rows need no padding, so pixel
        // (x, y) lies at y * width_ + x as At() expects.
        info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, bitmap_.get());
        const RECT all = {0, 0, width, height};
        HBRUSH brush = CreateSolidBrush(Backdrop);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
        GdiFlush();
    }
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // first; bitmap_ frees the section after this body has run.
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    COLORREF At(int x, int y) const {
        // GDI may still hold drawing calls in its batch, and reading the bits directly does not
        // send them off.
        GdiFlush();
        const std::uint32_t p = bits_[y * width_ + x];
        // The section keeps red in bits 16 to 23, COLORREF in bits 0 to 7: 0x00ff8000 in memory
        // becomes RGB(255, 128, 0), which is 0x000080ff.
        return RGB(p >> 16 & 0xff, p >> 8 & 0xff, p & 0xff);
    }

private:
    int width_;
    std::uint32_t* bits_ = nullptr;
    UniqueBitmap bitmap_;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// Prints the COLORREF as it is, blue first, so pure red reads 0000ff in a failure message.
std::string Hex(COLORREF c) {
    char text[16];
    wsprintfA(text, "%06x", static_cast<unsigned>(c));
    return text;
}

// The count and size are settled first because the loops and the canvas rely on them. A failed
// ASSERT leaves only this helper, so the caller goes on to its next form.
void ExpectFixtureDrawn(HIMAGELIST list, const FixtureStream& form) {
    ASSERT_EQ(ImageList_GetImageCount(list), form.count);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(list, &cx, &cy);
    ASSERT_EQ(cx, form.cx);
    ASSERT_EQ(cy, form.cy);
    int wrong = 0;
    for (int image = 0; image < form.count; ++image) {
        // A new canvas for each picture, or the one before would show through the transparent
        // pixels.
        Canvas canvas(form.cx, form.cy);
        ASSERT_TRUE(ImageList_Draw(list, image, canvas.dc(), 0, 0, ILD_TRANSPARENT));
        for (int y = 0; y < form.cy; ++y)
            for (int x = 0; x < form.cx; ++x) {
                const COLORREF want = FixtureTransparent(image, x, y) ? Backdrop : FixtureColour(image, x, y);
                const COLORREF got = canvas.At(x, y);
                // The count goes up only on a mismatch; the first five are printed and the rest
                // only counted, for the check after the loop.
                if (got != want && wrong++ < 5)
                    ADD_FAILURE() << "picture " << image << " at " << x << "," << y << ": " << Hex(got) << " not "
                                  << Hex(want);
            }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(ImageListStream, DrawsEveryFixturePictureWithItsMask) {
    const FixtureStream forms[] = {
        {},                                  // 25 of 30 x 30, like the menu's
        {25, 30, 30, true, false},           // rows stored top first
        {25, 30, 30, false, true},           // mask palette white first
        {3, 16, 16, false, false},           // fewer than one row
        {9, 32, 20, false, false},           // rows already 4-byte aligned
    };
    for (const FixtureStream& form : forms) {
        SCOPED_TRACE(std::to_string(form.count) + " of " + std::to_string(form.cx) + "x" + std::to_string(form.cy) +
                     (form.top_down ? " top-down" : "") + (form.palette_swapped ? " swapped" : ""));
        const std::vector<unsigned char> bytes = MakeFixtureStream(form);
        UniqueImageList list = ImageListFromStream(BlobOf(bytes));
        ASSERT_TRUE(list);
        ExpectFixtureDrawn(list.get(), form);
    }
}

// Writes in the machine's little-endian order, as the stream stores its fields. It uses memcpy
// because a field need not be aligned: the colour file's size sits at 36 + 2 = 38. The four bytes
// must already lie inside the vector.
void Patch32(std::vector<unsigned char>& bytes, std::uint32_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}
void Patch16(std::vector<unsigned char>& bytes, std::uint32_t at, std::uint16_t value) {
    std::memcpy(bytes.data() + at, &value, 2);
}

struct BrokenStream {
    const char* what;
    void (*spoil)(std::vector<unsigned char>&);
};

// Each row spoils a good stream of 25 pictures, 30 x 30, four across: seven rows hold 28, so 29 is
// one too many, and 4 x 31 = 124 overruns the strip's 120 pixels. Offsets within the two files are
// those of a BMP: size at 2, pixel offset at 10, info header at 14, height at 22, bit count at 28,
// compression at 30, colours used at 46. Byte 58 is 14 + 40 + 4, one entry into the mask's
// two-entry palette. MaskFileAt reads the stream, so it runs before the cut.
const BrokenStream BrokenStreams[] = {
    {"empty", [](auto& b) { b.clear(); }},
    {"prefix only", [](auto& b) { b.resize(4); }},
    {"wrong prefix mark", [](auto& b) { Patch32(b, 4, 0); }},
    {"cut in the stream header", [](auto& b) { b.resize(StreamHeaderAt + 20); }},
    {"not an IL stream", [](auto& b) { Patch16(b, StreamHeaderAt, 0x4D42); }},
    {"other version", [](auto& b) { Patch16(b, StreamHeaderAt + 2, 0x0600); }},
    {"colour without mask", [](auto& b) { Patch16(b, StreamHeaderAt + 18, 0x20); }},
    {"no images", [](auto& b) { Patch16(b, StreamHeaderAt + 4, 0); }},
    {"more images than the strip holds", [](auto& b) { Patch16(b, StreamHeaderAt + 4, 29); }},
    {"zero width", [](auto& b) { Patch16(b, StreamHeaderAt + 10, 0); }},
    {"pictures wider than a quarter strip", [](auto& b) { Patch16(b, StreamHeaderAt + 10, 31); }},
    {"cut in the colour headers", [](auto& b) { b.resize(ColourFileAt + 30); }},
    {"cut in the colour pixels", [](auto& b) { b.resize(ColourFileAt + 5000); }},
    {"cut before the mask", [](auto& b) { b.resize(MaskFileAt(b)); }},
    {"cut in the mask palette", [](auto& b) { b.resize(MaskFileAt(b) + 58); }},
    {"cut in the mask pixels", [](auto& b) { b.resize(b.size() - 1); }},
    {"colour file longer than the stream", [](auto& b) { Patch32(b, ColourFileAt + 2, 0x7fffffff); }},
    {"colour file shorter than its pixels", [](auto& b) { Patch32(b, ColourFileAt + 2, 1000); }},
    {"colour pixels past the file", [](auto& b) { Patch32(b, ColourFileAt + 10, 0x10000000); }},
    {"colour of 24 bits", [](auto& b) { Patch16(b, ColourFileAt + 28, 24); }},
    {"colour compressed", [](auto& b) { Patch32(b, ColourFileAt + 30, BI_RLE8); }},
    {"colour info header too short", [](auto& b) { Patch32(b, ColourFileAt + 14, 12); }},
    {"not a bitmap file", [](auto& b) { Patch16(b, ColourFileAt, 0); }},
    {"mask of another height", [](auto& b) { Patch32(b, MaskFileAt(b) + 22, 180); }},
    {"mask of 4 bits", [](auto& b) { Patch16(b, MaskFileAt(b) + 28, 4); }},
    {"mask with a 16-colour palette", [](auto& b) { Patch32(b, MaskFileAt(b) + 46, 16); }},
    {"mask pixels inside its palette", [](auto& b) { Patch32(b, MaskFileAt(b) + 10, 14 + 40 + 4); }},
    {"mask longer than the stream", [](auto& b) { Patch32(b, MaskFileAt(b) + 2, 0x10000); }},
};

TEST(ImageListStream, BrokenStreamGivesNothingAndLeavesNoGdiObject) {
    const std::vector<unsigned char> good = MakeFixtureStream({});
    ImageListFromStream(BlobOf(good));  // anything the system keeps once made
    // Taken once, after the first list has been destroyed, so a leak in one row also shows in the
    // rows after it.
    const int before = CountGdiObjects();
    for (const BrokenStream& row : BrokenStreams) {
        SCOPED_TRACE(row.what);
        std::vector<unsigned char> bytes = good;
        row.spoil(bytes);
        EXPECT_FALSE(ImageListFromStream(BlobOf(bytes)));
        EXPECT_EQ(CountGdiObjects(), before);
    }
}

TEST(ImageListStream, ReadListLeavesNoGdiObjectOnceDestroyed) {
    const std::vector<unsigned char> good = MakeFixtureStream({});
    ImageListFromStream(BlobOf(good));
    const int before = CountGdiObjects();
    {
        UniqueImageList list = ImageListFromStream(BlobOf(good));
        ASSERT_TRUE(list);
        EXPECT_GT(CountGdiObjects(), before);  // the count does see the list
    }
    EXPECT_EQ(CountGdiObjects(), before);
}

// The menu's own file: each picture drawn by the list is held against the
// stream's bitmap and mask as Windows itself reads those two files.
class StreamBitmap {
public:
    // `file` points at a BMP's 14-byte file header, with the info header and palette right behind
    // it. The pixels are copied out, so the file is not needed once this returns.
    StreamBitmap(const unsigned char* file) {
        const auto* info = reinterpret_cast<const BITMAPINFO*>(file + 14);
        std::uint32_t offset;
        std::memcpy(&offset, file + 10, 4);
        width_ = info->bmiHeader.biWidth;
        height_ = std::abs(info->bmiHeader.biHeight);
        BITMAPINFO out = {};
        out.bmiHeader = {sizeof out.bmiHeader, width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        pixels_.resize(static_cast<size_t>(width_) * height_);
        HDC screen = GetDC(nullptr);
        // Windows applies the file's own palette here, so a 1-bit mask comes out black and white
        // whichever of the two its palette lists first.
        UniqueBitmap bitmap(CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, file + offset, info, DIB_RGB_COLORS));
        GetDIBits(screen, bitmap.get(), 0, height_, pixels_.data(), &out, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
    }
    COLORREF At(int x, int y) const {
        const std::uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
        return RGB(p >> 16 & 0xff, p >> 8 & 0xff, p & 0xff);
    }
    int width() const { return width_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

TEST(ImageListStream, MenuPicturesDrawAsTheirStreamBitmapAndMask) {
    const ResourceBlob& blob = MenuImageList;
    // A blob too short for the 8-byte prefix, or without its mark, skips the test instead of
    // failing it.
    if (blob.length < 8 || std::memcmp(blob.bytes, "MITL", 4) != 0) GTEST_SKIP() << "images.mitl not made yet";
    UniqueImageList list = ImageListFromStream(blob);
    ASSERT_TRUE(list);
    ASSERT_EQ(ImageList_GetImageCount(list.get()), 25);
    const unsigned char* colour_file = blob.bytes + ColourFileAt;
    std::uint32_t colour_size;
    std::memcpy(&colour_size, colour_file + 2, 4);
    // The mask file starts where the colour file ends, as told by the size field in the colour
    // file's header.
    const StreamBitmap colour(colour_file), mask(colour_file + colour_size);
    ASSERT_EQ(colour.width(), 120);
    int wrong = 0, transparent = 0;
    for (int image = 0; image < 25; ++image) {
        Canvas canvas(30, 30);
        ASSERT_TRUE(ImageList_Draw(list.get(), image, canvas.dc(), 0, 0, ILD_TRANSPARENT));
        // Pictures lie four to a row: picture 6 starts at (60, 30), and the last, 24, at (0, 180).
        const int left = image % 4 * 30, top = image / 4 * 30;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                // Any mask colour but black counts as transparent, and there the backdrop must be
                // left.
                const bool clear = mask.At(left + x, top + y) != RGB(0, 0, 0);
                transparent += clear;
                const COLORREF want = clear ? Backdrop : colour.At(left + x, top + y);
                if (canvas.At(x, y) != want && wrong++ < 5)
                    ADD_FAILURE() << "picture " << image << " at " << x << "," << y << ": " << Hex(canvas.At(x, y))
                                  << " not " << Hex(want);
            }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(transparent, 0);  // a few single pixels, so the mask is really used
}

}  // namespace
