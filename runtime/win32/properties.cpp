// The visible and disabled properties, and system window handles.
#include <windows.h>

#include "runtime/runtime.h"
#include "runtime/win32/loaded_window.h"

namespace {

// Null when the form is not loaded. ReadProperty then gives 0 and WriteProperty does nothing, so
// properties can be used before the window exists.
HWND WindowOf(const FormWindow& form) {
    const LoadedWindow* loaded = FindLoadedWindow(form);
    return loaded != nullptr ? loaded->window : nullptr;
}

HWND ControlOf(const FormWindow& form, const FormControl& control) {
    const LoadedWindow* loaded = FindLoadedWindow(form);
    return loaded != nullptr ? ControlHandle(*loaded, control) : nullptr;
}

int ReadProperty(HWND h, int property) {
    if (h == nullptr) return 0;
    switch (property) {
        // Reads the window's own style bit, not IsWindowVisible, so a shown control in a hidden
        // window still gives 1.
        case VisibleProperty: return (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0 ? 1 : 0;
        case DisabledProperty: return IsWindowEnabled(h) ? 0 : 1;
    }
    return 0;
}

void ShowTopLevel(HWND h) {
    // SW_SHOW would leave a minimised window minimised, so that case needs SW_RESTORE.
    ShowWindow(h, IsIconic(h) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(h);
}

// top_level matters only when showing: a form window is also restored and brought to the front, a
// control just appears.
void WriteProperty(HWND h, bool top_level, int property, int value) {
    if (h == nullptr) return;
    switch (property) {
        case VisibleProperty:
            if (value == 0) ShowWindow(h, SW_HIDE);
            else if (top_level) ShowTopLevel(h);
            else ShowWindow(h, SW_SHOW);
            break;
        // The property is the reverse of what EnableWindow takes: 0 enables, anything else
        // disables.
        case DisabledProperty: EnableWindow(h, value == 0); break;
    }
}

}  // namespace

int ReadControlProperty(const FormWindow& window, const FormControl& control, int property) {
    return ReadProperty(ControlOf(window, control), property);
}

// The form is passed twice to name the window itself. Two different forms change nothing.
void WriteControlProperty(const FormWindow& window, const FormWindow& itself, int property, int value) {
    if (&window == &itself) WriteProperty(WindowOf(window), true, property, value);
}

void WriteControlProperty(const FormWindow& window, const FormControl& control, int property, int value) {
    WriteProperty(ControlOf(window, control), false, property, value);
}

SystemHandle GetWindowHandle(const FormWindow& window) {
    return reinterpret_cast<SystemHandle>(WindowOf(window));
}

SystemHandle GetWindowHandle(const FormWindow& window, const FormControl& control) {
    return reinterpret_cast<SystemHandle>(ControlOf(window, control));
}
