// Starting and ending the launcher under test, and waiting on it.
#include "tests/wine/tray/launcher_process.h"


namespace {

constexpr wchar_t LauncherTitle[] = L"墨川专用个人工具";

struct WindowSearch {
    DWORD process_id;
    HWND found;
    int count;
};

BOOL CALLBACK CountWindow(HWND window, LPARAM lp) {
    auto* search = reinterpret_cast<WindowSearch*>(lp);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->process_id) return TRUE;
    if (IsWindowVisible(window)) ++search->count;
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    if (wcscmp(title, LauncherTitle) == 0) search->found = window;
    return TRUE;
}

WindowSearch SearchWindows(DWORD process_id) {
    WindowSearch search = {process_id, nullptr, 0};
    EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&search));
    return search;
}

}  // namespace

std::wstring WindowsPath(const char* unix_path) {
    std::wstring path = L"Z:";
    for (const char* c = unix_path; *c != '\0'; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return path;
}

bool WaitUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        Sleep(10);
    }
    return condition();
}

int VisibleTopLevelWindowCount(DWORD process_id) { return SearchWindows(process_id).count; }

LauncherProcess::LauncherProcess() {
    const std::wstring exe = WindowsPath(LAUNCHER_EXE);
    std::wstring command = L"\"" + exe + L"\"";
    const std::wstring directory = exe.substr(0, exe.find_last_of(L'\\'));
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, directory.c_str(),
                        &startup, &process_)) {
        return;
    }
    WaitUntil([&] {
        window_ = SearchWindows(process_.dwProcessId).found;
        return window_ != nullptr && IsWindowVisible(window_);
    });
}

LauncherProcess::~LauncherProcess() {
    if (process_.hProcess == nullptr) return;
    if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool LauncherProcess::Answers() const {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
}

// No marker message reads back under Wine here (WM_SETHOTKEY is missing,
// the window's WM_GETICON and the labels' WM_GETFONT give 0), so this lets
// the launcher run a while, then makes sure it answers. Hotkey and tray
// messages take a few milliseconds each; the pause is far longer.
void LauncherProcess::PassPostedMessages() const {
    for (int i = 0; i < 3; ++i) {
        Sleep(100);
        Answers();
    }
}
