// The form description of MainWindow: the window, its three controls and
// the four event bindings. The runtime builds the window from it.
#include <array>

#include "app/launch_table.h"
#include "app/main_window.h"
#include "resources/resource_blobs.h"

namespace {

// Describes the window as constant data linked by address. The launch table's menu items are
// copied into one flat array at compile time, the groups divide that array by their counts, and
// the menu settings point to both. The menu control points to the settings, and the window points
// to its controls and handlers. The pieces have static storage, so these pointers stay valid for
// the whole run.
constexpr std::array<MenuItem, LaunchEntryCount> MenuItems = [] {
    std::array<MenuItem, LaunchEntryCount> items{};
    for (int i = 0; i < LaunchEntryCount; ++i) items[i] = LaunchTable[i].menu_item;
    return items;
}();

// The counts follow the table's rows: the first group covers items 0 to 1, the second 2 to 7, the
// third 8 to 9, and so on up to 34.
constexpr MenuGroup MenuGroups[6] = {
    {"---聊天工具---", {0, 0, -1, -1, -1, -1, 0, 0}, 2},
    {"---娱乐工具---", {0, -1, -1, -1, -1, -1, 0, 0}, 6},
    {"---游戏工具---", {0, -1, -1, -1, -1, -1, 0, 0}, 2},
    {"---专业工具---", {0, -1, -1, -1, -1, -1, 0, 0}, 10},
    {"---记录工具---", {0, -1, -1, -1, -1, -1, 0, 0}, 4},
    {"---数据存储---", {0, -1, -1, -1, -1, -1, 0, 0}, 11},
};

constexpr int ItemsInGroups() {
    int n = 0;
    for (const MenuGroup& g : MenuGroups) n += g.item_count;
    return n;
}
// 2 + 6 + 2 + 10 + 4 + 11 = 35. Only the total is compared, so moving an entry to another group
// means changing both groups' counts by hand.
static_assert(ItemsInGroups() == LaunchEntryCount, "every menu item has its launch entry");

constexpr LogicalFont SongTi(std::int32_t height) {
    return {height, 0, 0, 0, 400, 0, 0, 0, 134, 3, 2, 1, 2, "宋体"};
}

// The items go in as a bare pointer with no length; group_count and the groups' own counts are
// what bound them.
const RollupMenuSettings MenuSettings = {
    .leading = {},
    .head = {5, -1, 0x00808080, 6, 1},
    .image_list = &MenuImageList,
    .middle = {0, 1170, -1},
    .groups = MenuGroups,
    .group_count = 6,
    .items = MenuItems.data(),
    .colours = {0xff000000, 0xff000000, 0xff000000, 0xff000000, 0, 0, 0, 0,
                0x00ffffff, 0x00ff0000, 0x0000ffff, 0x00ffffff, 0x00733c00, 0},
    .fonts = {SongTi(-14), SongTi(-12)},
    .closing = {20, 30, 0, 1, 1, 0, 0, 1, 1},
};

}  // namespace

// clang-format off
const FormControl 标签2 = {
    .name = "标签2", .kind = ControlKind::Label,
    .left = 8, .top = 384, .width = 80, .height = 24,
    .visible = false, .disabled = false, .pointer = DefaultPointer,
    .menu = nullptr, .on_feedback = nullptr, .on_item = nullptr,
};

// Stays invisible, yet OnMainWindowCreated needs its window handle to register the hotkey.
const FormControl 标签1 = {
    .name = "标签1", .kind = ControlKind::Label,
    .left = 8, .top = 352, .width = 80, .height = 24,
    .visible = false, .disabled = false, .pointer = DefaultPointer,
    .menu = nullptr, .on_feedback = OnHotkeyFeedback, .on_item = nullptr,
};

// The menu benchmark copies this control and swaps its on_item, so a change of size or settings
// here reaches the benchmark too.
const FormControl 卷帘式菜单1 = {
    .name = "卷帘式菜单1", .kind = ControlKind::RollupMenu,
    .left = 0, .top = 0, .width = 128, .height = 432,
    .visible = true, .disabled = false, .pointer = HandPointer,
    .menu = &MenuSettings, .on_feedback = nullptr, .on_item = OnMenuItemClicked,
};

namespace {
const FormControl* const MainWindowControls[] = {&标签2, &标签1, &卷帘式菜单1};
}

// control_count has to be kept equal to the length of MainWindowControls, since the pointer does
// not carry it.
const FormWindow MainWindow = {
    .title = "墨川专用个人工具",
    .left = 1146, .top = 1316, .width = 134, .height = 452,
    .icon = &WindowIconFile,
    .visible = true,
    .controls = MainWindowControls, .control_count = 3,
    .on_created = OnMainWindowCreated,
    .on_tray_event = OnTrayEvent,
};
// clang-format on
