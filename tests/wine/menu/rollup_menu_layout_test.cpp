// Which header or item lies at a height of the menu, for the launcher's
// own shape: 6 groups, headers 20 high, items 30 high, 432 in all.
#include "runtime/win32/rollup_menu_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const MenuShape LauncherShape = {20, 30, 432, {2, 6, 2, 10, 4, 11}};

constexpr MenuHit None{};
constexpr MenuHit Header(int g) { return {MenuPart::Header, g, -1}; }
constexpr MenuHit Item(int g, int i) { return {MenuPart::Item, g, i}; }

struct HitRow {
    int open_group, scroll, y;
    MenuHit want;
};

const HitRow HitRows[] = {
    {0, 0, -1, None},
    {0, 0, 0, Header(0)},
    {0, 0, 19, Header(0)},
    {0, 0, 20, Item(0, 0)},
    {0, 0, 49, Item(0, 0)},
    {0, 0, 50, Item(0, 1)},
    {0, 0, 79, Item(0, 1)},
    {0, 0, 80, None},  // below group 0's two items
    {0, 0, 331, None},
    {0, 0, 332, Header(1)},  // the closed headers sit at the bottom
    {0, 0, 371, Header(2)},
    {0, 0, 412, Header(5)},
    {0, 0, 431, Header(5)},
    {0, 0, 432, None},
    {3, 0, 60, Header(3)},
    {3, 0, 80, Item(3, 0)},
    {3, 0, 379, Item(3, 9)},
    {3, 0, 380, None},
    {3, 0, 392, Header(4)},
    {3, 0, 412, Header(5)},
    {5, 0, 99, Header(4)},
    {5, 0, 100, Header(5)},
    {5, 0, 120, Item(5, 0)},
    {5, 0, 405, Item(5, 9)},
    {5, 0, 431, Item(5, 10)},  // the last item, cut by the control's edge
    {5, 18, 120, Item(5, 0)},
    {5, 18, 132, Item(5, 1)},
    {5, 18, 405, Item(5, 10)},
    {5, 18, 119, Header(5)},  // headers do not scroll
};

TEST(RollupMenuLayout, HitTestTable) {
    for (const HitRow& row : HitRows) {
        SCOPED_TRACE("open " + std::to_string(row.open_group) + " scroll " + std::to_string(row.scroll) + " y " +
                     std::to_string(row.y));
        const MenuHit got = HitTest(LauncherShape, {row.open_group, row.scroll}, row.y);
        EXPECT_EQ(got.part, row.want.part);
        EXPECT_EQ(got.group, row.want.group);
        EXPECT_EQ(got.item, row.want.item);
    }
}

TEST(RollupMenuLayout, OnlyGroupFiveScrollsAndNoFurtherThanItsLastItem) {
    const int want[6] = {0, 0, 0, 0, 0, 18};  // 11 x 30 = 330 in a band of 312
    for (int g = 0; g < 6; ++g) EXPECT_EQ(MaxScroll(LauncherShape, g), want[g]) << "group " << g;
    EXPECT_EQ(ClampScroll(LauncherShape, 5, 30), 18);
    EXPECT_EQ(ClampScroll(LauncherShape, 5, -30), 0);
    EXPECT_EQ(ClampScroll(LauncherShape, 3, 30), 0);
}

TEST(RollupMenuLayout, ControlShorterThanItsHeadersShowsNoItems) {
    const MenuShape squat = {20, 30, 100, {2, 6, 2, 10, 4, 11}};
    EXPECT_EQ(ItemsBottom(squat, 0), ItemsTop(squat, 0));
    EXPECT_EQ(HitTest(squat, {0, 0}, 20).part, MenuPart::Header);
}

}  // namespace
