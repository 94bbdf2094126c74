// Draws the roll-up menu into a memory bitmap first, so a repaint never
// shows a half-drawn menu.
#include <windows.h>
#include <commctrl.h>

#include "runtime/win32/handles.h"
#include "runtime/win32/rollup_menu_state.h"

namespace {

constexpr int PictureLeft = 4;
constexpr int CaptionGap = 6;

// The stock DC brush takes its colour from the DC, so no brush has to be created or deleted for
// each colour.
void Fill(HDC dc, const RECT& r, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Frame(HDC dc, const RECT& r, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A light tint of the accent over the fill, for the item under the mouse.
COLORREF Tint(COLORREF fill, COLORREF accent) {
    // Seven parts fill to one part accent in each channel: 255 and 55 give (1785 + 55) / 8 = 230.
    auto mix = [](int f, int a) { return static_cast<BYTE>((f * 7 + a) / 8); };
    return RGB(mix(GetRValue(fill), GetRValue(accent)), mix(GetGValue(fill), GetGValue(accent)),
               mix(GetBValue(fill), GetBValue(accent)));
}

// DT_NOPREFIX shows an ampersand as itself instead of underlining the next letter, and a caption
// too wide for the rectangle ends in an ellipsis.
void DrawCaption(HDC dc, const std::wstring& text, RECT r, COLORREF colour, UINT align) {
    SetTextColor(dc, colour);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// The open group's colours win over the hover colours. The fill goes first because the light line
// and the edge line lie on the first and last pixel rows of the same rectangle.
void DrawHeader(HDC dc, const RollupMenuState& s, int width, int group) {
    const MenuLook& look = s.look;
    const int top = HeaderTop(s.shape, s.view.open_group, group);
    const RECT r = {0, top, width, top + s.shape.header_height};
    const bool open = group == s.view.open_group;
    const bool hovered = s.hover == MenuHit{MenuPart::Header, group, -1};
    const COLORREF fill = open ? look.colours[OpenHeaderFill] : hovered ? look.colours[HeaderHoverFill] : look.colours[HeaderFill];
    const COLORREF text = open ? look.colours[OpenHeaderText] : hovered ? look.colours[HeaderHoverText] : look.colours[HeaderText];
    Fill(dc, r, fill);
    Fill(dc, {r.left, r.top, r.right, r.top + 1}, look.colours[HeaderLight]);
    Fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, look.colours[HeaderEdge]);
    SelectObject(dc, look.header_font.get());
    DrawCaption(dc, s.group_captions[group], r, text, DT_CENTER);
}

void DrawItem(HDC dc, const RollupMenuState& s, int width, int item) {
    const MenuLook& look = s.look;
    const int group = s.view.open_group;
    const int top = ItemTop(s.shape, s.view, item);
    const RECT r = {0, top, width, top + s.shape.item_height};
    const MenuHit self{MenuPart::Item, group, item};
    const bool held = s.pressed == self;
    const bool hovered = s.hover == self;
    COLORREF text = look.colours[ItemText];
    // The pressed look needs the mouse to be still over the item that took the button. Dragged
    // off, the held item falls back to the hover look.
    if (held && hovered) {
        Fill(dc, r, look.colours[ItemPressedFill]);
        text = look.colours[ItemPressedText];
    } else if (hovered || held) {
        Fill(dc, r, Tint(look.colours[ItemFill], look.colours[ItemHoverEdge]));
        text = look.colours[ItemHoverText];
    }
    if (held || hovered) Frame(dc, {r.left + 1, r.top, r.right - 1, r.bottom}, look.colours[ItemHoverEdge]);

    // Items of all groups share one list, so the position within the group is shifted by the
    // group's first index before the picture and caption are looked up.
    const int index = s.first_item[group] + item;
    int cx = 0, cy = 0;
    if (look.pictures) ImageList_GetIconSize(look.pictures.get(), &cx, &cy);
    const int picture = s.control->menu->items[index].picture;
    // A picture number outside the list draws nothing, but the caption is still moved right by the
    // picture width, so captions stay aligned. Without a list cx is 0 and captions start at 4 + 0
    // + 6 = 10.
    if (look.pictures && picture >= 0 && picture < ImageList_GetImageCount(look.pictures.get()))
        ImageList_Draw(look.pictures.get(), picture, dc, PictureLeft, top + (s.shape.item_height - cy) / 2,
                       ILD_TRANSPARENT);
    SelectObject(dc, look.item_font.get());
    DrawCaption(dc, s.item_captions[index], {PictureLeft + cx + CaptionGap, r.top, r.right - 2, r.bottom}, text,
                DT_LEFT);
}

void DrawMenu(HDC dc, const RECT& client, const RollupMenuState& s) {
    Fill(dc, client, s.look.colours[ItemFill]);
    SetBkMode(dc, TRANSPARENT);
    const int open = s.view.open_group;
    if (open >= 0 && open < GroupCount(s.shape)) {
        const int save = SaveDC(dc);
        // Keeps partly scrolled items inside the band. The saved DC is restored afterwards because
        // the headers lie outside this clip and would not appear.
        IntersectClipRect(dc, 0, ItemsTop(s.shape, open), client.right, ItemsBottom(s.shape, open));
        for (int i = 0; i < s.shape.item_counts[open]; ++i) {
            const int top = ItemTop(s.shape, s.view, i);
            // Skips items with no pixel row in the band; one whose bottom just meets the band's
            // top is already out of sight.
            if (top + s.shape.item_height > ItemsTop(s.shape, open) && top < ItemsBottom(s.shape, open))
                DrawItem(dc, s, client.right, i);
        }
        RestoreDC(dc, save);
    }
    for (int g = 0; g < GroupCount(s.shape); ++g) DrawHeader(dc, s, client.right, g);
}

}  // namespace

// Expects client to start at 0, 0, since the drawing uses its right edge as the width and the copy
// starts from the origin. Without a memory DC or bitmap the menu is drawn straight to the target.
void PaintRollupMenu(HDC dc, const RECT& client, const RollupMenuState& state) {
    const int width = client.right - client.left, height = client.bottom - client.top;
    HDC memory = CreateCompatibleDC(dc);
    // Made compatible with the target, not with the memory DC: a new memory DC holds a monochrome
    // bitmap and would yield another one.
    UniqueBitmap buffer(CreateCompatibleBitmap(dc, width, height));
    if (memory == nullptr || !buffer) {
        if (memory != nullptr) DeleteDC(memory);
        DrawMenu(dc, client, state);
        return;
    }
    const HGDIOBJ old_bitmap = SelectObject(memory, buffer.get());
    // Remembered because drawing headers and items leaves the look's fonts selected.
    const HGDIOBJ old_font = GetCurrentObject(memory, OBJ_FONT);
    DrawMenu(memory, client, state);
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    // The fonts and the bitmap are owned elsewhere and must be out of the DC before their owners
    // delete them.
    SelectObject(memory, old_font);
    SelectObject(memory, old_bitmap);
    DeleteDC(memory);
}
