// The hotkey hides the window into the notification area and brings it
// back; a click on the icon brings it back too. The hidden-state flag is
// the disabled property of 标签2.
#include "app/main_window.h"
#include "resources/resource_blobs.h"

namespace {
const GbkText TrayTip = "墨川专业工具箱";
}

void OnHotkeyFeedback(std::int32_t, std::int32_t) {
    if (ReadControlProperty(MainWindow, 标签2, DisabledProperty) == 0) {
        WriteControlProperty(MainWindow, MainWindow, VisibleProperty, 0);
        SetTrayIcon(MainWindow, TrayIconFile, TrayTip);
        WriteControlProperty(MainWindow, 标签2, DisabledProperty, 1);
    } else if (ReadControlProperty(MainWindow, 标签2, DisabledProperty) == 1) {
        WriteControlProperty(MainWindow, MainWindow, VisibleProperty, 1);
        WriteControlProperty(MainWindow, 标签2, DisabledProperty, 0);
    }
}

void OnTrayEvent(std::int32_t operation_type) {
    if (operation_type == 1) WriteControlProperty(MainWindow, MainWindow, VisibleProperty, 1);
}
