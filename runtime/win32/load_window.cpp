// Builds a window and its controls from its form description, then raises
// its creation event.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "runtime/runtime.h"
#include "runtime/win32/gbk_text.h"
#include "runtime/win32/ico_file.h"
#include "runtime/win32/loaded_window.h"
#include "runtime/win32/rollup_menu.h"
#include "runtime/win32/window_procedure.h"

namespace {

constexpr wchar_t FormWindowClass[] = L"LauncherFormWindow";
constexpr DWORD FormWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Kept in the taskbar even when a skin takes the caption style away.
constexpr DWORD FormWindowExStyle = WS_EX_APPWINDOW;

void RegisterFormWindowClass() {
    static bool registered = false;
    if (registered) return;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = FormWindowProcedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background names a system colour by its index plus one, since 0 would mean no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = FormWindowClass;
    // Set only on success, so the next window tries again after a failure.
    registered = RegisterClassExW(&wc) != 0;
}

// The farthest right and bottom edges of the controls, in client coordinates. A control at left 10
// with width 200 needs 210; a form without controls needs 0.
SIZE ControlsExtent(const FormWindow& form) {
    SIZE need = {0, 0};
    for (int i = 0; i < form.control_count; ++i) {
        const FormControl& c = *form.controls[i];
        need.cx = std::max<LONG>(need.cx, c.left + c.width);
        need.cy = std::max<LONG>(need.cy, c.top + c.height);
    }
    return need;
}

// The form's size, grown where needed so the client area holds every
// control whole (measured on the real frame, which AdjustWindowRectEx can
// misjudge).
void FitControls(HWND window, const FormWindow& form) {
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    const SIZE need = ControlsExtent(form);
    // Adds only what the client area lacks and never shrinks. With an outer width of 300, a client
    // width of 284 and controls reaching 300, the result is 316.
    const LONG width = (outer.right - outer.left) + std::max<LONG>(0, need.cx - client.right);
    const LONG height = (outer.bottom - outer.top) + std::max<LONG>(0, need.cy - client.bottom);
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The recorded place, moved into the work area of the nearest monitor so
// the window can be seen whole.
void PlaceOnScreen(HWND window, const FormWindow& form) {
    // Takes the window's present size, not the form's, because FitControls or the creation event
    // may have changed it.
    RECT outer;
    GetWindowRect(window, &outer);
    const LONG width = outer.right - outer.left, height = outer.bottom - outer.top;
    RECT wanted = {form.left, form.top, form.left + width, form.top + height};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // In a work area from 0 to 1920, a window 400 wide recorded at 1800 moves to 1520. The max
    // comes last so that a window too large for the area keeps its top left corner in view: at
    // 2000 wide, min gives -80 and max gives 0.
    const LONG left = std::max(work.left, std::min<LONG>(form.left, work.right - width));
    const LONG top = std::max(work.top, std::min<LONG>(form.top, work.bottom - height));
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CreateLabel(HWND parent, const FormControl& c) {
    const DWORD style = WS_CHILD | (c.visible ? WS_VISIBLE : 0u);
    return CreateWindowExW(0, L"STATIC", L"", style, c.left, c.top, c.width, c.height, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

HWND CreateControl(HWND parent, const FormControl& c) {
    HWND control = c.kind == ControlKind::RollupMenu ? CreateRollupMenu(parent, c) : CreateLabel(parent, c);
    if (control != nullptr && c.disabled) EnableWindow(control, FALSE);
    return control;
}

void SetWindowIcons(LoadedWindow& loaded) {
    if (loaded.form->icon == nullptr) return;
    // WM_SETICON does not take the icons over, so the record owns them and must keep them while
    // the window uses them.
    loaded.big_icon = IconFromIcoFile(*loaded.form->icon, GetSystemMetrics(SM_CXICON));
    loaded.small_icon = IconFromIcoFile(*loaded.form->icon, GetSystemMetrics(SM_CXSMICON));
    SendMessageW(loaded.window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(loaded.big_icon.get()));
    SendMessageW(loaded.window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(loaded.small_icon.get()));
}

}  // namespace

void LoadWindow(const FormWindow& form) {
    RegisterFormWindowClass();
    // The record is made first because its address goes along as the creation parameter.
    // SetWindowIcons reads loaded.window, which is not set here, so it must be filled in while the
    // window is created.
    LoadedWindow& loaded = AddLoadedWindow(form);
    const std::wstring title = WideFromGbk(form.title);
    HWND window = CreateWindowExW(FormWindowExStyle, FormWindowClass, title.c_str(), FormWindowStyle, form.left, form.top, form.width,
                                  form.height, nullptr, nullptr, GetModuleHandleW(nullptr), &loaded);
    if (window == nullptr) {
        // Otherwise a form without a window would still be found, and AnyLoadedWindow would count
        // it.
        ForgetLoadedWindow(loaded);
        return;
    }
    FitControls(window, form);
    SetWindowIcons(loaded);
    // A control that could not be made is stored as null, which keeps each handle at the index of
    // its control in the form.
    for (int i = 0; i < form.control_count; ++i) loaded.controls.push_back(CreateControl(window, *form.controls[i]));
    // Runs once all the controls are in the list, so the handler can look them up.
    if (form.on_created != nullptr) form.on_created();
    // After the creation event, whose skin may have changed the frame.
    PlaceOnScreen(window, form);
    // Shown last, so the resizing and the move are not seen.
    if (form.visible) {
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
    }
}
