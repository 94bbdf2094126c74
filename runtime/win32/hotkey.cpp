// A system-wide hotkey that raises a label's feedback event, once per press.
//
// Wine ignores MOD_NOREPEAT and posts WM_HOTKEY for every auto-repeat. So a
// low-level keyboard hook, in place for as long as the hotkey is, counts the
// presses of the hotkey's key (an up-to-down change, not the repeats), and a
// WM_HOTKEY is taken only when a press has come since the last one taken.
// Wine runs the hook for a key before it posts the WM_HOTKEY it causes.
#include "runtime/win32/hotkey.h"

namespace {

constexpr int LabelHotkeyId = 1;

// The hook procedure gets no context: the one window whose key it watches.
struct WatchedKey {
    HHOOK hook = nullptr;
    HWND window = nullptr;
};
WatchedKey watched;

LRESULT CALLBACK WatchHotkeyKey(int code, WPARAM message, LPARAM lp) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lp);
    LoadedWindow* loaded = LoadedWindowFromHandle(watched.window);
    if (code == HC_ACTION && loaded != nullptr && key->vkCode == loaded->hotkey_key) {
        const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        if (down && !loaded->hotkey_key_down) ++loaded->hotkey_presses;
        loaded->hotkey_key_down = down;
    }
    return CallNextHookEx(watched.hook, code, message, lp);
}

const FormControl* ControlOfHandle(const LoadedWindow& loaded, HWND control) {
    for (int i = 0; i < loaded.form->control_count && i < static_cast<int>(loaded.controls.size()); ++i) {
        if (loaded.controls[i] == control) return loaded.form->controls[i];
    }
    return nullptr;
}

// Without the hook, repeats cannot be told from presses: take them all
// rather than lose the hotkey.
bool IsNewPress(LoadedWindow& loaded) {
    if (watched.hook == nullptr) return true;
    if (loaded.hotkey_presses == loaded.hotkey_taken) return false;
    loaded.hotkey_taken = loaded.hotkey_presses;
    return true;
}

}  // namespace

bool RegisterLabelHotkey(SystemHandle window, SystemHandle label, int modifiers, int key_code) {
    const HWND handle = reinterpret_cast<HWND>(window);
    LoadedWindow* loaded = LoadedWindowFromHandle(handle);
    if (loaded == nullptr) return false;
    const UINT mods = static_cast<UINT>(modifiers), key = static_cast<UINT>(key_code);
    if (!RegisterHotKey(handle, LabelHotkeyId, mods | MOD_NOREPEAT, key)) return false;
    loaded->hotkey_label = reinterpret_cast<HWND>(label);
    loaded->hotkey_key = key;
    if (watched.hook == nullptr) {
        watched.window = handle;
        watched.hook = SetWindowsHookExW(WH_KEYBOARD_LL, WatchHotkeyKey, GetModuleHandleW(nullptr), 0);
    }
    return true;
}

void OnHotkeyMessage(LoadedWindow& loaded, WPARAM id, LPARAM) {
    if (id != LabelHotkeyId || !IsNewPress(loaded)) return;
    const FormControl* label = ControlOfHandle(loaded, loaded.hotkey_label);
    if (label != nullptr && label->on_feedback != nullptr) label->on_feedback(0, 0);
}
