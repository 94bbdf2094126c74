#include "icon_pictures.h"

#include <algorithm>

#include "shapes.h"

void DrawWindowIcon(Canvas& c) {
    FillGradient(c, RoundRect(1, 1, 31, 31, 7), Hex(0x23909a), Hex(0x173a63), 1, 31);
    // Rice-paper strokes: the left one sweeps down and out, the middle one
    // is short, the right one long, each pressed hard at the top.
    Rgba paper = Hex(0xf6f1e3);
    double w = std::max(4.2, 2 * c.PixelInUnits());
    Fill(c, Brush({10.5, 6.5}, {11, 18}, {6.5, 26}, w * 1.1, w * 0.55), paper);
    Fill(c, Brush({16.2, 9.5}, {16.4, 15.5}, {16.2, 21.5}, w, w * 0.7), paper);
    Fill(c, Brush({23.2, 5.5}, {23.6, 16}, {23.4, 27}, w * 1.1, w * 0.6), paper);
}

void DrawTrayIcon(Canvas& c) {
    FillGradient(c, RoundRect(1, 1, 31, 31, 7), Hex(0xffd54a), Hex(0xf2a516), 1, 31);
    double edge = std::max(1.6, c.PixelInUnits());
    Rgba ink = Hex(0x3a1c10);
    // Handle, then the box with a dark rim, its lid line and latch.
    double grip = std::max(2.4, 1.2 * c.PixelInUnits());
    Fill(c, Minus(RoundRect(10.5, 5, 21.5, 13, 3.5), RoundRect(10.5 + grip, 5 + grip, 21.5 - grip, 14, 1.5)), ink);
    Fill(c, RoundRect(3.5, 10, 28.5, 28, 3), ink);
    FillGradient(c, RoundRect(3.5 + edge, 10 + edge, 28.5 - edge, 28 - edge, 2), Hex(0xe8453a),
                 Hex(0xb3231c), 10, 28);
    Fill(c, Rect(3.5, 16, 28.5, 16 + edge), ink);
    Fill(c, RoundRect(13, 14, 19, 19.5, 1.2), ink);
    Fill(c, RoundRect(13 + edge, 14 + edge, 19 - edge, 19.5 - edge, 0.6), Hex(0xd9dde3));
}
