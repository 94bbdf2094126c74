// A system-wide hotkey that raises a label's feedback event, once per press.
//
// Wine ignores MOD_NOREPEAT and posts WM_HOTKEY for every auto-repeat, so a
// press is noted and the next WM_HOTKEY is taken only once the hotkey's key
// has gone up. A low-level keyboard hook watches for that key-up, and only
// while the keys are held.
#include "runtime/win32/hotkey.h"

namespace {

constexpr int LabelHotkeyId = 1;

// The hook procedure gets no context, so the one window waiting for a key-up
// is kept here.
struct HeldHotkey {
    HHOOK hook = nullptr;
    HWND window = nullptr;
};
HeldHotkey held;

void OnHotkeyReleased() {
    if (held.hook != nullptr) UnhookWindowsHookEx(held.hook);
    if (LoadedWindow* loaded = LoadedWindowFromHandle(held.window)) loaded->hotkey_held = false;
    held = {};
}

LRESULT CALLBACK WatchHotkeyRelease(int code, WPARAM message, LPARAM lp) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lp);
    const HHOOK hook = held.hook;
    if (code == HC_ACTION && (message == WM_KEYUP || message == WM_SYSKEYUP)) {
        const LoadedWindow* loaded = LoadedWindowFromHandle(held.window);
        if (loaded == nullptr || key->vkCode == loaded->hotkey_key) OnHotkeyReleased();
    }
    return CallNextHookEx(hook, code, message, lp);
}

// Without the hook, repeats cannot be told from presses: take them all
// rather than lose the hotkey.
void NoteHotkeyHeld(LoadedWindow& loaded) {
    held.window = loaded.window;
    held.hook = SetWindowsHookExW(WH_KEYBOARD_LL, WatchHotkeyRelease, GetModuleHandleW(nullptr), 0);
    if (held.hook == nullptr) return;
    loaded.hotkey_held = true;
    // The key may have gone up before the hook was in place.
    if ((GetAsyncKeyState(static_cast<int>(loaded.hotkey_key)) & 0x8000) == 0) OnHotkeyReleased();
}

const FormControl* ControlOfHandle(const LoadedWindow& loaded, HWND control) {
    for (int i = 0; i < loaded.form->control_count && i < static_cast<int>(loaded.controls.size()); ++i) {
        if (loaded.controls[i] == control) return loaded.form->controls[i];
    }
    return nullptr;
}

}  // namespace

bool RegisterLabelHotkey(SystemHandle window, SystemHandle label, int modifiers, int key_code) {
    const HWND handle = reinterpret_cast<HWND>(window);
    LoadedWindow* loaded = LoadedWindowFromHandle(handle);
    if (loaded == nullptr) return false;
    const UINT mods = static_cast<UINT>(modifiers), key = static_cast<UINT>(key_code);
    if (!RegisterHotKey(handle, LabelHotkeyId, mods | MOD_NOREPEAT, key)) return false;
    loaded->hotkey_label = reinterpret_cast<HWND>(label);
    loaded->hotkey_modifiers = mods;
    loaded->hotkey_key = key;
    return true;
}

void OnHotkeyMessage(LoadedWindow& loaded, WPARAM id, LPARAM) {
    if (id != LabelHotkeyId || loaded.hotkey_held) return;
    NoteHotkeyHeld(loaded);
    const FormControl* label = ControlOfHandle(loaded, loaded.hotkey_label);
    if (label != nullptr && label->on_feedback != nullptr) label->on_feedback(0, 0);
}
