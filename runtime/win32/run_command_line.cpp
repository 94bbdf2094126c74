// Starts a program from a command line without waiting for it.
#include <windows.h>

#include <string>

#include "runtime/runtime.h"
#include "runtime/win32/gbk_text.h"
#include "runtime/win32/handles.h"

namespace {

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring InDirectory(UINT (*directory)(LPWSTR, UINT), const std::wstring& name) {
    wchar_t buffer[MAX_PATH];
    const UINT n = directory(buffer, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return {};
    std::wstring path = std::wstring(buffer, n) + L"\\" + name;
    return IsFile(path) ? path : std::wstring();
}

UINT WindowsDirectory(LPWSTR buffer, UINT size) { return GetWindowsDirectoryW(buffer, size); }
UINT SystemDirectory(LPWSTR buffer, UINT size) { return GetSystemDirectoryW(buffer, size); }

// What to start, named in full wherever that can be decided, so that
// Windows searches nothing. Left to Windows, an unquoted "C:\a b\c.exe"
// first tries "C:\a.exe": a file planted there would run instead.
struct Program {
    enum { AsTheLineSays, Exactly, None } how;
    std::wstring path;
};

Program ProgramToStart(const std::wstring& line) {
    // The whole line names a file: that file, blanks and all.
    if (IsFile(line)) return {Program::Exactly, line};
    // A quoted program name is not ambiguous.
    if (line.empty() || line.front() == L'"') return {Program::AsTheLineSays, {}};
    const std::wstring first = line.substr(0, line.find(L' '));
    if (first.find_first_of(L"\\/:") != std::wstring::npos) {
        // A path without blanks, then arguments; any other cut of a missing
        // path is a guess that a planted file could answer.
        return IsFile(first) ? Program{Program::Exactly, first} : Program{Program::None, {}};
    }
    // A bare program name ("explorer.exe J:\x"): from the system
    // directories, never from the current one.
    std::wstring found = InDirectory(SystemDirectory, first);
    if (found.empty()) found = InDirectory(WindowsDirectory, first);
    return found.empty() ? Program{Program::AsTheLineSays, {}} : Program{Program::Exactly, found};
}

}  // namespace

bool RunCommandLine(GbkText command_line, bool wait, int show_mode) {
    std::wstring line = WideFromGbk(command_line);
    const Program program = ProgramToStart(line);
    if (program.how == Program::None) return false;
    if (program.how == Program::Exactly && program.path == line) line = L"\"" + line + L"\"";

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (show_mode != DefaultShowMode) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(show_mode);
    }
    PROCESS_INFORMATION started = {};
    const wchar_t* application = program.how == Program::Exactly ? program.path.c_str() : nullptr;
    if (!CreateProcessW(application, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return false;
    }
    UniqueHandle process(started.hProcess), thread(started.hThread);
    if (wait) WaitForSingleObject(process.get(), INFINITE);
    return true;
}
