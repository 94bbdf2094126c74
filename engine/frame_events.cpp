// The skinned frame's answers to the non-client messages. The caption
// buttons are tracked here rather than by the default procedure, which would
// draw the system's own buttons while the mouse is held.
#include "engine/frame_events.h"

#include <windowsx.h>

#include "engine/engine_state.h"
#include "engine/frame_layout.h"
#include "engine/frame_paint.h"

namespace {

// Answers a framed window's messages by carving the frame out of the window rectangle, hit-testing
// it against the layout and repainting it when its state changes. The hit code OnNcHitTest returns
// comes back as wparam of the non-client mouse messages, where it sets `hover` or `pressed`.
// Pressing a caption button takes the capture, so the rest of the gesture arrives as client
// messages until the release, or the loss of the capture, ends it. State is stored before
// PaintFrame is called, since the painter draws from it. What is not settled here goes on to the
// window's earlier procedure.
LRESULT Original(HWND hwnd, SkinnedWindow& s, UINT message, WPARAM wparam, LPARAM lparam) {
    return CallWindowProcW(s.original, hwnd, message, wparam, lparam);
}

bool IsButton(int hit) { return hit == HTCLOSE || hit == HTMINBUTTON; }

// The caption button under a point given in screen coordinates, or HTNOWHERE.
int ButtonAt(HWND hwnd, const SkinnedWindow& s, POINT screen) {
    RECT window;
    GetWindowRect(hwnd, &window);
    const POINT p{screen.x - window.left, screen.y - window.top};
    const FrameLayout layout = LayOutFrame(Engine().skin, window.right - window.left,
                                           s.original_style & WS_MINIMIZEBOX);
    if (PtInRect(&layout.close, p)) return HTCLOSE;
    if ((s.original_style & WS_MINIMIZEBOX) && PtInRect(&layout.minimise, p)) return HTMINBUTTON;
    return HTNOWHERE;
}

// Borders size the window only when it was made sizable.
int BorderAt(const SkinnedWindow& s, POINT p, int width, int height) {
    if (!(s.original_style & WS_THICKFRAME)) return HTBORDER;
    const int f = Engine().skin.frame_width;
    // Corners are squares of the border's width: with f = 4 and width 300, the point (298, 1) is
    // both right and top, so it gives HTTOPRIGHT.
    const bool left = p.x < f, right = p.x >= width - f;
    if (p.y < f) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (p.y >= height - f) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    return left ? HTLEFT : HTRIGHT;
}

// While the capture is held the mouse can be above or left of the client area, so the coordinates
// must be read as signed.
POINT ScreenPointOfClientMessage(HWND hwnd, LPARAM lparam) {
    POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    ClientToScreen(hwnd, &p);
    return p;
}

}  // namespace

LRESULT OnNcCalcSize(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam) {
    if (IsIconic(hwnd)) return Original(hwnd, s, WM_NCCALCSIZE, wparam, lparam);
    // A nonzero wparam brings NCCALCSIZE_PARAMS, whose first rectangle is the proposed window;
    // zero brings a single RECT. Either one is shrunk in place into the client area.
    RECT& r = wparam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0]
                     : *reinterpret_cast<RECT*>(lparam);
    const RECT insets = FrameInsets(Engine().skin);
    r.left += insets.left;
    r.top += insets.top;
    r.right -= insets.right;
    r.bottom -= insets.bottom;
    // A window smaller than its frame gets an empty client area instead of an inverted one.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return 0;
}

// Ignores the update region in wparam and redraws the whole frame.
LRESULT OnNcPaint(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam) {
    if (IsIconic(hwnd)) return Original(hwnd, s, WM_NCPAINT, wparam, lparam);
    PaintFrame(hwnd, s);
    return 0;
}

LRESULT OnNcActivate(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam) {
    (void)lparam;
    s.active = wparam != FALSE;
    // -1 asks the default procedure not to repaint the frame itself.
    const LRESULT result = Original(hwnd, s, WM_NCACTIVATE, wparam, -1);
    if (!IsIconic(hwnd)) PaintFrame(hwnd, s);
    return result;
}

