// The program's entry: start routine, window, message loop, end.
#include "app/main_window.h"

namespace {

void StartHook() {}

std::int32_t StartRoutine() {
    StartHook();
    return 0;
}

}  // namespace

void ProgramMain() {
    StartRoutine();
    LoadWindow(MainWindow);
    RunMessageLoop(0);
    EndProgram(0);
}
