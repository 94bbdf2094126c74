// Keyboard and mouse input as a user makes it, through SendInput.
#pragma once

#include <windows.h>

// Alt+S down and up.
void PressAltS();
// Alt+S held: the S key-down comes again `repeats` times, at a keyboard's
// auto-repeat rate of about 30 a second, before both keys go up.
void HoldAltS(int repeats);
void MoveMouseTo(POINT at);
void ClickAt(POINT at, bool right_button);
