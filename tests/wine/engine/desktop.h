// What the engine's Windows tests do on the Wine desktop: make a plain
// captioned window, pump its messages, move and click the real mouse, and
// read back the pixels of its frame.
#pragma once

#include <windows.h>

// A WS_OVERLAPPEDWINDOW at (left, top) whose client area, under the
// system's own frame, is `client_width` x `client_height`; shown and active.
HWND MakeTestWindow(int left, int top, int client_width, int client_height);

// Dispatches messages until `done` holds or about five seconds have passed.
bool PumpUntil(bool (*done)(HWND), HWND hwnd);
void PumpAWhile();

void MouseMoveTo(int x, int y);
void MouseDown();
void MouseUp();

SIZE ClientSize(HWND hwnd);
SIZE WindowSize(HWND hwnd);
// The colour at (x, y) of the window, 0, 0 being its top left corner, as 0xRRGGBB.
unsigned FramePixel(HWND hwnd, int x, int y);
