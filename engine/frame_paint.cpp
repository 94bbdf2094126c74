// Paints the whole non-client area into a memory bitmap first, so the frame
// never flickers through half-drawn states, then copies it around the client.
#include "engine/frame_paint.h"

#include "engine/engine_state.h"
#include "engine/frame_layout.h"

namespace {

// Draws the frame off screen and copies it to the window with the client area clipped out.
// PaintFrame makes a bitmap the size of the whole window, PaintFrameInto fills it from back to
// front using the skin and the window's state, and one BitBlt shows the result. The window's state
// is only read here, so handlers must update it before they ask for a repaint. Skin colours stay
// 0x00RRGGBB until a GDI call needs a COLORREF.
constexpr int GlyphSize = 8;
constexpr int ButtonRadius = 5;

void Fill(HDC dc, const RECT& r, std::uint32_t rgb) {
    UniqueBrush brush(CreateSolidBrush(ToColorRef(rgb)));
    FillRect(dc, &r, brush.get());
}

// Mixes each 8-bit channel by itself. The arithmetic is signed so a channel can fall as well as
// rise: from 200 to 100, step 1 of 4 gives 200 - 25 = 175. `steps` must not be zero.
std::uint32_t Blend(std::uint32_t from, std::uint32_t to, int step, int steps) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = from >> shift & 0xFF, b = to >> shift & 0xFF;
        out |= std::uint32_t(a + (b - a) * step / steps) << shift;
    }
    return out;
}

// Top colour in the first row, bottom colour in the last.
void PaintCaption(HDC dc, const RECT& caption, std::uint32_t top, std::uint32_t bottom) {
    const int rows = caption.bottom - caption.top;
    for (int row = 0; row < rows; ++row) {
        const RECT line{caption.left, caption.top + row, caption.right, caption.top + row + 1};
        // With 30 rows the steps run from 0 to 29 out of 29, so the last row gets exactly the
        // bottom colour. A single row divides by 1 to avoid dividing by zero.
        Fill(dc, line, Blend(top, bottom, row, rows > 1 ? rows - 1 : 1));
    }
}

// Asks the window for its own icons first, then falls back on its class. The handle still belongs
// to the window or class, so callers must not destroy it; it may be null.
HICON SmallIconOf(HWND hwnd) {
    for (WPARAM kind : {WPARAM(ICON_SMALL), WPARAM(ICON_SMALL2), WPARAM(ICON_BIG)})
        if (auto icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, kind, 0)))
            return icon;
    if (auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICONSM))) return icon;
    return reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICON));
}

