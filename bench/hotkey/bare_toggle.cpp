// The baseline: a bare window that Alt+S hides and shows, with nothing
// else to do.
#include <windows.h>

namespace {

void OnHotkey(HWND window) { ShowWindow(window, IsWindowVisible(window) ? SW_HIDE : SW_SHOW); }

LRESULT CALLBACK BareProcedure(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_HOTKEY: OnHotkey(window); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(window, message, wp, lp);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = BareProcedure;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = L"BareToggle";
    RegisterClassW(&wc);
    // Where the launcher's window stands, about its size.
    HWND window = CreateWindowW(L"BareToggle", L"bare toggle", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 1146, 323,
                                134, 462, nullptr, nullptr, instance, nullptr);
    if (window == nullptr || !RegisterHotKey(window, 1, MOD_ALT | MOD_NOREPEAT, 'S')) return 1;
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
