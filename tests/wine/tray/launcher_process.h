// The real launcher.exe, started fresh for a test and closed after it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// A Windows path for a path of the build tree (Wine maps / to Z:).
std::wstring WindowsPath(const char* unix_path);

// Polls until the condition holds, for at most ten seconds.
bool WaitUntil(const std::function<bool()>& condition);

// The shown top-level windows of a process: a message box would be one.
int VisibleTopLevelWindowCount(DWORD process_id);

class LauncherProcess {
public:
    LauncherProcess();  // starts it and waits for its window
    ~LauncherProcess();  // closes the window, ends the process
    LauncherProcess(const LauncherProcess&) = delete;
    LauncherProcess& operator=(const LauncherProcess&) = delete;

    HWND window() const { return window_; }
    HANDLE process() const { return process_.hProcess; }
    DWORD id() const { return process_.dwProcessId; }
    bool Visible() const { return IsWindowVisible(window_) != FALSE; }
    // The launcher answers a sent message.
    bool Answers() const;
    // Gives the launcher time to handle what was posted to it before.
    void PassPostedMessages() const;

private:
    PROCESS_INFORMATION process_ = {};
    HWND window_ = nullptr;
};
