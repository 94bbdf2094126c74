// Keeps the test session's Wine desktop alive: the desktop ends with its
// last program. It waits until the session is stopped.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    GetDesktopWindow();  // brings the desktop up
    Sleep(INFINITE);
    return 0;
}
