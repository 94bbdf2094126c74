#include "tests/wine/tray/tray_launcher.h"

bool WaitUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        Sleep(10);
    }
    return condition();
}

int VisibleTopLevelWindowCount(DWORD process_id) {
    return static_cast<int>(TopLevelWindows(process_id, true).size());
}

LauncherProcess::LauncherProcess() : launcher_(StartLauncherIn(L"tray")) {}

LauncherProcess::~LauncherProcess() {
    if (launcher_.process.process == nullptr) return;
    CloseAndWait(launcher_.process, launcher_.window, 10000);
    Kill(launcher_.process);  // ends it if it is still there, and lets go of it
}

bool LauncherProcess::Answers() const {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(launcher_.window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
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
