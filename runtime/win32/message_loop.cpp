// The message loop, and the end of the program.
#include <windows.h>

#include "runtime/runtime.h"

int RunMessageLoop(int value) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return value;
}

void EndProgram(int exit_status) {
    ExitProcess(static_cast<UINT>(exit_status));
}
