// The roll-up menu control's window: its class, its procedure and one
// small handler per message. Layout lives in rollup_menu_layout, drawing in
// rollup_menu_paint.
#include "runtime/win32/rollup_menu.h"

#include <windowsx.h>

#include "runtime/win32/gbk_text.h"
#include "runtime/win32/rollup_menu_state.h"

namespace {

constexpr wchar_t RollupMenuClass[] = L"LauncherRollupMenu";

RollupMenuState* StateOf(HWND window) {
    return reinterpret_cast<RollupMenuState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

int ClientWidth(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return r.right;
}

MenuHit HitAt(const RollupMenuState& s, int x, int y) {
    if (x < 0 || x >= ClientWidth(s.window)) return {};
    return HitTest(s.shape, s.view, y);
}

void SetHover(RollupMenuState& s, const MenuHit& hit) {
    if (s.hover == hit) return;
    s.hover = hit;
    InvalidateRect(s.window, nullptr, FALSE);
}

void OpenGroup(RollupMenuState& s, int group) {
    if (s.view.open_group == group) return;
    s.view = {group, 0};
    InvalidateRect(s.window, nullptr, FALSE);
}

// After the items move under a still mouse, what is under it has changed.
void HoverAtCursor(RollupMenuState& s) {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(s.window, &p);
    RECT r;
    GetClientRect(s.window, &r);
    SetHover(s, PtInRect(&r, p) ? HitAt(s, p.x, p.y) : MenuHit{});
}

LRESULT OnNcCreate(HWND window, LPARAM lp) {
    auto* s = static_cast<RollupMenuState*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    s->window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(s));
    return TRUE;
}

void OnNcDestroy(HWND window) {
    delete StateOf(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

void OnPaint(RollupMenuState& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(s.window, &ps);
    RECT client;
    GetClientRect(s.window, &client);
    PaintRollupMenu(dc, client, s);
    EndPaint(s.window, &ps);
}

// The launcher has no other control that takes the keyboard focus, and
// Wine (like older Windows) sends the wheel to the focus window, so the
// menu takes the focus when the mouse comes over it in the active window.
void TakeWheelFocus(const RollupMenuState& s) {
    if (GetFocus() != s.window && GetForegroundWindow() == GetAncestor(s.window, GA_ROOT)) SetFocus(s.window);
}

void OnMouseMove(RollupMenuState& s, LPARAM lp) {
    if (!s.tracking_leave) {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, s.window, 0};
        s.tracking_leave = TrackMouseEvent(&track) != FALSE;
        TakeWheelFocus(s);
    }
    SetHover(s, HitAt(s, GET_X_LPARAM(lp), GET_Y_LPARAM(lp)));
}

void OnMouseLeave(RollupMenuState& s) {
    s.tracking_leave = false;
    SetHover(s, {});
}

void OnButtonDown(RollupMenuState& s, LPARAM lp) {
    TakeWheelFocus(s);
    s.pressed = HitAt(s, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
    if (s.pressed.part == MenuPart::None) return;
    SetCapture(s.window);
    InvalidateRect(s.window, nullptr, FALSE);
}

// A pick is a release over the same header or item the press began on.
// The item event goes last: its handler may do anything, the window's end
// included.
void OnButtonUp(RollupMenuState& s, LPARAM lp) {
    const MenuHit pressed = s.pressed;
    const MenuHit released = HitAt(s, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
    s.pressed = {};
    if (GetCapture() == s.window) ReleaseCapture();
    InvalidateRect(s.window, nullptr, FALSE);
    if (pressed.part == MenuPart::None || !(pressed == released)) return;
    if (pressed.part == MenuPart::Header) {
        OpenGroup(s, pressed.group);
        HoverAtCursor(s);
        return;
    }
    if (s.control->on_item != nullptr) s.control->on_item(pressed.group, pressed.item);
}

void OnCaptureChanged(RollupMenuState& s) {
    if (s.pressed.part == MenuPart::None) return;
    s.pressed = {};
    InvalidateRect(s.window, nullptr, FALSE);
}

// One notch moves the items by one item's height; finer wheels move less.
void OnMouseWheel(RollupMenuState& s, WPARAM wp) {
    const int delta = GET_WHEEL_DELTA_WPARAM(wp);
    const int scroll = ClampScroll(s.shape, s.view.open_group, s.view.scroll - delta * s.shape.item_height / WHEEL_DELTA);
    if (scroll == s.view.scroll) return;
    s.view.scroll = scroll;
    InvalidateRect(s.window, nullptr, FALSE);
    HoverAtCursor(s);
}

bool OnSetCursor(const RollupMenuState& s, LPARAM lp) {
    if (LOWORD(lp) != HTCLIENT) return false;
    const int pointer = s.control->pointer;
    SetCursor(LoadCursorW(nullptr, pointer == DefaultPointer ? IDC_ARROW : MAKEINTRESOURCEW(pointer)));
    return true;
}

LRESULT CALLBACK RollupMenuProcedure(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_NCCREATE) return OnNcCreate(window, lp);
    RollupMenuState* s = StateOf(window);
    if (s == nullptr) return DefWindowProcW(window, message, wp, lp);
    switch (message) {
        case WM_NCDESTROY: OnNcDestroy(window); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: OnPaint(*s); return 0;
        case WM_MOUSEMOVE: OnMouseMove(*s, lp); return 0;
        case WM_MOUSELEAVE: OnMouseLeave(*s); return 0;
        case WM_LBUTTONDOWN: OnButtonDown(*s, lp); return 0;
        case WM_LBUTTONUP: OnButtonUp(*s, lp); return 0;
        case WM_CAPTURECHANGED: OnCaptureChanged(*s); return 0;
        case WM_MOUSEWHEEL: OnMouseWheel(*s, wp); return 0;
        case WM_SETCURSOR:
            if (OnSetCursor(*s, lp)) return TRUE;
            break;
    }
    return DefWindowProcW(window, message, wp, lp);
}

// CS_DBLCLKS turns the second press of a double-click into a message the
// menu ignores, so a double-click on an item starts its program once.
bool RegisterRollupMenuClass() {
    static const bool registered = [] {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = RollupMenuProcedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = RollupMenuClass;
        return RegisterClassExW(&wc) != 0;
    }();
    return registered;
}

void FillState(RollupMenuState& s, const FormControl& control) {
    const RollupMenuSettings& settings = *control.menu;
    s.control = &control;
    LoadMenuLook(s.look, settings);
    s.shape = {s.look.header_height, s.look.item_height, control.height, {}};
    int first = 0;
    for (int g = 0; g < settings.group_count; ++g) {
        const MenuGroup& group = settings.groups[g];
        s.shape.item_counts.push_back(group.item_count);
        s.group_captions.push_back(WideFromGbk(group.caption));
        s.first_item.push_back(first);
        for (int i = 0; i < group.item_count; ++i) s.item_captions.push_back(WideFromGbk(settings.items[first + i].caption));
        first += group.item_count;
    }
}

}  // namespace

HWND CreateRollupMenu(HWND parent, const FormControl& control) {
    if (control.menu == nullptr || !RegisterRollupMenuClass()) return nullptr;
    auto* state = new RollupMenuState;
    FillState(*state, control);
    const DWORD style = WS_CHILD | (control.visible ? WS_VISIBLE : 0u);
    HWND window = CreateWindowExW(0, RollupMenuClass, L"", style, control.left, control.top, control.width,
                                  control.height, parent, nullptr, GetModuleHandleW(nullptr), state);
    // From WM_NCCREATE on the window owns the state and frees it at its end.
    if (window == nullptr && state->window == nullptr) delete state;
    return window;
}