void PaintTitle(HDC dc, HWND hwnd, RECT title, std::uint32_t colour) {
    wchar_t text[256];
    // An empty title draws nothing, and a long one is cut to 255 characters by the buffer.
    if (GetWindowTextW(hwnd, text, 256) <= 0) return;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // The system caption font's size in 宋体, the face Chinese Windows draws
    // GBK titles in; the system's own face may have no CJK glyphs at all.
    LOGFONTW face = metrics.lfCaptionFont;
    lstrcpyW(face.lfFaceName, L"\x5B8B\x4F53");
    face.lfCharSet = GB2312_CHARSET;
    face.lfWeight = FW_NORMAL;
    UniqueFont font(CreateFontIndirectW(&face));
    const HGDIOBJ old = SelectObject(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(colour));
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in the
    // title from becoming an underline.
    DrawTextW(dc, text, -1, &title,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    // GDI will not delete a font that is still selected, so the old one goes back before `font`
    // leaves scope.
    SelectObject(dc, old);
}

// While any button is pressed none shows its hover colour, and a pressed button the mouse has slid
// off looks normal.
std::uint32_t ButtonColour(const she::StateColours& colours, const SkinnedWindow& state,
                           int button) {
    if (state.pressed == button && state.pressed_inside) return colours.pressed;
    if (state.hover == button && state.pressed == HTNOWHERE) return colours.hover;
    return colours.normal;
}

void PaintButtonFace(HDC dc, const RECT& r, std::uint32_t colour) {
    UniqueBrush brush(CreateSolidBrush(ToColorRef(colour)));
    const HGDIOBJ old_brush = SelectObject(dc, brush.get());
    const HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
    // With the null pen GDI fills one pixel less at the right and bottom, which the added ones
    // make up for.
    RoundRect(dc, r.left, r.top, r.right + 1, r.bottom + 1, ButtonRadius, ButtonRadius);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
}

// A cross of two 2-pixel strokes.
void PaintCloseGlyph(HDC dc, const RECT& r, std::uint32_t colour) {
    // Centres the glyph's box: a button from 271 to 291 gives x = (562 - 8) / 2 = 277.
    const int x = (r.left + r.right - GlyphSize) / 2, y = (r.top + r.bottom - GlyphSize) / 2;
    for (int i = 0; i < GlyphSize; ++i) {
        const RECT down{x + i, y + i, x + i + 2, y + i + 1};
        const RECT up{x + GlyphSize - 1 - i - 1, y + i, x + GlyphSize - i, y + i + 1};
        Fill(dc, down, colour);
        Fill(dc, up, colour);
    }
}

void PaintMinimiseGlyph(HDC dc, const RECT& r, std::uint32_t colour) {
    // Sets the bar on the last two rows of the centred box: a button from 9 to 29 has its box at
    // 15 to 23, and y = 46 / 2 - 2 = 21.
    const int x = (r.left + r.right - GlyphSize) / 2, y = (r.top + r.bottom + GlyphSize) / 2 - 2;
    Fill(dc, {x, y, x + GlyphSize + 1, y + 2}, colour);
}

// An inactive window's buttons keep only their glyph, in the inactive title
// colour, until the mouse comes over them.
void PaintButton(HDC dc, const RECT& r, const she::StateColours& colours,
                 const SkinnedWindow& state, int button,
                 void (*glyph)(HDC, const RECT&, std::uint32_t)) {
    const bool plain = !state.active && state.hover != button && state.pressed != button;
    if (plain) {
        glyph(dc, r, Engine().skin.inactive_text);
        return;
    }
    PaintButtonFace(dc, r, ButtonColour(colours, state, button));
    glyph(dc, r, colours.glyph);
}

void PaintFrameInto(HDC dc, HWND hwnd, const SkinnedWindow& state, int width, int height) {
    const she::Skin& skin = Engine().skin;
    const bool has_minimise = state.original_style & WS_MINIMIZEBOX;
    const FrameLayout layout = LayOutFrame(skin, width, has_minimise);

    // Covers the client area too, which does no harm as that part is never copied to the window.
    Fill(dc, {0, 0, width, height}, state.active ? skin.frame_active : skin.frame_inactive);
    PaintCaption(dc, layout.caption, state.active ? skin.caption_top : skin.inactive_top,
                 state.active ? skin.caption_bottom : skin.inactive_bottom);
    if (HICON icon = SmallIconOf(hwnd))
        DrawIconEx(dc, layout.icon.left, layout.icon.top, icon, 16, 16, 0, nullptr, DI_NORMAL);
    PaintTitle(dc, hwnd, layout.title, state.active ? skin.caption_text : skin.inactive_text);

    PaintButton(dc, layout.close, skin.close, state, HTCLOSE, PaintCloseGlyph);
    if (has_minimise)
        PaintButton(dc, layout.minimise, skin.minimise, state, HTMINBUTTON, PaintMinimiseGlyph);
}

// The client rectangle in window coordinates.
RECT ClientInWindow(HWND hwnd) {
    RECT window, client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // Screen to window coordinates: a window at (100, 50) whose client starts at (104, 84) gives
    // (4, 34).
    OffsetRect(&client, -window.left, -window.top);
    return client;
}

}  // namespace

void PaintFrame(HWND hwnd, const SkinnedWindow& state) {
    RECT window;
    GetWindowRect(hwnd, &window);
    const int width = window.right - window.left, height = window.bottom - window.top;
    if (width <= 0 || height <= 0) return;

    HDC window_dc = GetWindowDC(hwnd);
    if (!window_dc) return;
    HDC memory = CreateCompatibleDC(window_dc);
    // Made from the window's DC, because a new memory DC holds a monochrome bitmap and one
    // compatible with it would have no colours.
    UniqueBitmap bitmap(CreateCompatibleBitmap(window_dc, width, height));
    if (memory && bitmap) {
        const HGDIOBJ old = SelectObject(memory, bitmap.get());
        PaintFrameInto(memory, hwnd, state, width, height);
        const RECT client = ClientInWindow(hwnd);
        // Without this the copy would paint the frame colour over the window's contents.
        ExcludeClipRect(window_dc, client.left, client.top, client.right, client.bottom);
        BitBlt(window_dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
        // The bitmap must be out of the DC before it can be deleted.
        SelectObject(memory, old);
    }
    if (memory) DeleteDC(memory);
    ReleaseDC(hwnd, window_dc);
}
