// The window procedure's side of RegisterLabelHotkey.
#pragma once

#include <windows.h>

#include "runtime/win32/loaded_window.h"

// WM_HOTKEY on the loaded window: raises the label's feedback event once
// per press of the keys, however long they are held.
void OnHotkeyMessage(LoadedWindow& loaded, WPARAM id, LPARAM keys);
