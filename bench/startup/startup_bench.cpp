// Start-up: from process creation to the window being visible and painted
// (the process idle after its first paint), median of several runs, for the
// launcher and for a bare window, measured alternately in the same session;
// then the private memory of each after start-up, and the cost of attaching
// skin 7 alone.
//   startup_bench.exe LAUNCHER BARE ENGINE_DLL SKIN_FILE [RUNS]
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double Now() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

struct Found {
    DWORD pid;
    HWND window;
};

BOOL CALLBACK FindVisible(HWND w, LPARAM lp) {
    auto& f = *reinterpret_cast<Found*>(lp);
    DWORD p = 0;
    GetWindowThreadProcessId(w, &p);
    if (p == f.pid && IsWindowVisible(w)) {
        f.window = w;
        return FALSE;
    }
    return TRUE;
}

HWND VisibleWindowOf(DWORD pid) {
    Found f{pid, nullptr};
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&f));
    return f.window;
}

struct Run {
    double ms;
    SIZE_T private_bytes;
};

Run StartOnce(const std::wstring& exe, const std::wstring& directory) {
    std::wstring line = L"\"" + exe + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    const double t0 = Now();
    if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, directory.c_str(), &si, &pi)) {
        return {-1, 0};
    }
    HWND w = nullptr;
    while ((w = VisibleWindowOf(pi.dwProcessId)) == nullptr) Sleep(0);
    WaitForInputIdle(pi.hProcess, 10000);
    RedrawWindow(w, nullptr, nullptr, RDW_UPDATENOW);
    const double t1 = Now();
    Sleep(200);
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(pi.hProcess, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    PostMessageW(w, WM_CLOSE, 0, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // Wine leaves PrivateUsage at 0; the page-file figure is the private commit.
    return {t1 - t0, memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::wstring DirectoryOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

std::vector<unsigned char> ReadFileBytes(const std::wstring& path) {
    std::vector<unsigned char> bytes;
    HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return bytes;
    bytes.resize(GetFileSize(f, nullptr));
    DWORD read = 0;
    ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(f);
    return bytes;
}

// Attaching skin 7 alone, in this process, to a window of the launcher's size.
double AttachCost(const std::wstring& engine, const std::wstring& skin_file, int runs) {
    HMODULE dll = LoadLibraryW(engine.c_str());
    if (dll == nullptr) return -1;
    using Attach = int(WINAPI*)(const unsigned char*, int, const char*, int, int, int);
    auto attach = reinterpret_cast<Attach>(reinterpret_cast<void*>(GetProcAddress(dll, "SkinH_AttachRes")));
    if (attach == nullptr) return -1;
    const auto skin = ReadFileBytes(skin_file);
    HWND w = CreateWindowExW(0, L"STATIC", L"bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 134, 458, nullptr,
                             nullptr, nullptr, nullptr);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double t0 = Now();
        attach(skin.data(), static_cast<int>(skin.size()), "", 0, 0, 0);
        times.push_back(Now() - t0);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    DestroyWindow(w);
    return Median(times);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 5) {
        fwprintf(stderr, L"usage: startup_bench LAUNCHER BARE ENGINE_DLL SKIN_FILE [RUNS]\n");
        return 2;
    }
    const std::wstring launcher = argv[1], bare = argv[2];
    const int runs = argc > 5 ? _wtoi(argv[5]) : 9;
    std::vector<double> launcher_ms, bare_ms;
    SIZE_T launcher_memory = 0, bare_memory = 0;
    // The launcher writes its engine only where none is: without this, an
    // engine left by an earlier build would be the one measured.
    DeleteFileW((DirectoryOf(launcher) + L"\\SkinH_EL.dll").c_str());
    StartOnce(bare, DirectoryOf(bare));  // warm the file cache for both
    StartOnce(launcher, DirectoryOf(launcher));
    for (int i = 0; i < runs; ++i) {
        const Run b = StartOnce(bare, DirectoryOf(bare));
        const Run l = StartOnce(launcher, DirectoryOf(launcher));
        bare_ms.push_back(b.ms);
        launcher_ms.push_back(l.ms);
        bare_memory = b.private_bytes;
        launcher_memory = l.private_bytes;
    }
    const double lm = Median(launcher_ms), bm = Median(bare_ms);
    const double attach = AttachCost(argv[3], argv[4], runs);
    printf("start-up to a painted window, median of %d runs:\n", runs);
    printf("  launcher %.1f ms, bare window %.1f ms: ratio %.2f (goal: at most 1.3; 1.5 with the skin)\n", lm, bm,
           lm / bm);
    printf("private memory after start-up:\n");
    printf("  launcher %lu KiB, bare window %lu KiB: ratio %.2f (goal: at most 1.5)\n", static_cast<unsigned long>(launcher_memory / 1024),
           static_cast<unsigned long>(bare_memory / 1024), bare_memory ? static_cast<double>(launcher_memory) / bare_memory : 0.0);
    printf("SkinH_AttachRes with skin 7 alone: %.2f ms, %.2f of the bare window's start-up (goal: under 20 ms)\n",
           attach, attach / bm);
    return 0;
}
