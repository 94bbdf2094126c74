// What the engine holds between calls: the attached skin and the Aero switch.
// The launcher drives the engine from its one UI thread, so this is plain data.
#pragma once

#include <windows.h>

#include "engine/skin_format.h"
#include "runtime/win32/handles.h"

using UniqueBrush = Unique<HBRUSH, DeleteGdiObject>;

struct EngineState {
    she::Skin skin{};
    bool has_skin = false;
    bool aero = false;
    UniqueBrush background;  // the skin's window background, for WM_ERASEBKGND
    HHOOK creation_hook = nullptr;
    DWORD hooked_thread = 0;
};

EngineState& Engine();

// 0x00RRGGBB as the skin holds it, to a COLORREF.
inline COLORREF ToColorRef(std::uint32_t rgb) {
    return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}
