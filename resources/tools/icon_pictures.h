// The two icon pictures, drawn on a 32-unit square.
#pragma once

#include "canvas.h"

// 川 in three ink-brush strokes on a rounded teal-to-ink-blue square:
// the owner's name, 墨川, "ink river".
void DrawWindowIcon(Canvas& canvas);

// A red toolbox, 工具箱, on a rounded golden square.
void DrawTrayIcon(Canvas& canvas);
