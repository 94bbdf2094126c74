// Draws a skinned window's frame: border, caption gradient, icon, title and
// the caption buttons in their current state.
#pragma once

#include <windows.h>

#include "engine/skinned_window.h"

void PaintFrame(HWND hwnd, const SkinnedWindow& state);
