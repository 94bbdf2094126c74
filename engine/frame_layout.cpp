// The skinned frame's geometry: caption inside the top border, the icon at
// its left, the buttons at its right, the title between them.
#include "engine/frame_layout.h"

#include <algorithm>

namespace {

// Computes the frame's rectangles from the skin's metrics and the window's width, placing the
// buttons from the right edge inwards and leaving the title what remains.
constexpr int IconSize = 16;
constexpr int IconMargin = 6;
constexpr int ButtonSpacing = 2;
constexpr int TitleGap = 5;

}  // namespace

RECT FrameInsets(const she::Skin& skin) {
    const int f = skin.frame_width;
    return {f, f + skin.caption_height, f, f};
}

FrameLayout LayOutFrame(const she::Skin& skin, int window_width, bool has_minimise) {
    const int f = skin.frame_width;
    const int h = skin.caption_height;
    const int b = skin.button_size;
    const int gap = (h - b) / 2;
    FrameLayout layout{};
    layout.caption = {f, f, std::max(f, window_width - f), f + h};

    // With frame 4, caption 30, button 20 and width 300, gap is 5 and the caption ends at 296, so
    // close starts at 271, minimise at 249 and the title ends at 244.
    const int close_left = layout.caption.right - gap - b;
    layout.close = {close_left, f + gap, close_left + b, f + gap + b};
    int buttons_left = close_left;
    if (has_minimise) {
        const int left = close_left - ButtonSpacing - b;
        layout.minimise = {left, f + gap, left + b, f + gap + b};
        buttons_left = left;
    }

    const int icon_top = f + (h - IconSize) / 2;
    layout.icon = {f + IconMargin, icon_top, f + IconMargin + IconSize, icon_top + IconSize};
    // In a narrow window std::max leaves the title empty instead of inverted.
    layout.title = {layout.icon.right + TitleGap, f,
                    std::max<int>(layout.icon.right + TitleGap, buttons_left - TitleGap), f + h};
    return layout;
}
