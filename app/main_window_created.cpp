// Once the window exists: its skin, the Aero effect, then the hotkey.
#include "app/main_window.h"
#include "skin/skin.h"

namespace {
constexpr int AttachedSkin = 7;
constexpr int HotkeyModifier = 1;  // Alt
constexpr int HotkeyKey = 83;      // 'S'
}  // namespace

void OnMainWindowCreated() {
    ApplySkin(AttachedSkin);
    EnableSkinAero();
    const SystemHandle window = GetWindowHandle(MainWindow);
    const SystemHandle label = GetWindowHandle(MainWindow, 标签1);
    RegisterLabelHotkey(window, label, HotkeyModifier, HotkeyKey);
}
