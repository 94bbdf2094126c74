// Taking windows over and the procedure put in front of theirs. Each case
// of the procedure hands its message to one small function of frame_events.
#include "engine/skinned_window.h"

#include <new>

#include "engine/aero.h"
#include "engine/engine_state.h"
#include "engine/frame_events.h"
#include "engine/frame_layout.h"

namespace {

// Puts a procedure in front of a window's own and keeps one `SkinnedWindow` for it in a window
// property. TakeOver installs both; Frame then strips the system caption and resizes the window so
// its client area keeps its size. An existing window is framed at once, while a new one has its
// messages passed through until its own WM_CREATE succeeds; `framed` marks that change.
// WM_NCDESTROY undoes the hookup and frees the state.
const wchar_t StateProperty[] = L"SkinH_EL.window";

LRESULT CALLBACK SkinnedWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

SkinnedWindow* TakeOver(HWND hwnd) {
    // Taking a window over twice would store SkinnedWindowProc as its own `original`, and
    // forwarding would recurse without end.
    if (SkinnedWindowOf(hwnd)) return nullptr;
    // From the process heap rather than operator new, which would bring the
    // C++ runtime's allocation and exception code into this small DLL.
    void* memory = HeapAlloc(GetProcessHeap(), 0, sizeof(SkinnedWindow));
    if (!memory) return nullptr;
    auto* state = new (memory) SkinnedWindow;
    // The property goes on before the procedure, which finds its state through it.
    if (!SetPropW(hwnd, StateProperty, state)) {
        HeapFree(GetProcessHeap(), 0, state);
        return nullptr;
    }
    // For an ANSI window this may be a special handle and not an address, so it must be called
    // through CallWindowProcW.
    state->original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinnedWindowProc)));
    return state;
}

void Frame(HWND hwnd, SkinnedWindow& state) {
    RECT client;
    // Measured before the style changes, because this is the size FitFrameAround restores.
    GetClientRect(hwnd, &client);
    state.original_style = GetWindowLongW(hwnd, GWL_STYLE);
    // Without WS_CAPTION the default procedure draws no caption of its own
    // over ours on WM_SETTEXT, WM_SETICON and the like.
    SetWindowLongW(hwnd, GWL_STYLE, state.original_style & ~WS_CAPTION);
    // Must be set before FitFrameAround, whose SetWindowPos sends WM_NCCALCSIZE; unframed, that
    // message would bypass OnNcCalcSize.
    state.framed = true;
    FitFrameAround(hwnd, {client.right, client.bottom});
    if (Engine().aero) SetWindowAero(hwnd, state, true);
}

LRESULT OnCreate(HWND hwnd, SkinnedWindow& state, WPARAM wparam, LPARAM lparam) {
    const LRESULT result = CallWindowProcW(state.original, hwnd, WM_CREATE, wparam, lparam);
    // A result of -1 means the window refused creation and is about to be destroyed, so it is not
    // framed.
    if (result != -1 && Engine().has_skin) Frame(hwnd, state);
    return result;
}

// The window is going: give it back its procedure and drop our state.
LRESULT OnNcDestroy(HWND hwnd, SkinnedWindow* state, WPARAM wparam, LPARAM lparam) {
    // Copied out first, as the state is freed before the last call needs it.
    const WNDPROC original = state->original;
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    // Removed before the memory is freed, so no later lookup can return a dangling pointer.
    RemovePropW(hwnd, StateProperty);
    HeapFree(GetProcessHeap(), 0, state);
    return CallWindowProcW(original, hwnd, WM_NCDESTROY, wparam, lparam);
}

LRESULT CALLBACK SkinnedWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    SkinnedWindow* state = SkinnedWindowOf(hwnd);
    if (!state) return DefWindowProcW(hwnd, message, wparam, lparam);
    SkinnedWindow& s = *state;
    // Comes before the `framed` test because unframed windows own a state to free too.
    if (message == WM_NCDESTROY) return OnNcDestroy(hwnd, state, wparam, lparam);
    if (!s.framed) {
        if (message == WM_CREATE) return OnCreate(hwnd, s, wparam, lparam);
        return CallWindowProcW(s.original, hwnd, message, wparam, lparam);
    }
    switch (message) {
        case WM_NCCALCSIZE: return OnNcCalcSize(hwnd, s, wparam, lparam);
        case WM_NCPAINT: return OnNcPaint(hwnd, s, wparam, lparam);
        case WM_NCACTIVATE: return OnNcActivate(hwnd, s, wparam, lparam);
        case WM_NCHITTEST: return OnNcHitTest(hwnd, s, wparam, lparam);
        case WM_NCMOUSEMOVE: return OnNcMouseMove(hwnd, s, wparam, lparam);
        case WM_NCMOUSELEAVE: return OnNcMouseLeave(hwnd, s, wparam, lparam);
        // The second press of a quick pair arrives as a double click; without this case it would
        // not press a button.
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK: return OnNcLButtonDown(hwnd, s, message, wparam, lparam);
        case WM_MOUSEMOVE: return OnMouseMove(hwnd, s, wparam, lparam);
        case WM_LBUTTONUP: return OnLButtonUp(hwnd, s, wparam, lparam);
        case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd, s, wparam, lparam);
        case WM_SETTEXT:
        case WM_SETICON: return OnCaptionContentChanged(hwnd, s, message, wparam, lparam);
        case WM_ERASEBKGND: return OnEraseBackground(hwnd, s, wparam, lparam);
        default: return CallWindowProcW(s.original, hwnd, message, wparam, lparam);
    }
}

}  // namespace

SkinnedWindow* SkinnedWindowOf(HWND hwnd) {
    return static_cast<SkinnedWindow*>(GetPropW(hwnd, StateProperty));
}

bool IsSkinnableWindow(LONG style, HWND parent) {
    // WS_CAPTION is two bits, one of them WS_BORDER, so both are compared; a nonzero test would
    // accept a window with only a border.
    return (style & WS_CAPTION) == WS_CAPTION && !(style & WS_CHILD) &&
           (!parent || parent == GetDesktopWindow());
}

// False means the window was already taken over or its state could not be set up.
bool SkinExistingWindow(HWND hwnd) {
    SkinnedWindow* state = TakeOver(hwnd);
    if (state) Frame(hwnd, *state);
    return state != nullptr;
}

void SkinNewWindow(HWND hwnd) { TakeOver(hwnd); }

// With frame 4 and caption 30, a 400 by 300 client needs a window of 408 by 338. SWP_FRAMECHANGED
// makes Windows recompute the client area even if the size stays the same.
void FitFrameAround(HWND hwnd, SIZE client) {
    const RECT insets = FrameInsets(Engine().skin);
    SetWindowPos(hwnd, nullptr, 0, 0, client.cx + insets.left + insets.right,
                 client.cy + insets.top + insets.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

namespace {

using WindowAction = void (*)(HWND, SkinnedWindow&);

BOOL CALLBACK VisitSkinnedWindow(HWND hwnd, LPARAM param) {
    SkinnedWindow* state = SkinnedWindowOf(hwnd);
    // The action travels through LPARAM as a function pointer. Windows not taken over or not yet
    // framed are skipped.
    if (state && state->framed) reinterpret_cast<WindowAction>(param)(hwnd, *state);
    return TRUE;
}

}  // namespace

// Reaches only the calling thread's windows, so it has to run on the thread that owns them.
void ForEachSkinnedWindow(WindowAction action) {
    EnumThreadWindows(GetCurrentThreadId(), VisitSkinnedWindow,
                      reinterpret_cast<LPARAM>(action));
}
