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

// The program to start, named in full so that Windows searches nothing:
// - a line that as a whole names a file is that file, blanks and all (left
//   to Windows, "C:\a b\c.exe" would first try "C:\a.exe");
// - a bare program name in front ("explorer.exe J:\x") is looked for in the
//   system directories, never in the current one.
// Empty when neither applies; the line then goes to Windows as it stands.
std::wstring ProgramToStart(const std::wstring& line) {
    if (IsFile(line)) return line;
    const std::wstring first = line.substr(0, line.find(L' '));
    if (first.empty() || first.find_first_of(L"\\/:\"") != std::wstring::npos) return {};
    std::wstring found = InDirectory(SystemDirectory, first);
    return found.empty() ? InDirectory(WindowsDirectory, first) : found;
}

}  // namespace

bool RunCommandLine(GbkText command_line, bool wait, int show_mode) {
    std::wstring line = WideFromGbk(command_line);
    const std::wstring program = ProgramToStart(line);
    if (!program.empty() && program == line) line = L"\"" + line + L"\"";

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (show_mode != DefaultShowMode) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(show_mode);
    }
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(program.empty() ? nullptr : program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started)) {
        return false;
    }
    UniqueHandle process(started.hProcess), thread(started.hThread);
    if (wait) WaitForSingleObject(process.get(), INFINITE);
    return true;
}
