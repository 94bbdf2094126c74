// Where things lie in the roll-up menu: pure arithmetic over its shape and
// view, so hit testing can be checked without a window.
//
// The headers of the open group and those before it stack from the top;
// the headers after it stack at the bottom; the open group's items fill the
// band between and scroll within it when they do not fit.
#pragma once

#include <vector>

struct MenuShape {
    int header_height;
    int item_height;
    int height;                    // the control's client height
    std::vector<int> item_counts;  // one per group
};

struct MenuView {
    int open_group = 0;
    int scroll = 0;  // pixels of the open group's items moved up out of sight
};

enum class MenuPart { None, Header, Item };

struct MenuHit {
    MenuPart part = MenuPart::None;
    int group = -1;
    int item = -1;
    bool operator==(const MenuHit&) const = default;
};

int GroupCount(const MenuShape& shape);
int HeaderTop(const MenuShape& shape, int open_group, int group);
// The band the open group's items are shown in: [top, bottom).
int ItemsTop(const MenuShape& shape, int open_group);
int ItemsBottom(const MenuShape& shape, int open_group);
int ItemTop(const MenuShape& shape, const MenuView& view, int item);
int MaxScroll(const MenuShape& shape, int open_group);
int ClampScroll(const MenuShape& shape, int open_group, int scroll);
MenuHit HitTest(const MenuShape& shape, const MenuView& view, int y);
