// The window procedure's side of SetTrayIcon.
#pragma once

#include <windows.h>

#include "runtime/win32/loaded_window.h"

// The message the notification area sends for actions on the icon.
constexpr UINT TrayCallbackMessage = WM_APP + 1;

void OnTrayMessage(LoadedWindow& loaded, WPARAM wp, LPARAM lp);
// The registered "TaskbarCreated" message: the taskbar was re-created.
UINT TaskbarCreatedMessage();
void OnTaskbarCreated(LoadedWindow& loaded);
// Called when the window is destroyed.
void RemoveTrayIcon(LoadedWindow& loaded);
