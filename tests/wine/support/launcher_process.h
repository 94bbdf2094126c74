// Starting the real launcher.exe in the test session's desktop and finding
// its window, as a user would see it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A directory of its own under the session's temp folder, empty.
std::wstring FreshDirectory(const std::wstring& name);
// A Windows path for a path of the build tree (Wine maps / to Z:).
std::wstring WindowsPath(std::wstring unix_path);
// The launcher.exe the build made.
std::wstring BuiltLauncher();
bool CopyInto(const std::wstring& file, const std::wstring& directory, std::wstring* copied = nullptr);

struct StartedProcess {
    HANDLE process = nullptr;
    DWORD id = 0;
};

// Starts `exe` with `current_directory` (the exe's own when empty).
StartedProcess Start(const std::wstring& exe, const std::wstring& current_directory = L"");
// Waits for a visible top-level window of the process; nullptr on time-out.
HWND WaitForWindow(DWORD process_id, int timeout_ms = 15000);
std::vector<HWND> TopLevelWindows(DWORD process_id, bool visible_only);
// Closes the window as a user would and waits for the process; its exit code,
// or -1 if it did not end.
long CloseAndWait(const StartedProcess& p, HWND window, int timeout_ms = 15000);
void Kill(StartedProcess& p);

// A launcher copy started in a fresh directory of its own.
struct RunningLauncher {
    std::wstring directory, exe;
    StartedProcess process;
    HWND window = nullptr;
};
RunningLauncher StartLauncherIn(const std::wstring& name);

// Files in a directory, names only.
std::vector<std::wstring> FilesIn(const std::wstring& directory);
std::vector<unsigned char> ReadWholeFile(const std::wstring& path);
