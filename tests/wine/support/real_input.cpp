#include "support/real_input.h"

#include <vector>

namespace {

INPUT Key(WORD key, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT Button(DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

// One event per call, so each is taken in turn like typed keys.
void Send(const std::vector<INPUT>& inputs) {
    for (INPUT input : inputs) SendInput(1, &input, sizeof input);
}

}  // namespace

void PressAltS() { HoldAltS(0); }

void HoldAltS(int repeats) {
    // Wine re-reads the keyboard state from X when the focus moves (as it
    // does when the launcher hides or shows), which would drop an Alt sent
    // just before: let the focus settle first.
    Sleep(30);
    Send({Key(VK_MENU, false), Key('S', false)});
    for (int i = 0; i < repeats; ++i) {
        Sleep(33);
        Send({Key('S', false)});
    }
    Send({Key('S', true), Key(VK_MENU, true)});
}

// Absolute mouse positions are in 65536ths of the screen.
void MoveMouseTo(POINT at) {
    INPUT input = Button(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    input.mi.dx = (at.x * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN);
    input.mi.dy = (at.y * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN);
    SendInput(1, &input, sizeof input);
}

void ClickAt(POINT at, bool right_button) {
    MoveMouseTo(at);
    if (right_button) Send({Button(MOUSEEVENTF_RIGHTDOWN), Button(MOUSEEVENTF_RIGHTUP)});
    else Send({Button(MOUSEEVENTF_LEFTDOWN), Button(MOUSEEVENTF_LEFTUP)});
}
