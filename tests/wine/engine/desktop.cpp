// Test-side helpers for real windows and real input under Wine.
#include "tests/wine/engine/desktop.h"

namespace {

LRESULT CALLBACK TestWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

const wchar_t* TestWindowClass() {
    // The initialiser runs on the first call only, so the class is registered once per process
    // however many windows are made.
    static ATOM atom = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = TestWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = L"EngineTestWindow";
        return RegisterClassW(&wc);
    }();
    // Windows accepts a class atom in place of the name when it is passed as a pointer value with
    // only the low word set.
    return reinterpret_cast<const wchar_t*>(static_cast<ULONG_PTR>(atom));
}

void SendMouse(DWORD flags, int x = 0, int y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        // Absolute positions run from 0 to 65535 across the primary screen: on one 1024 wide, x =
        // 1023 maps to 65535.
        input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    SendInput(1, &input, sizeof input);
}

}  // namespace

HWND MakeTestWindow(int left, int top, int client_width, int client_height) {
    RECT r{0, 0, client_width, client_height};
    // Grows the client rectangle outwards by the frame, so left and top turn negative and the
    // differences below give the outer size.
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND hwnd = CreateWindowExW(0, TestWindowClass(), L"Skin test", WS_OVERLAPPEDWINDOW, left,
                                top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    UpdateWindow(hwnd);
    PumpAWhile();
    return hwnd;
}

bool PumpUntil(bool (*done)(HWND), HWND hwnd) {
    const DWORD start = GetTickCount();
    // The condition is tested before any pumping and again after each emptied queue, so one that
    // already holds returns at once.
    while (!done(hwnd)) {
        // Unsigned subtraction stays right when the tick count wraps to zero.
        if (GetTickCount() - start > 5000) return false;
        // Waking at least every 20 ms lets the condition and the deadline be checked even when no
        // message arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return true;
}

// Ten rounds wait at most about 200 ms in all; an arriving message ends its round's wait early, so
// the time can be much shorter.
void PumpAWhile() {
    for (int round = 0; round < 10; ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

// Wine may still place a button event at the previous position right after
// a move, so each button event carries the place of the last move.
POINT last_move;

void MouseMoveTo(int x, int y) {
    last_move = {x, y};
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y);
}
// Needs an earlier MouseMoveTo; until then last_move is (0, 0) and the press would land in the
// screen's corner.
void MouseDown() { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN, last_move.x, last_move.y); }
void MouseUp() { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP, last_move.x, last_move.y); }

SIZE ClientSize(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return {r.right, r.bottom};
}

SIZE WindowSize(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

unsigned FramePixel(HWND hwnd, int x, int y) {
    // The window's DC starts at the outer corner and includes the frame, whereas GetDC would start
    // at the client area.
    HDC dc = GetWindowDC(hwnd);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    // A COLORREF keeps red in its lowest byte, so the channels are reordered to 0xRRGGBB. A failed
    // GetPixel comes out as 0xffffff.
    return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
}
