/*
 * Reads the slot from the screen and builds the picture to expect by drawing an icon over an
 * earlier reading, so the two can be compared pixel by pixel. Both pass through a SlotCanvas,
 * which gives them the same size and row order. The empty slot has to be read before an icon
 * appears, as it becomes the background.
 */
#include "tests/wine/tray/tray_slot.h"

#include <cstdlib>


namespace {

// 1280 - 1260 = 20 wide and 800 - 780 = 20 high, so a reading holds 400 pixels.
constexpr int SlotWidth = FirstTraySlot.right - FirstTraySlot.left;
constexpr int SlotHeight = FirstTraySlot.bottom - FirstTraySlot.top;
constexpr POINT IconInSlot = {2, 2};

struct SlotCanvas {
    HDC dc = CreateCompatibleDC(nullptr);
    // Points into the bitmap's own memory, so it is valid only until the bitmap is deleted.
    void* bits = nullptr;
    HBITMAP bitmap;
    HGDIOBJ old;
    SlotCanvas() {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = SlotWidth;
        info.bmiHeader.biHeight = -SlotHeight;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(dc, bitmap);
    }
    ~SlotCanvas() {
        // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    SlotPixels Pixels() const {
        // GDI may batch drawing calls; they must be finished before the memory is read directly.
        GdiFlush();
        const auto* p = static_cast<const std::uint32_t*>(bits);
        SlotPixels pixels(p, p + SlotWidth * SlotHeight);
        // Drops the top byte, which holds no colour: 0xFF102030 becomes 0x102030.
        for (auto& pixel : pixels) pixel &= 0xFFFFFF;
        return pixels;
    }
    void Fill(const SlotPixels& pixels) {
        std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
    }
};

}  // namespace

SlotPixels ReadTraySlot() {
    SlotCanvas canvas;
    HDC screen = GetDC(nullptr);
    BitBlt(canvas.dc, 0, 0, SlotWidth, SlotHeight, screen, FirstTraySlot.left, FirstTraySlot.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    return canvas.Pixels();
}

SlotPixels SlotWithIcon(const SlotPixels& empty, const wchar_t* ico_path) {
    const int size = GetSystemMetrics(SM_CXSMICON);
    HICON icon = static_cast<HICON>(LoadImageW(nullptr, ico_path, IMAGE_ICON, size, size, LR_LOADFROMFILE));
    SlotCanvas canvas;
    canvas.Fill(empty);
    DrawIconEx(canvas.dc, IconInSlot.x, IconInSlot.y, icon, size, size, 0, nullptr, DI_NORMAL);
    DestroyIcon(icon);
    return canvas.Pixels();
}

int DifferentPixels(const SlotPixels& a, const SlotPixels& b) {
    // Readings of unequal size count as wholly different: 0 against 400 pixels gives 400.
    if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
    int different = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            // Per channel, 100 and 102 still match, 100 and 103 do not. The break counts a pixel
            // once however many channels differ.
            if (std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)) > 2) {
                ++different;
                break;
            }
        }
    }
    return different;
}
