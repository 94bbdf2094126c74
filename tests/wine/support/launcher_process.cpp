/*
 * Runs a private copy of the launcher and watches it from outside, finding its windows by process
 * id. StartLauncherIn chains the steps: make a directory, copy the exe in, start it, then poll the
 * desktop until a window of that process shows. The process handle stays with the caller:
 * CloseAndWait leaves it open even after the process has ended, and Kill is what closes it.
 */
#include "support/launcher_process.h"

#include <algorithm>

namespace {

struct Search {
    DWORD process_id;
    bool visible_only;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM lp) {
    auto& search = *reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == search.process_id && (!search.visible_only || IsWindowVisible(window))) {
        // Only windows a user sees: not the IME's or message-only ones.
        wchar_t cls[64] = {};
        GetClassNameW(window, cls, 64);
        if (std::wstring(cls) != L"IME" && std::wstring(cls) != L"Default IME") search.found.push_back(window);
    }
    return TRUE;
}

}  // namespace

std::wstring FreshDirectory(const std::wstring& name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring dir = std::wstring(temp) + L"launcher-tests\\" + name + L"-" +
                             std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount());
    // CreateDirectoryW makes one level at a time, so the parent comes first; when it already
    // exists the call fails harmlessly.
    CreateDirectoryW((std::wstring(temp) + L"launcher-tests").c_str(), nullptr);
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

// Expects an absolute path: /build/launcher.exe becomes Z:\build\launcher.exe.
std::wstring WindowsPath(std::wstring unix_path) {
    std::replace(unix_path.begin(), unix_path.end(), L'/', L'\\');
    return L"Z:" + unix_path;
}

std::wstring BuiltLauncher() { return WindowsPath(BUILT_LAUNCHER_EXE); }

bool CopyInto(const std::wstring& file, const std::wstring& directory, std::wstring* copied) {
    const std::wstring name = file.substr(file.find_last_of(L'\\') + 1);
    const std::wstring target = directory + L"\\" + name;
    // Set before the copy is tried, so the path is filled in even when the result is false.
    if (copied != nullptr) *copied = target;
    return CopyFileW(file.c_str(), target.c_str(), FALSE) != 0;
}

StartedProcess Start(const std::wstring& exe, const std::wstring& current_directory) {
    // Quoted so that a space in the path does not split it, and held in a writable string because
    // CreateProcessW may change its command line.
    std::wstring line = L"\"" + exe + L"\"";
    const std::wstring cwd =
        current_directory.empty() ? exe.substr(0, exe.find_last_of(L'\\')) : current_directory;
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, cwd.c_str(), &si, &pi)) {
        return {};
    }
    CloseHandle(pi.hThread);
    return {pi.hProcess, pi.dwProcessId};
}

std::vector<HWND> TopLevelWindows(DWORD process_id, bool visible_only) {
    Search search{process_id, visible_only, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindow(DWORD process_id, int timeout_ms) {
    // Time is counted in sleeps of 20 ms, so 15000 allows up to 750 looks, and a timeout of 0 does
    // not look at all.
    for (int waited = 0; waited < timeout_ms; waited += 20) {
        const auto windows = TopLevelWindows(process_id, true);
        if (!windows.empty()) return windows.front();
        Sleep(20);
    }
    return nullptr;
}

long CloseAndWait(const StartedProcess& p, HWND window, int timeout_ms) {
    // Posted rather than sent, so a launcher that does not answer runs into the timeout below
    // instead of blocking here.
    if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(p.process, static_cast<DWORD>(timeout_ms)) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(p.process, &code);
    return static_cast<long>(code);
}

void Kill(StartedProcess& p) {
    if (p.process == nullptr) return;
    TerminateProcess(p.process, 1);
    // TerminateProcess returns before the process is gone, so its end is awaited before the handle
    // is dropped.
    WaitForSingleObject(p.process, 5000);
    CloseHandle(p.process);
    p.process = nullptr;
}

RunningLauncher StartLauncherIn(const std::wstring& name) {
    RunningLauncher l;
    l.directory = FreshDirectory(name);
    CopyInto(BuiltLauncher(), l.directory, &l.exe);
    l.process = Start(l.exe);
    l.window = WaitForWindow(l.process.id);
    return l;
}

std::vector<std::wstring> FilesIn(const std::wstring& directory) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((directory + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring n = data.cFileName;
        if (n != L"." && n != L"..") names.push_back(n);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    // The find order depends on the file system; sorting gives the tests a fixed one.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<unsigned char> ReadWholeFile(const std::wstring& path) {
    std::vector<unsigned char> bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    LARGE_INTEGER size;
    GetFileSizeEx(file, &size);
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!bytes.empty()) ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    // Trims to what was really read; a failed read, like a missing file, gives an empty vector.
    bytes.resize(read);
    CloseHandle(file);
    return bytes;
}
