/*
 * Routes a form window's messages to the hotkey and tray code and ties the window to its
 * LoadedWindow record. The tie is made at WM_NCCREATE and cut at WM_NCDESTROY. Messages that find
 * no record get the default handling.
 */
#include "runtime/win32/window_procedure.h"

#include "runtime/win32/hotkey.h"
#include "runtime/win32/loaded_window.h"
#include "runtime/win32/tray_icon.h"

namespace {

LRESULT OnNcCreate(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    // The window must be created with its LoadedWindow as the creation parameter.
    auto* loaded = static_cast<LoadedWindow*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    loaded->window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(loaded));
    return DefWindowProcW(window, message, wp, lp);
}

void OnDestroy(LoadedWindow& loaded) {
    RemoveTrayIcon(loaded);
}

// The loop ends once the last built window is gone.
void OnNcDestroy(HWND window, LoadedWindow& loaded) {
    // The pointer is cleared before the record is forgotten, so the window no longer refers to it.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    ForgetLoadedWindow(loaded);
    if (!AnyLoadedWindow()) PostQuitMessage(0);
}

}  // namespace

LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_NCCREATE) return OnNcCreate(window, message, wp, lp);
    LoadedWindow* loaded = LoadedWindowFromHandle(window);
    if (loaded == nullptr) return DefWindowProcW(window, message, wp, lp);
    switch (message) {
        case WM_HOTKEY: OnHotkeyMessage(*loaded, wp, lp); return 0;
        case TrayCallbackMessage: OnTrayMessage(*loaded, wp, lp); return 0;
        case WM_DESTROY: OnDestroy(*loaded); return 0;
        case WM_NCDESTROY: OnNcDestroy(window, *loaded); return 0;
    }
    // A registered message gets its number at run time, so it cannot be a case label.
    if (message == TaskbarCreatedMessage()) {
        OnTaskbarCreated(*loaded);
        return 0;
    }
    return DefWindowProcW(window, message, wp, lp);
}
