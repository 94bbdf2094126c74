// How long Alt+S takes to hide the launcher and to bring it back painted,
// against a bare window doing the same toggle in the same run; and what CPU
// the launcher uses while idle.
//   hotkey_bench <launcher.exe> <bare_toggle.exe>   (Windows paths)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Drives each program from outside: starts it, finds its visible window, sends Alt+S keystrokes
// and polls until the window has changed. The bare program is measured and stopped before the
// launcher starts, because both use the same hotkey and the same spot on the screen. Each round
// begins with the window shown, hides it and shows it again, which leaves it ready for the next
// round. Medians of the rounds are compared as ratios.
constexpr int Runs = 21;
// For the bare window, placed at 1146, 323, this is 64 pixels in and 237 down, clear of its frame
// and caption.
constexpr POINT ClientProbe = {1210, 560};  // inside both windows' client areas

// Start fills in the handles and Stop closes them.
struct Program {
    PROCESS_INFORMATION process = {};
    HWND window = nullptr;
};

double Now() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct Search {
    DWORD id;
    HWND found;
};

// Returning FALSE ends the enumeration at the first visible top-level window of the process;
// hidden ones are passed over.
BOOL CALLBACK FindShown(HWND window, LPARAM lp) {
    auto* search = reinterpret_cast<Search*>(lp);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->id || !IsWindowVisible(window)) return TRUE;
    search->found = window;
    return FALSE;
}

bool Start(const wchar_t* exe, Program& program) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    // CreateProcessW may write to its command line, so it gets a writable copy, terminator
    // included.
    std::vector<wchar_t> command(exe, exe + wcslen(exe) + 1);
    if (!CreateProcessW(exe, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &program.process))
        return false;
    // At most 1000 tries 10 ms apart, so about ten seconds or a little more.
    for (int i = 0; i < 1000 && program.window == nullptr; ++i) {
        Search search = {program.process.dwProcessId, nullptr};
        EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
        program.window = search.found;
        Sleep(10);
    }
    Sleep(1000);  // let it finish starting
    return program.window != nullptr;
}

void Stop(Program& program) {
    PostMessageW(program.window, WM_CLOSE, 0, 0);
    // The wait also frees the hotkey for the next program; a process still running after ten
    // seconds is ended by force.
    if (WaitForSingleObject(program.process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(program.process.hProcess, 1);
    CloseHandle(program.process.hThread);
    CloseHandle(program.process.hProcess);
}

// Alt down, S down, S up, Alt up: entries 2 and 3 are the releases. A registered hotkey is
// system-wide, so a hidden window still receives it.
void PressAltS() {
    INPUT keys[4] = {};
    const WORD order[4] = {VK_MENU, 'S', 'S', VK_MENU};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = order[i];
        keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
        SendInput(1, &keys[i], sizeof keys[i]);
    }
}

COLORREF ScreenPixel(POINT at) {
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// Polls without sleeping, so that a sleep's granularity does not blur the timing. After ten
// seconds it gives up and returns false.
template <typename Condition>
bool Spin(Condition condition) {
    const double end = Now() + 10000;
    while (!condition()) {
        if (Now() > end) return false;
    }
    return true;
}

// Sorts its own copy. With 21 values it takes index 10, the true middle.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Toggle {
    double hide, show;
};

// Shown counts once the window is visible and its client area no longer
// shows what was behind it.
bool MeasureToggles(Program& program, Toggle& median) {
    std::vector<double> hides, shows;
    for (int i = 0; i < Runs; ++i) {
        double start = Now();
        PressAltS();
        // Hiding is timed to the loss of the visible state, not to the repainting of what lay
        // behind.
        if (!Spin([&] { return !IsWindowVisible(program.window); })) return false;
        hides.push_back(Now() - start);
        // Gives the screen time to redraw what was behind the window before its colour is sampled.
        Sleep(200);
        const COLORREF behind = ScreenPixel(ClientProbe);
        start = Now();
        PressAltS();
        // The pixel is read only once the window is visible. The test relies on the window's
        // colour at that point differing from the one behind it.
        if (!Spin([&] { return IsWindowVisible(program.window) && ScreenPixel(ClientProbe) != behind; })) return false;
        shows.push_back(Now() - start);
        Sleep(200);
    }
    median = {Median(hides), Median(shows)};
    return true;
}

double CpuMilliseconds(HANDLE process) {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(process, &created, &ended, &kernel, &user);
    // FILETIME counts units of 100 ns, so 10000 of them make a millisecond: 156250 becomes 15.625
    // ms.
    auto ms = [](FILETIME t) { return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0; };
    return ms(kernel) + ms(user);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hotkey_bench <launcher.exe> <bare_toggle.exe>\n");
        return 2;
    }
    Toggle bare{}, launcher{};
    Program program;
    if (!Start(argv[2], program) || !MeasureToggles(program, bare)) return 1;
    Stop(program);

    // Start searches only while window is null, so the old handle must be cleared or the
    // launcher's window would not be looked for.
    program = {};
    if (!Start(argv[1], program) || !MeasureToggles(program, launcher)) return 1;
    // Taking the difference leaves start-up and the toggles out of the idle figure.
    const double cpu_before = CpuMilliseconds(program.process.hProcess);
    Sleep(10000);
    const double idle_cpu = CpuMilliseconds(program.process.hProcess) - cpu_before;
    Stop(program);

    std::printf("hide: launcher %.2f ms, bare %.2f ms, ratio %.2f\n", launcher.hide, bare.hide, launcher.hide / bare.hide);
    std::printf("show+paint: launcher %.2f ms, bare %.2f ms, ratio %.2f\n", launcher.show, bare.show,
                launcher.show / bare.show);
    std::printf("launcher idle CPU over 10 s: %.1f ms\n", idle_cpu);
    return 0;
}
