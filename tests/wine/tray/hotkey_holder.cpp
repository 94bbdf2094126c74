// Another program that holds Alt+S, as a user's other tools might. It keeps
// the hotkey until it is ended.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // The test's own probe may hold the keys for an instant: try again.
    for (int tries = 0; !RegisterHotKey(nullptr, 1, MOD_ALT, 'S'); ++tries) {
        if (tries == 500) return 1;
        Sleep(10);
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
