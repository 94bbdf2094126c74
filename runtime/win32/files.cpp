// The executable's directory and the whole-file operations.
#include <windows.h>

#include <string>

#include "runtime/runtime.h"
#include "runtime/win32/gbk_text.h"
#include "runtime/win32/handles.h"

namespace {

std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) return path.substr(0, n);
        path.resize(path.size() * 2);
    }
}

std::wstring DirectoryOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// A directory whose name has characters outside GBK is given in its short
// form, which still names it.
std::wstring GbkNameable(const std::wstring& directory) {
    if (FitsGbk(directory.c_str())) return directory;
    std::wstring brief(MAX_PATH, L'\0');
    const DWORD n = GetShortPathNameW(directory.c_str(), brief.data(), static_cast<DWORD>(brief.size()));
    return n > 0 && n < brief.size() ? brief.substr(0, n) : directory;
}

bool WriteAll(HANDLE file, const ResourceBlob& bytes) {
    std::uint32_t done = 0;
    while (done < bytes.length) {
        DWORD wrote = 0;
        if (!WriteFile(file, bytes.bytes + done, bytes.length - done, &wrote, nullptr) || wrote == 0) return false;
        done += wrote;
    }
    return FlushFileBuffers(file) != 0;
}

}  // namespace

std::string GetRunDirectory() {
    return GbkFromWide(GbkNameable(DirectoryOf(ExecutablePath())).c_str());
}

bool FileExists(GbkText path) {
    const DWORD attributes = GetFileAttributesW(WideFromGbk(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Whole or not at all: the bytes go to a temporary file beside the target,
// which is moved into place only once it is complete.
bool WriteBytesToFile(GbkText path, const ResourceBlob& bytes) {
    const std::wstring target = WideFromGbk(path);
    const std::wstring directory = DirectoryOf(target);
    wchar_t temporary[MAX_PATH];
    if (directory.empty() || GetTempFileNameW(directory.c_str(), L"new", 0, temporary) == 0) return false;
    bool written;
    {
        UniqueFile file(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        written = file && WriteAll(file.get(), bytes);
    }
    if (written && MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    DeleteFileW(temporary);
    return false;
}

bool ChangeFileAttributes(GbkText path, int attributes) {
    return SetFileAttributesW(WideFromGbk(path).c_str(), static_cast<DWORD>(attributes)) != 0;
}
