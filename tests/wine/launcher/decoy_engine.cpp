// A stray "SkinH_EL.dll": when loaded it leaves the file "decoy-loaded"
// beside itself, so a test can tell it was picked up.
#include <windows.h>

#include <string>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t path[MAX_PATH];
        const DWORD n = GetModuleFileNameW(self, path, MAX_PATH);
        std::wstring mark(path, n);
        mark = mark.substr(0, mark.find_last_of(L'\\')) + L"\\decoy-loaded";
        CloseHandle(CreateFileW(mark.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    return TRUE;
}

extern "C" __declspec(dllexport) int __stdcall SkinH_AttachRes(const void*, int, const char*, int, int, int) {
    return 0;
}
extern "C" __declspec(dllexport) int __stdcall SkinH_SetAero(int) { return 0; }
