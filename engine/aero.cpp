// Layered-window alpha for the Aero effect. A window that was layered before
// the engine came keeps WS_EX_LAYERED when the effect goes off.
#include "engine/aero.h"

#include "engine/engine_state.h"

void SetWindowAero(HWND hwnd, SkinnedWindow& state, bool on) {
    const LONG ex_style = GetWindowLongW(hwnd, GWL_EXSTYLE);
    if (on) {
        if (!(ex_style & WS_EX_LAYERED)) {
            SetWindowLongW(hwnd, GWL_EXSTYLE, ex_style | WS_EX_LAYERED);
            state.made_layered = true;
        }
        SetLayeredWindowAttributes(hwnd, 0, BYTE(Engine().skin.aero_alpha), LWA_ALPHA);
        return;
    }
    if (!state.made_layered) return;
    SetWindowLongW(hwnd, GWL_EXSTYLE, ex_style & ~WS_EX_LAYERED);
    state.made_layered = false;
    RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}
