// The roll-up menu control: groups that open and close, items with a
// picture and a caption, and an item event on a pick.
#pragma once

#include <windows.h>

#include "runtime/runtime.h"

// Creates the control as a child of `parent` at the control's place and
// size, drawn from its settings. A pick calls control.on_item.
HWND CreateRollupMenu(HWND parent, const FormControl& control);
