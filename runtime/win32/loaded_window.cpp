// The windows the runtime has built, found from their form or handle.
#include "runtime/win32/loaded_window.h"

#include <memory>

namespace {
// Each record has its own allocation, so its address holds when the vector grows. LoadWindow keeps
// a reference to one, and window user data points to it.
std::vector<std::unique_ptr<LoadedWindow>>& LoadedWindows() {
    static std::vector<std::unique_ptr<LoadedWindow>> windows;
    return windows;
}
}  // namespace

LoadedWindow& AddLoadedWindow(const FormWindow& form) {
    auto& windows = LoadedWindows();
    windows.push_back(std::make_unique<LoadedWindow>());
    windows.back()->form = &form;
    return *windows.back();
}

// Destroys the record and the icons it owns, so no reference to it may be used afterwards.
void ForgetLoadedWindow(const LoadedWindow& loaded) {
    auto& windows = LoadedWindows();
    std::erase_if(windows, [&](const auto& w) { return w.get() == &loaded; });
}

bool AnyLoadedWindow() { return !LoadedWindows().empty(); }

LoadedWindow* FindLoadedWindow(const FormWindow& form) {
    for (const auto& w : LoadedWindows()) {
        if (w->form == &form) return w.get();
    }
    return nullptr;
}

// Pass form windows only: the roll-up menu keeps a different type in the same slot.
LoadedWindow* LoadedWindowFromHandle(HWND window) {
    return reinterpret_cast<LoadedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND ControlHandle(const LoadedWindow& loaded, const FormControl& control) {
    // The second bound matters while LoadWindow is still adding controls.
    for (int i = 0; i < loaded.form->control_count && i < static_cast<int>(loaded.controls.size()); ++i) {
        if (loaded.form->controls[i] == &control) return loaded.controls[i];
    }
    return nullptr;
}
