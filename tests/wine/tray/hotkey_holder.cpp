// Another program that holds Alt+S, as a user's other tools might. It keeps
// the hotkey until it is ended.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (!RegisterHotKey(nullptr, 1, MOD_ALT, 'S')) return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
