// What one roll-up menu window keeps: its look, its shape, which group is
// open and where the mouse is. Owned by the window (GWLP_USERDATA).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "runtime/win32/rollup_menu_layout.h"
#include "runtime/win32/rollup_menu_look.h"

struct RollupMenuState {
    const FormControl* control = nullptr;
    HWND window = nullptr;
    MenuLook look;
    MenuShape shape;
    MenuView view;
    std::vector<std::wstring> group_captions;
    std::vector<int> first_item;  // per group, index into the settings' items
    std::vector<std::wstring> item_captions;
    MenuHit hover;
    MenuHit pressed;  // where the left button went down, while it is held
    bool tracking_leave = false;
};

void PaintRollupMenu(HDC dc, const RECT& client, const RollupMenuState& state);
