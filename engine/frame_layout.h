// Where the skinned frame's parts lie, in window coordinates (0, 0 is the
// window's top left corner). Painting and hit-testing share it, so what is
// drawn is what reacts to the mouse.
#pragma once

#include <windows.h>

#include "engine/skin_format.h"

struct FrameLayout {
    RECT caption;
    RECT icon;
    RECT title;
    RECT close;
    RECT minimise;  // empty when the window has no minimise box
};

FrameLayout LayOutFrame(const she::Skin& skin, int window_width, bool has_minimise);

// The thickness of the non-client area on each side.
RECT FrameInsets(const she::Skin& skin);
