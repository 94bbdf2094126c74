// Stands in for a program the launcher starts: appends its own full path,
// as UTF-8, as one line to the file named by LAUNCH_LOG, then ends.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::wstring self(32768, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    wchar_t log[MAX_PATH] = {};
    if (self.empty() || GetEnvironmentVariableW(L"LAUNCH_LOG", log, MAX_PATH) == 0) return 1;

    self += L'\n';
    std::string line(self.size() * 3, '\0');
    line.resize(WideCharToMultiByte(CP_UTF8, 0, self.data(), static_cast<int>(self.size()), line.data(),
                                    static_cast<int>(line.size()), nullptr, nullptr));
    // Appending in one write keeps lines whole when two copies run at once.
    HANDLE file = CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == line.size() ? 0 : 1;
}
