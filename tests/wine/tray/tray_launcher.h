// The real launcher.exe for the hotkey and tray tests: started fresh for a
// test, closed after it.
#pragma once

#include <windows.h>

#include <functional>

#include "support/launcher_process.h"

// Polls until the condition holds, for at most ten seconds.
bool WaitUntil(const std::function<bool()>& condition);

// The shown top-level windows of a process: a message box would be one.
int VisibleTopLevelWindowCount(DWORD process_id);

class LauncherProcess {
public:
    LauncherProcess();   // starts a copy and waits for its window
    ~LauncherProcess();  // closes the window, ends the process
    LauncherProcess(const LauncherProcess&) = delete;
    LauncherProcess& operator=(const LauncherProcess&) = delete;

    HWND window() const { return launcher_.window; }
    HANDLE process() const { return launcher_.process.process; }
    DWORD id() const { return launcher_.process.id; }
    bool Visible() const { return IsWindowVisible(launcher_.window) != FALSE; }
    // The launcher answers a sent message.
    bool Answers() const;
    // Gives the launcher time to handle what was posted to it before.
    void PassPostedMessages() const;

private:
    RunningLauncher launcher_;
};
