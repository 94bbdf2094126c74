// The "Aero" effect: a skinned window made slightly see-through, with the
// alpha the skin gives, through a layered window.
#pragma once

#include <windows.h>

#include "engine/skinned_window.h"

void SetWindowAero(HWND hwnd, SkinnedWindow& state, bool on);
