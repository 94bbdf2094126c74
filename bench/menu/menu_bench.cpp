// What a pick costs from the mouse-up on an item to the return of
// RunCommandLine, against CreateProcessW of the same program; and what a
// group's opening costs to repaint, against a bare window of the menu's size
// repainting. The menu is the launcher's own (its settings and pictures),
// in a window of this program; medians of interleaved runs.
//   menu_bench.exe QUICK_STUB_EXE   (a Windows path)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "runtime/win32/gbk_text.h"
#include "runtime/win32/rollup_menu.h"
#include "runtime/win32/rollup_menu_layout.h"

namespace {

constexpr int Runs = 41;
constexpr double FrameMs = 1000.0 / 60;

double Now() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void Pump() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
}

// A pick here starts the stub the way the launcher starts its entries.
std::string StubLine;  // GBK, as the launch table holds its lines
double PickReturned = 0;

void OnBenchPick(std::int32_t, std::int32_t) {
    RunCommandLine(StubLine.c_str(), false);
    PickReturned = Now();
}

FormControl BenchMenu = 卷帘式菜单1;

HWND MakeHost(const wchar_t* cls, int left) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = cls;
    RegisterClassW(&wc);
    return CreateWindowExW(0, cls, cls, WS_POPUP | WS_VISIBLE, left, 100, BenchMenu.width, BenchMenu.height, nullptr,
                           nullptr, wc.hInstance, nullptr);
}

// The stub under a name like the launch table's: GBK characters and blanks.
std::wstring PlaceStub(const wchar_t* stub) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"menu-bench";
    const std::wstring inner = folder + L"\\屏幕录像专家 共享版 V2012";
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW(inner.c_str(), nullptr);
    const std::wstring path = inner + L"\\屏录专家.exe";
    return CopyFileW(stub, path.c_str(), FALSE) ? path : std::wstring();
}

double StartDirectly(const std::wstring& program) {
    std::wstring line = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    const double start = Now();
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return -1;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return Now() - start;
}

double RunDirectly() {
    const double start = Now();
    return RunCommandLine(StubLine.c_str(), false) ? Now() - start : -1;
}

double PickItem(HWND menu) {
    const LPARAM first_item = MAKELPARAM(BenchMenu.width / 2, 20 + 15);  // group 0 is open
    SendMessageW(menu, WM_LBUTTONDOWN, MK_LBUTTON, first_item);
    PickReturned = 0;
    const double start = Now();
    SendMessageW(menu, WM_LBUTTONUP, 0, first_item);
    return PickReturned > 0 ? PickReturned - start : -1;
}

double OpenGroup(HWND menu, const MenuShape& shape, int open, int group) {
    const LPARAM header = MAKELPARAM(BenchMenu.width / 2, HeaderTop(shape, open, group) + shape.header_height / 2);
    SendMessageW(menu, WM_LBUTTONDOWN, MK_LBUTTON, header);
    UpdateWindow(menu);
    const double start = Now();
    SendMessageW(menu, WM_LBUTTONUP, 0, header);
    UpdateWindow(menu);
    GdiFlush();
    return Now() - start;
}

double RepaintBare(HWND bare) {
    const double start = Now();
    InvalidateRect(bare, nullptr, TRUE);
    UpdateWindow(bare);
    GdiFlush();
    return Now() - start;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: menu_bench QUICK_STUB_EXE\n");
        return 2;
    }
    const std::wstring program = PlaceStub(argv[1]);
    if (program.empty()) return 1;
    StubLine = GbkFromWide(program.c_str());

    BenchMenu.on_item = OnBenchPick;
    HWND host = MakeHost(L"MenuBenchHost", 100);
    HWND menu = CreateRollupMenu(host, BenchMenu);
    HWND bare = MakeHost(L"MenuBenchBare", 300);
    if (menu == nullptr || bare == nullptr) return 1;
    UpdateWindow(host);
    Pump();

    // The run command alone tells the menu's share from RunCommandLine's.
    std::vector<double> picks, runs, direct;
    for (int i = 0; i < Runs; ++i) {
        for (auto [measure, into] : {std::pair{+[](HWND m) { return PickItem(m); }, &picks},
                                     std::pair{+[](HWND) { return RunDirectly(); }, &runs}}) {
            into->push_back(measure(menu));
            Sleep(30);  // the stub ends before the next start
        }
        direct.push_back(StartDirectly(program));
        Sleep(30);
        Pump();
    }
    for (const auto* times : {&picks, &runs, &direct}) {
        if (*std::min_element(times->begin(), times->end()) < 0) return 1;
    }

    const MenuShape shape = {20, 30, BenchMenu.height, {2, 6, 2, 10, 4, 11}};
    std::vector<double> opens, bares;
    int open = 0;
    for (int i = 0; i < Runs; ++i) {
        const int group = (open + 1 + i % 2) % 6;  // another group every time, near and far
        opens.push_back(OpenGroup(menu, shape, open, group));
        open = group;
        bares.push_back(RepaintBare(bare));
        Pump();
    }

    const double pick = Median(picks), run = Median(runs), start = Median(direct);
    const double repaint = Median(opens), bare_repaint = Median(bares);
    std::printf("pick to RunCommandLine's return: %.3f ms, CreateProcessW alone %.3f ms, ratio %.3f (goal < 1.10)\n",
                pick, start, pick / start);
    std::printf("  RunCommandLine called alone: %.3f ms, ratio %.3f\n", run, run / start);
    std::printf("group open + repaint: %.3f ms, bare %dx%d repaint %.3f ms, ratio %.2f; %.1f%% of a %.1f ms frame\n",
                repaint, BenchMenu.width, BenchMenu.height, bare_repaint, repaint / bare_repaint,
                100 * repaint / FrameMs, FrameMs);
    DestroyWindow(host);
    DestroyWindow(bare);
    return 0;
}
