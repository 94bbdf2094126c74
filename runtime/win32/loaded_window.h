// A window built from its form description, and what the runtime keeps
// for it. Found from its handle through GWLP_USERDATA, or from its form.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "runtime/win32/handles.h"

struct LoadedWindow {
    const FormWindow* form = nullptr;
    HWND window = nullptr;
    std::vector<HWND> controls;  // in the form's order
    UniqueIcon big_icon, small_icon;

    // Notification area (tray_icon.cpp).
    UniqueIcon tray_icon;
    std::wstring tray_tip;
    bool tray_added = false;

    // Hotkey (hotkey.cpp).
    HWND hotkey_label = nullptr;
    UINT hotkey_key = 0;
    bool hotkey_key_down = false;
    unsigned hotkey_presses = 0, hotkey_taken = 0;
};

LoadedWindow* FindLoadedWindow(const FormWindow& form);
LoadedWindow* LoadedWindowFromHandle(HWND window);
HWND ControlHandle(const LoadedWindow& loaded, const FormControl& control);

LoadedWindow& AddLoadedWindow(const FormWindow& form);
void ForgetLoadedWindow(const LoadedWindow& loaded);
bool AnyLoadedWindow();
