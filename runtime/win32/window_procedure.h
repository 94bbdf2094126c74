// The procedure of windows built from a form description.
#pragma once

#include <windows.h>

LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wp, LPARAM lp);
