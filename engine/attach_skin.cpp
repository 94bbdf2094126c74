// A skin goes on every captioned top-level window of the calling thread:
// those that exist through EnumThreadWindows, those made later through a
// thread-local creation hook. A second skin replaces the first, and each
// window keeps its client size through the change of frame.
#include "engine/attach_skin.h"

#include <windows.h>

#include "engine/aero.h"
#include "engine/engine_state.h"
#include "engine/frame_paint.h"
#include "engine/skinned_window.h"

namespace {

LRESULT CALLBACK OnCbtEvent(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_CREATEWND && Engine().has_skin) {
        const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs;
        if (IsSkinnableWindow(create->style, create->hwndParent))
            SkinNewWindow(reinterpret_cast<HWND>(wparam));
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

bool HookWindowCreation() {
    EngineState& engine = Engine();
    const DWORD thread = GetCurrentThreadId();
    if (engine.creation_hook && engine.hooked_thread == thread) return true;
    HHOOK hook = SetWindowsHookExW(WH_CBT, OnCbtEvent, nullptr, thread);
    if (!hook) return false;
    engine.creation_hook = hook;
    engine.hooked_thread = thread;
    // Windows now call into this library; it must stay loaded while they live.
    HMODULE self;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&OnCbtEvent), &self);
    return true;
}

// The client's background is the skin's too.
void Repaint(HWND hwnd) {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

BOOL CALLBACK SkinIfSkinnable(HWND hwnd, LPARAM) {
    if (IsSkinnableWindow(GetWindowLongW(hwnd, GWL_STYLE), GetAncestor(hwnd, GA_PARENT)) &&
        SkinExistingWindow(hwnd))
        Repaint(hwnd);
    return TRUE;
}

void RememberClientSize(HWND hwnd, SkinnedWindow& s) {
    RECT client;
    GetClientRect(hwnd, &client);
    s.client = {client.right, client.bottom};
}

void Reframe(HWND hwnd, SkinnedWindow& s) {
    FitFrameAround(hwnd, s.client);
    if (s.made_layered) SetWindowAero(hwnd, s, true);  // the new skin's alpha
    Repaint(hwnd);
}

void AeroOn(HWND hwnd, SkinnedWindow& s) { SetWindowAero(hwnd, s, true); }
void AeroOff(HWND hwnd, SkinnedWindow& s) { SetWindowAero(hwnd, s, false); }

}  // namespace

she::Status AttachSkin(const she::Skin& skin) {
    if (!HookWindowCreation()) return she::HookFailed;
    EngineState& engine = Engine();
    ForEachSkinnedWindow(RememberClientSize);
    engine.skin = skin;
    engine.has_skin = true;
    engine.background.reset(CreateSolidBrush(ToColorRef(skin.background)));
    ForEachSkinnedWindow(Reframe);
    EnumThreadWindows(GetCurrentThreadId(), SkinIfSkinnable, 0);
    return she::Ok;
}

void SwitchAero(bool on) {
    Engine().aero = on;
    ForEachSkinnedWindow(on ? AeroOn : AeroOff);
}