LRESULT OnNcHitTest(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam) {
    const POINT screen{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    RECT window, client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (IsIconic(hwnd) || !PtInRect(&window, screen) || PtInRect(&client, screen))
        return Original(hwnd, s, WM_NCHITTEST, wparam, lparam);

    // The buttons lie inside the caption rectangle, so they have to be tested before it.
    if (const int button = ButtonAt(hwnd, s, screen); button != HTNOWHERE) return button;
    const POINT p{screen.x - window.left, screen.y - window.top};
    const int width = window.right - window.left, height = window.bottom - window.top;
    // The caption rectangle does not depend on the minimise box, so false serves for every window.
    const FrameLayout layout = LayOutFrame(Engine().skin, width, false);
    if (PtInRect(&layout.caption, p)) return HTCAPTION;
    return BorderAt(s, p, width, height);
}

LRESULT OnNcMouseMove(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam) {
    const int hover = IsButton(int(wparam)) ? int(wparam) : HTNOWHERE;
    // A leave request is used up when its message arrives, so OnNcMouseLeave clears the flag and
    // the next move asks again. If the request fails, the flag stays false and the next move
    // retries.
    if (!s.tracking_leave) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_NONCLIENT, hwnd, 0};
        s.tracking_leave = TrackMouseEvent(&track) != FALSE;
    }
    if (hover != s.hover) {
        s.hover = hover;
        PaintFrame(hwnd, s);
    }
    return Original(hwnd, s, WM_NCMOUSEMOVE, wparam, lparam);
}

LRESULT OnNcMouseLeave(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam) {
    s.tracking_leave = false;
    if (s.hover != HTNOWHERE) {
        s.hover = HTNOWHERE;
        PaintFrame(hwnd, s);
    }
    return Original(hwnd, s, WM_NCMOUSELEAVE, wparam, lparam);
}

LRESULT OnNcLButtonDown(HWND hwnd, SkinnedWindow& s, UINT message, WPARAM wparam, LPARAM lparam) {
    if (!IsButton(int(wparam))) return Original(hwnd, s, message, wparam, lparam);
    s.pressed = int(wparam);
    s.pressed_inside = true;
    // Without the capture, a release outside the window would go elsewhere and the button would
    // stay pressed.
    SetCapture(hwnd);
    PaintFrame(hwnd, s);
    return 0;
}

LRESULT OnMouseMove(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam) {
    if (s.pressed == HTNOWHERE) return Original(hwnd, s, WM_MOUSEMOVE, wparam, lparam);
    // Sliding off the pressed button shows it released, and sliding back presses it again. The
    // other button counts as outside.
    const bool inside = ButtonAt(hwnd, s, ScreenPointOfClientMessage(hwnd, lparam)) == s.pressed;
    if (inside != s.pressed_inside) {
        s.pressed_inside = inside;
        PaintFrame(hwnd, s);
    }
    return 0;
}

// A button acts when the mouse is let go over the button it went down on.
LRESULT OnLButtonUp(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam) {
    if (s.pressed == HTNOWHERE) return Original(hwnd, s, WM_LBUTTONUP, wparam, lparam);
    const POINT screen = ScreenPointOfClientMessage(hwnd, lparam);
    const int button = s.pressed;
    const bool inside = ButtonAt(hwnd, s, screen) == button;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: OnCaptureChanged then
    // finds no press to cancel and only passes the message on.
    s.pressed = HTNOWHERE;
    s.hover = inside ? button : HTNOWHERE;
    ReleaseCapture();
    PaintFrame(hwnd, s);
    // Last: SC_CLOSE may destroy the window, and `s` with it.
    if (inside)
        SendMessageW(hwnd, WM_SYSCOMMAND, button == HTCLOSE ? SC_CLOSE : SC_MINIMIZE,
                     MAKELPARAM(screen.x, screen.y));
    return 0;
}

LRESULT OnCaptureChanged(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam) {
    // Still set only when the capture was lost in mid-press; the press is dropped and the button
    // does not act.
    if (s.pressed != HTNOWHERE) {
        s.pressed = HTNOWHERE;
        PaintFrame(hwnd, s);
    }
    return Original(hwnd, s, WM_CAPTURECHANGED, wparam, lparam);
}

LRESULT OnCaptionContentChanged(HWND hwnd, SkinnedWindow& s, UINT message, WPARAM wparam,
                                LPARAM lparam) {
    // The window must take the new text or icon first, because PaintFrame reads both back from it.
    const LRESULT result = Original(hwnd, s, message, wparam, lparam);
    if (!IsIconic(hwnd)) PaintFrame(hwnd, s);
    return result;
}

LRESULT OnEraseBackground(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam) {
    (void)s;
    (void)lparam;
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(reinterpret_cast<HDC>(wparam), &client, Engine().background.get());
    // Nonzero tells Windows that the background is already erased.
    return 1;
}
