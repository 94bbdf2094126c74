// MainWindow, its controls, and the handlers its form binds.
#pragma once

#include "runtime/runtime.h"

extern const FormWindow MainWindow;
extern const FormControl 标签2;  // holds the hidden-state flag in its disabled property
extern const FormControl 标签1;  // the hotkey raises its feedback event
extern const FormControl 卷帘式菜单1;

void OnMainWindowCreated();
void OnTrayEvent(std::int32_t operation_type);
void OnHotkeyFeedback(std::int32_t, std::int32_t);
void OnMenuItemClicked(std::int32_t group, std::int32_t item);
