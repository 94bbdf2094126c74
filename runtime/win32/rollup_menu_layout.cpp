/*
 * Turns a menu's shape and view into pixel positions, and a y position back into a header or an
 * item. ItemsTop and ItemsBottom bound the band, and MaxScroll derives the scroll range from it.
 * ItemTop subtracts the scroll and HitTest adds it back, so the two must change together.
 */
#include "runtime/win32/rollup_menu_layout.h"

#include <algorithm>

int GroupCount(const MenuShape& shape) {
    return static_cast<int>(shape.item_counts.size());
}

int HeaderTop(const MenuShape& shape, int open_group, int group) {
    // With three 20-pixel headers in a height of 300 and group 0 open, the tops are 0, 260 and
    // 280.
    if (group <= open_group) return group * shape.header_height;
    return shape.height - (GroupCount(shape) - group) * shape.header_height;
}

int ItemsTop(const MenuShape& shape, int open_group) {
    return (open_group + 1) * shape.header_height;
}

// Never above the band's top, so a control too short for all its headers
// shows no items rather than a negative band.
int ItemsBottom(const MenuShape& shape, int open_group) {
    const int lower_headers = GroupCount(shape) - open_group - 1;
    return std::max(ItemsTop(shape, open_group), shape.height - lower_headers * shape.header_height);
}

int ItemTop(const MenuShape& shape, const MenuView& view, int item) {
    return ItemsTop(shape, view.open_group) + item * shape.item_height - view.scroll;
}

int MaxScroll(const MenuShape& shape, int open_group) {
    if (open_group < 0 || open_group >= GroupCount(shape)) return 0;
    const int content = shape.item_counts[open_group] * shape.item_height;
    const int band = ItemsBottom(shape, open_group) - ItemsTop(shape, open_group);
    return std::max(0, content - band);
}

int ClampScroll(const MenuShape& shape, int open_group, int scroll) {
    return std::clamp(scroll, 0, MaxScroll(shape, open_group));
}

MenuHit HitTest(const MenuShape& shape, const MenuView& view, int y) {
    // Refusing a zero item height here also keeps the division below from dividing by zero.
    if (y < 0 || y >= shape.height || shape.header_height <= 0 || shape.item_height <= 0) return {};
    const int open = view.open_group;
    for (int g = 0; g < GroupCount(shape); ++g) {
        const int top = HeaderTop(shape, open, g);
        if (y >= top && y < top + shape.header_height) return {MenuPart::Header, g, -1};
    }
    if (open < 0 || open >= GroupCount(shape)) return {};
    if (y < ItemsTop(shape, open) || y >= ItemsBottom(shape, open)) return {};
    // With the band's top at 20, scroll 10 and 30-pixel items, y 55 gives (35 + 10) / 30, which is
    // item 1.
    const int item = (y - ItemsTop(shape, open) + view.scroll) / shape.item_height;
    if (item >= shape.item_counts[open]) return {};
    return {MenuPart::Item, open, item};
}
