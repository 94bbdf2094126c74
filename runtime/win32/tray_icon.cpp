// A window's notification-area icon: set, updated in place, put back when
// the taskbar is re-created, removed with the window.
#include "runtime/win32/tray_icon.h"

#include <shellapi.h>

#include <cwchar>

#include "runtime/win32/gbk_text.h"
#include "runtime/win32/ico_file.h"

namespace {

// Each window has at most one icon; it is known to the shell by the window
// and this id.
constexpr UINT TrayIconId = 1;

// Operation types of the notification-area event, by the message the shell
// sends (NOTIFYICON_VERSION_4). A left click ends in NIN_SELECT, once per
// click; mouse moves and the button downs and ups are not reported.
struct TrayAction {
    UINT message;
    std::int32_t operation_type;
};
constexpr TrayAction TrayActions[] = {
    {NIN_SELECT, 1},
    {WM_CONTEXTMENU, 2},
    {WM_LBUTTONDBLCLK, 3},
};

NOTIFYICONDATAW IconData(const LoadedWindow& loaded, HICON icon) {
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof data;
    data.hWnd = loaded.window;
    data.uID = TrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
    data.uCallbackMessage = TrayCallbackMessage;
    data.hIcon = icon;
    wcsncpy(data.szTip, loaded.tray_tip.c_str(), ARRAYSIZE(data.szTip) - 1);
    return data;
}

// NIM_ADD fails when the shell still has the icon; NIM_MODIFY then fits.
bool AddIcon(NOTIFYICONDATAW& data) {
    if (!Shell_NotifyIconW(NIM_ADD, &data) && !Shell_NotifyIconW(NIM_MODIFY, &data)) return false;
    data.uVersion = NOTIFYICON_VERSION_4;
    Shell_NotifyIconW(NIM_SETVERSION, &data);
    return true;
}

// The shell may have lost the icon without telling us.
bool ModifyIcon(NOTIFYICONDATAW& data) {
    return Shell_NotifyIconW(NIM_MODIFY, &data) || AddIcon(data);
}

}  // namespace

bool SetTrayIcon(const FormWindow& window, const ResourceBlob& icon_file, GbkText tip) {
    LoadedWindow* loaded = FindLoadedWindow(window);
    if (loaded == nullptr || loaded->window == nullptr) return false;
    UniqueIcon icon = IconFromIcoFile(icon_file, GetSystemMetrics(SM_CXSMICON));
    if (!icon) return false;
    loaded->tray_tip = WideFromGbk(tip);
    NOTIFYICONDATAW data = IconData(*loaded, icon.get());
    const bool shown = loaded->tray_added ? ModifyIcon(data) : AddIcon(data);
    // The shell keeps its own copy, so the old handle can go. The new one is
    // kept even when no taskbar took it: TaskbarCreated will bring it there.
    loaded->tray_icon = std::move(icon);
    loaded->tray_added = shown;
    return shown;
}

void OnTrayMessage(LoadedWindow& loaded, WPARAM, LPARAM lp) {
    if (HIWORD(lp) != TrayIconId || loaded.form->on_tray_event == nullptr) return;
    for (const TrayAction& action : TrayActions) {
        if (action.message == LOWORD(lp)) {
            loaded.form->on_tray_event(action.operation_type);
            return;
        }
    }
}

UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

void OnTaskbarCreated(LoadedWindow& loaded) {
    if (!loaded.tray_icon) return;
    NOTIFYICONDATAW data = IconData(loaded, loaded.tray_icon.get());
    loaded.tray_added = AddIcon(data);
}

void RemoveTrayIcon(LoadedWindow& loaded) {
    if (loaded.tray_added) {
        NOTIFYICONDATAW data = IconData(loaded, nullptr);
        data.uFlags = 0;
        Shell_NotifyIconW(NIM_DELETE, &data);
    }
    loaded.tray_added = false;
    loaded.tray_icon.reset();
}
