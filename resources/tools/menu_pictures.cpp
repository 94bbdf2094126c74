/*
 * Draws the menu's pictures from vector shapes, on canvases where one design unit is one pixel.
 * DrawMenuPictures walks the MenuPictures table, lays each entry's tile and then calls its drawing
 * function, so a picture's place in the result is its table index. The functions share nothing but
 * the canvas they are given. Within each, fills run from back to front, and moving a line can hide
 * a part.
 */
#include "menu_pictures.h"

#include "shapes.h"

namespace {

// The list has no alpha: each picture brings its own opaque ground, a soft
// tile on the menu's white.
void Tile(Canvas& c, Rgba tint) {
    // Covers the whole square, the corners outside the rounded tile too, so every pixel is opaque
    // before the picture is drawn; translucent fills on top keep it so.
    Fill(c, Rect(0, 0, 30, 30), Hex(0xffffff));
    Fill(c, RoundRect(1, 1, 29, 29, 6), tint);
}

// Shared by PlayScreen and RecordScreen, which centre their marks on the middle of the screen
// area, (15, 13.5).
void Monitor(Canvas& c, Rgba frame, Rgba screen) {
    Fill(c, RoundRect(3, 5, 27, 22, 2.5), frame);
    Fill(c, RoundRect(5, 7, 25, 20, 1), screen);
    // One union rather than two fills: where two shapes each cover half of a pixel, the union can
    // cover it fully, while separate fills reach 0.5 + 0.5 * 0.5 = 0.75 and let the ground show
    // through.
    Fill(c, Union({Rect(13, 21, 17, 25), RoundRect(9, 24.5, 21, 26.5, 1)}), frame);
}

void ApiBook(Canvas& c) {
    // The pages sit 2 units right of and below the cover, so a strip of them stays visible once
    // the cover is painted. The grey line falls in that strip, below the cover's edge at 25.
    Fill(c, RoundRect(9, 6, 25, 27, 1.5), Hex(0xf2f2f2));
    Fill(c, Rect(9, 25.6, 25, 26.2), Hex(0xb0b0b0));
    Fill(c, RoundRect(7, 4, 23, 25, 2), Hex(0x3558b8));
    Fill(c, RoundRect(7, 4, 10, 25, 1.5), Hex(0x223f8a));
    Rgba w = Hex(0xffffff);
    // The two braces mirror each other about x = 16.5, the middle of the cover right of its spine;
    // move their points in pairs.
    Fill(c, Polyline({{14.5, 8.5}, {13, 9.2}, {13, 13.3}, {11.4, 14.5}, {13, 15.7}, {13, 19.8}, {14.5, 20.5}}, 1.5), w);
    Fill(c, Polyline({{18.5, 8.5}, {20, 9.2}, {20, 13.3}, {21.6, 14.5}, {20, 15.7}, {20, 19.8}, {18.5, 20.5}}, 1.5), w);
}

void MemorySearch(Canvas& c) {
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            Fill(c, RoundRect(3 + 6 * col, 3 + 6 * row, 8 + 6 * col, 8 + 6 * row, 1),
                 row == 1 && col == 1 ? Hex(0xf0a030) : Hex(0x7d95b5));
    // At alpha 150 the glass leaves about 41% of the cells' colour showing.
    Fill(c, Circle(17, 16, 5.5), Hex(0xffffff, 150));
    Fill(c, Ring(17, 16, 6, 2.4), Hex(0x2d3a4a));
    Fill(c, Line({21.5, 20.5}, {26, 25}, 3.6), Hex(0x2d3a4a));
}

void PictureAndBrush(Canvas& c) {
    Fill(c, RoundRect(3, 5, 23, 22, 1.5), Hex(0x5a6b7d));
    // Also clips the hills, whose bases run from x = 3 to 22 and would otherwise spill onto the
    // frame.
    Shape inner = Rect(4.5, 6.5, 21.5, 20.5);
    Fill(c, inner, Hex(0xcfe8ff));
    Fill(c, Circle(17.5, 10.5, 2.2), Hex(0xffc83d));
    Fill(c, Intersect(Polygon({{3, 20.5}, {9.5, 11}, {16, 20.5}}), inner), Hex(0x3f9a4a));
    Fill(c, Intersect(Polygon({{10, 20.5}, {16, 14}, {22, 20.5}}), inner), Hex(0x2f7a3a));
    // Handle, metal and bristles share their end points, (20.8, 16) and (19.4, 18.4); shift one
    // and its neighbour must follow.
    Fill(c, Line({27, 6.5}, {20.8, 16}, 2.4), Hex(0xa0643a));
    Fill(c, Line({20.8, 16}, {19.4, 18.4}, 3), Hex(0xb8bcc4));
    Fill(c, Brush({19.4, 18.4}, {18, 21.5}, {15.5, 25}, 3, 0.6), Hex(0xe0463c));
}

void DownloadWhirl(Canvas& c) {
    Fill(c, Arc(15, 15.5, 10.5, 2.6, -50, 230), Hex(0x2f8de4));
    Fill(c, Arc(15, 15.5, 6.8, 2, 130, 330), Hex(0x7cc0f5));
    Rgba arrow = Hex(0x1d5fae);
    // The shaft runs to 15, past the head's upper edge at 13.5, so no seam opens between them.
    Fill(c, Line({15, 3.5}, {15, 15}, 3), arrow);
    Fill(c, Polygon({{10, 13.5}, {20, 13.5}, {15, 20.5}}), arrow);
}

void MusicNote(Canvas& c) {
    Rgba note = Hex(0x22955a);
    // The second note is the first moved 11 right and 2.5 up, head and stem alike.
    Fill(c, Union({Ellipse(9.5, 22, 3.6, 2.6, -20), Ellipse(20.5, 19.5, 3.6, 2.6, -20),
                   Line({12.6, 21}, {12.6, 8}, 1.8), Line({23.6, 18.5}, {23.6, 5.5}, 1.8),
                   Polygon({{11.7, 7.5}, {24.5, 4.5}, {24.5, 8.5}, {11.7, 11.5}})}),
         note);
}

void PlayScreen(Canvas& c) {
    Monitor(c, Hex(0x34495e), Hex(0x1d2b38));
    Fill(c, Polygon({{12, 9}, {12, 18}, {20, 13.5}}), Hex(0xff8a1f));
}

void WindowCrosshair(Canvas& c) {
    Fill(c, RoundRect(3, 4, 23, 21, 1.5), Hex(0x3b6fb6));
    Fill(c, Rect(4.5, 8, 21.5, 19.5), Hex(0xffffff));
    Rgba red = Hex(0xd6342c);
    // The four hairs run from 8 to 3.5 units off the centre (19, 19), leaving a gap around the
    // dot.
    Fill(c, Union({Ring(19, 19, 5.2, 1.8), Line({19, 11}, {19, 15.5}, 1.6), Line({19, 22.5}, {19, 27}, 1.6),
                   Line({11, 19}, {15.5, 19}, 1.6), Line({22.5, 19}, {27, 19}, 1.6), Circle(19, 19, 1.1)}),
         red);
}

void SpreadsheetGrid(Canvas& c) {
    Rgba green = Hex(0x1f8a4c);
    Fill(c, RoundRect(4, 4, 26, 26, 2), green);
    Fill(c, Rect(6, 9, 24, 24), Hex(0xffffff));
    Fill(c, Union({Rect(11.5, 9, 12.5, 24), Rect(17.5, 9, 18.5, 24), Rect(6, 13.5, 24, 14.5),
                   Rect(6, 18.5, 24, 19.5)}),
         green);
}

void TextDocument(Canvas& c) {
    Rgba blue = Hex(0x2f6fd6);
    Fill(c, Polygon({{6, 3}, {18.5, 3}, {24, 8.5}, {24, 27}, {6, 27}}), blue);
    Fill(c, Polygon({{7.6, 4.6}, {17.8, 4.6}, {22.4, 9.2}, {22.4, 25.4}, {7.6, 25.4}}), Hex(0xffffff));
    // The folded corner comes after the white page, which is inset by 1.6 to leave a blue outline.
    Fill(c, Polygon({{18.5, 3}, {18.5, 8.5}, {24, 8.5}}), blue);
    Fill(c, Union({Rect(10, 11, 20, 12.6), Rect(10, 14.5, 20, 16.1), Rect(10, 18, 20, 19.6), Rect(10, 21.5, 16, 23.1)}),
         blue);
}

void PresentationBoard(Canvas& c) {
    Rgba wood = Hex(0x7a4a20);
    // The legs start at y = 21 and the board painted next reaches 22, which hides their upper
    // ends.
    Fill(c, Union({Line({10, 21}, {7, 28}, 1.8), Line({20, 21}, {23, 28}, 1.8), Line({15, 21}, {15, 28}, 1.8)}), wood);
    Fill(c, RoundRect(3, 3, 27, 22, 1.5), Hex(0xe8742a));
    Fill(c, Rect(5, 5, 25, 20), Hex(0xffffff));
    // All three bars stand on y = 18, with heights of 5, 10 and 7.
    Fill(c, Union({Rect(8, 13, 11, 18), Rect(18, 11, 21, 18)}), Hex(0xe8742a));
    Fill(c, Rect(13, 8, 16, 18), Hex(0xf4a340));
}

void Headset(Canvas& c) {
    Rgba dark = Hex(0x3a3f47);
    // With y running downwards, 180 to 360 degrees is the upper half. The band ends at x = 5.5 and
    // 24.5, where the ear cups cover it.
    Fill(c, Arc(15, 16, 9.5, 2.6, 180, 360), dark);
    Fill(c, Polyline({{6, 23}, {8, 26}, {13.5, 26}}, 1.6), dark);
    Fill(c, Circle(15, 26, 1.8), dark);
    Fill(c, Union({RoundRect(3, 13.5, 9.5, 24, 2.5), RoundRect(20.5, 13.5, 27, 24, 2.5)}), Hex(0xf2b705));
    Fill(c, Union({RoundRect(7.5, 15, 9.5, 22.5, 0.8), RoundRect(20.5, 15, 22.5, 22.5, 0.8)}), dark);
}

void FilmStrip(Canvas& c) {
    Fill(c, RoundRect(2, 7, 28, 23, 1.5), Hex(0x2c2f36));
    for (int i = 0; i < 6; ++i) {
        // The sixth hole starts at 25.5 and ends at 27.4, just inside the strip's edge at 28.
        double x = 4 + 4.3 * i;
        Fill(c, Union({RoundRect(x, 8.3, x + 1.9, 10.2, 0.4), RoundRect(x, 19.8, x + 1.9, 21.7, 0.4)}), Hex(0xffffff));
    }
    Fill(c, RoundRect(4, 11.5, 14.5, 18.5, 1), Hex(0x5dade2));
    Fill(c, RoundRect(15.5, 11.5, 26, 18.5, 1), Hex(0x85c1e9));
}

void Sword(Canvas& c) {
    // Every part is laid out around the diagonal x + y = 30: the blade's corners mirror across it,
    // and the crease, grip and pommel lie on it.
    Fill(c, Polygon({{9.4, 17.4}, {23.2, 3.6}, {26.6, 3.4}, {26.4, 6.8}, {12.6, 20.6}}), Hex(0xb9c3cf));
    Fill(c, Line({11.5, 18.5}, {24.5, 5.5}, 0.8), Hex(0x8c97a5));
    Rgba gold = Hex(0xd4a017);
    Fill(c, Line({7, 16}, {14, 23}, 2.6), gold);
    Fill(c, Line({10, 20}, {6, 24}, 2.4), Hex(0x6b3e1f));
    Fill(c, Circle(5, 25, 2), gold);
}

void NotepadPencil(Canvas& c) {
    Fill(c, RoundRect(4, 5, 21, 27, 1.5), Hex(0xc98b2e));
    Fill(c, Rect(5.2, 8, 19.8, 25.8), Hex(0xfffbe6));
    // The values keep their decimal points because a list mixing int and double has no single type
    // to deduce.
    for (double x : {7.5, 11.0, 14.5, 18.0}) Fill(c, RoundRect(x - 0.8, 3.5, x + 0.8, 9, 0.8), Hex(0x555555));
    for (double y : {12.0, 15.5, 19.0, 22.5}) Fill(c, Rect(7, y, 18, y + 1), Hex(0x9bb8d6));
    Fill(c, Line({26.5, 8.5}, {19.5, 18.8}, 3.6), Hex(0xf2a516));
    Fill(c, Line({27.2, 7.4}, {26.5, 8.5}, 3.6), Hex(0xe88a9a));
    Fill(c, Brush({19.6, 18.6}, {18.4, 20.8}, {16.8, 23.4}, 3.4, 0.5), Hex(0xf1d3a2));
    Fill(c, Circle(17, 23.1, 0.8), Hex(0x333333));
}

void PointerOnBoard(Canvas& c) {
    Fill(c, RoundRect(2, 3, 24, 20, 1.5), Hex(0x8a5a2b));
    Fill(c, Rect(3.5, 4.5, 22.5, 18.5), Hex(0x2f6b45));
    Fill(c, Polyline({{6, 15}, {10, 10}, {13, 13}, {18, 7}}, 1), Hex(0xffffff, 220));
    Fill(c, Line({27.5, 27}, {15, 12}, 1.8), Hex(0xc7893e));
    Fill(c, Circle(15, 12, 1.6), Hex(0xe0463c));
}

void ShieldFlag(Canvas& c) {
    Fill(c, Polygon({{3.5, 3.5}, {26.5, 3.5}, {26, 15.2}, {22.2, 22.6}, {15, 27.8}, {7.8, 22.6}, {4, 15.2}}),
         Hex(0xd4a017));
    // The same outline drawn smaller, leaving a gold rim 1.5 units deep at the top.
    Fill(c, Polygon({{5, 5}, {25, 5}, {24.5, 15}, {21, 21.5}, {15, 26}, {9, 21.5}, {5.5, 15}}), Hex(0x2d4f8e));
    Fill(c, Line({11, 9}, {11, 22}, 1.4), Hex(0xf0f0f0));
    Fill(c, Polygon({{11.7, 9}, {21, 12}, {11.7, 15}}), Hex(0xe0463c));
}

void Cloud(Canvas& c) {
    // Growing each radius and side by the same amount gives an even rim: the 1.2 version goes down
    // first and the plain one covers its middle.
    auto cloud = [](double grow) {
        return Union({Circle(10, 17, 5 + grow), Circle(16, 13, 6.5 + grow), Circle(21.5, 17, 4.5 + grow),
                      RoundRect(5 - grow, 15 - grow, 26 + grow, 22 + grow, 3.5 + grow)});
    };
    Fill(c, cloud(1.2), Hex(0x1f5fa8));
    FillGradient(c, cloud(0), Hex(0x6bb8f2), Hex(0x2f86d8), 6, 22);
    Fill(c, Polygon({{15.5, 9.5}, {20, 14.5}, {17, 14.5}, {17, 19.5}, {14, 19.5}, {14, 14.5}, {11, 14.5}}),
         Hex(0xffffff));
}

void ShoutBubble(Canvas& c) {
    Rgba red = Hex(0xe0463c);
    Fill(c, Union({Star(15, 13.5, 12, 8.5, 12), Polygon({{8, 19}, {5, 28}, {14, 21}})}), red);
    Fill(c, Union({Line({15, 7.5}, {15, 14.5}, 2.8), Circle(15, 18.8, 1.6)}), Hex(0xffffff));
}

void RecordScreen(Canvas& c) {
    Monitor(c, Hex(0x5d6d7e), Hex(0xe6edf3));
    Fill(c, Circle(15, 13.5, 3.8), Hex(0xe02b20));
    Fill(c, Ring(15, 13.5, 5.3, 1.1), Hex(0xe02b20, 150));
}

void ChatBubble(Canvas& c) {
    Fill(c, Union({Ellipse(15, 13.5, 12, 9), Polygon({{8, 19}, {6, 27}, {14, 21.5}})}), Hex(0x2f8de4));
    Fill(c, Union({Circle(9.5, 13.5, 1.7), Circle(15, 13.5, 1.7), Circle(20.5, 13.5, 1.7)}), Hex(0xffffff));
}

void Folder(Canvas& c) {
    Fill(c, Union({RoundRect(3, 5.5, 13, 11, 1.5), RoundRect(3, 8, 27, 25, 1.5)}), Hex(0xd99a00));
    // Starts 3 units below the back's upper edge, so a darker strip and the tab remain visible;
    // the gradient spans exactly this front.
    FillGradient(c, RoundRect(3, 11, 27, 25, 1.5), Hex(0xffd84d), Hex(0xf5b800), 11, 25);
}

void Sprout(Canvas& c) {
    // The soil goes first, and the stem starts inside it at y = 25.
    Fill(c, Ellipse(15, 25.5, 9, 2.8), Hex(0x8b5a2b));
    Fill(c, Brush({15, 25}, {15.6, 18}, {14.8, 12.5}, 2, 1.5), Hex(0x3c9a3c));
    Fill(c, Leaf({14.8, 14}, {4.5, 7.5}, 7), Hex(0x5cc45c));
    Fill(c, Leaf({15.2, 17.5}, {25.5, 10}, 7.5), Hex(0x2f9a3a));
}

void TvSet(Canvas& c) {
    Rgba dark = Hex(0x3a2a20);
    // The aerials meet at (15, 9) on the cabinet's top edge; the cabinet, painted next, covers the
    // lower part of the joint.
    Fill(c, Union({Line({15, 9}, {10, 3.5}, 1.4), Line({15, 9}, {20, 3.5}, 1.4), Circle(10, 3.5, 1.1),
                   Circle(20, 3.5, 1.1)}),
         dark);
    Fill(c, RoundRect(3, 9, 27, 26, 2.5), Hex(0xd65a31));
    FillGradient(c, RoundRect(5, 11, 21, 24, 2), Hex(0xbfe6fa), Hex(0x6fb8e6), 11, 24);
    Fill(c, Union({Circle(24, 14.5, 1.3), Circle(24, 19, 1.3)}), dark);
}

void Key(Canvas& c) {
    Rgba gold = Hex(0xd39b12);
    // The teeth begin at y = 16, half a unit inside the shaft, so they join without a gap.
    Fill(c, Union({Ring(9, 15, 4.8, 3.2), Rect(13, 13.5, 27, 16.5), Rect(21, 16, 23, 20.5), Rect(24.5, 16, 26.5, 19.5)}),
         gold);
    Fill(c, Rect(14, 14.6, 26, 15.4), Hex(0xa87608));
}

void WandOverDesktop(Canvas& c) {
    Rgba frame = Hex(0x3b6fb6);
    Fill(c, RoundRect(2, 9, 22, 24, 1.5), frame);
    Fill(c, Rect(3.5, 10.5, 20.5, 22.5), Hex(0xbfe0ff));
    Fill(c, Union({Rect(10, 24, 14, 26.5), RoundRect(7, 26, 17, 27.8, 0.7)}), frame);
    // Painted after the monitor because the wand crosses its screen and passes the right edge at
    // 22.
    Fill(c, Line({12, 24}, {24, 10}, 2.2), Hex(0x2b2b2b));
    Fill(c, Line({24, 10}, {25.2, 8.6}, 2.2), Hex(0xffffff));
    Rgba spark = Hex(0xffb400);
    Fill(c, Union({Sparkle(26, 7, 3.8), Sparkle(19.5, 4, 2.2), Sparkle(27.8, 14, 1.9)}), spark);
    Fill(c, Sparkle(8, 14.5, 2.4), Hex(0xffffff));
}

struct MenuPicture {
    Rgba tile;
    void (*draw)(Canvas&);
};

// Order matters, since the menu finds a picture by its index. Too many entries fail to compile,
// but too few would leave null functions for DrawMenuPictures to call.
const MenuPicture MenuPictures[MenuPictureCount] = {
    {Hex(0xe8eefb), ApiBook},            // 0  API助手
    {Hex(0xe9eef4), MemorySearch},       // 1  CE内存搜索
    {Hex(0xe8f3ea), PictureAndBrush},    // 2  图片处理
    {Hex(0xe6f2fc), DownloadWhirl},      // 3  QQ旋风
    {Hex(0xe5f5ec), MusicNote},          // 4  QQ音乐
    {Hex(0xfdf0e4), PlayScreen},         // 5  QQ影音
    {Hex(0xfbe9e8), WindowCrosshair},    // 6  Spy4
    {Hex(0xe4f3ea), SpreadsheetGrid},    // 7  WPS表格
    {Hex(0xe6eefb), TextDocument},       // 8  WPS文档
    {Hex(0xfdeee2), PresentationBoard},  // 9  WPS演示
    {Hex(0xfdf5dc), Headset},            // 10 多玩YY
    {Hex(0xe6f1f9), FilmStrip},          // 11 百度影音
    {Hex(0xecebf4), Sword},              // 12 单机版传奇
    {Hex(0xf9f1e2), NotepadPencil},      // 13 墨川计算本
    {Hex(0xf3ede4), PointerOnBoard},     // 14 电子教鞭
    {Hex(0xe8ecf5), ShieldFlag},         // 15 军团大战
    {Hex(0xe6f1fc), Cloud},              // 16 快盘
    {Hex(0xfce8e6), ShoutBubble},        // 17 骂人工具
    {Hex(0xfbe9e8), RecordScreen},       // 18 屏幕录像
    {Hex(0xe6f1fc), ChatBubble},         // 19 腾讯QQ
    {Hex(0xfff6d8), Folder},             // 20 the folder entries
    {Hex(0xe9f6e4), Sprout},             // 21 青禾
    {Hex(0xfcece4), TvSet},              // 22 优酷
    {Hex(0xe9eef5), Key},                // 23 屏录注册机
    {Hex(0xeef0fb), WandOverDesktop},    // 24 桌面魔术师
};

}  // namespace

std::vector<Canvas> DrawMenuPictures() {
    std::vector<Canvas> pictures;
    for (const MenuPicture& p : MenuPictures) {
        // LayOutSheet reads 30 x 30 pixels from each canvas, so this size must match
        // MenuPictureSize.
        Canvas c(30, 30);
        Tile(c, p.tile);
        p.draw(c);
        // Hands over the pixel buffer instead of copying it; the canvas is not used again.
        pictures.push_back(std::move(c));
    }
    return pictures;
}
