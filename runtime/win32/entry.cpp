// The Windows entry point hands over to the program's own entry.
#include <windows.h>

#include "runtime/runtime.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ProgramMain();
    return 0;
}
