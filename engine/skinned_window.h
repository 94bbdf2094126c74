// A window the engine has taken over: its own procedure in front of the
// window's, and the little state the frame needs (hover, pressed button).
#pragma once

#include <windows.h>

struct SkinnedWindow {
    WNDPROC original = nullptr;
    LONG original_style = 0;       // the style before WS_CAPTION was taken off
    bool framed = false;           // false until the window's WM_CREATE is through
    bool active = true;
    bool tracking_leave = false;   // a WM_NCMOUSELEAVE has been asked for
    bool made_layered = false;     // WS_EX_LAYERED was set by the engine
    int hover = HTNOWHERE;         // HTCLOSE or HTMINBUTTON under the mouse
    int pressed = HTNOWHERE;       // the button held down, while the mouse is captured
    bool pressed_inside = false;
    SIZE client{};                 // kept across a change of skin
};

SkinnedWindow* SkinnedWindowOf(HWND hwnd);

// A top-level window with a caption, which is what the engine skins.
bool IsSkinnableWindow(LONG style, HWND parent);

// Takes over a window that exists: frames it at once, keeping its client size.
// False when it was skinned already, or could not be.
bool SkinExistingWindow(HWND hwnd);
// Takes over a window being created (from the creation hook); it is framed
// when its WM_CREATE has succeeded, so it keeps the client size it was made for.
void SkinNewWindow(HWND hwnd);

// Resizes a framed window so its client area is `client` under the current skin.
void FitFrameAround(HWND hwnd, SIZE client);

// Calls `action` for every skinned window of the calling thread.
void ForEachSkinnedWindow(void (*action)(HWND, SkinnedWindow&));
