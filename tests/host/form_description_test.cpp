/*
 * Compares the static description of the main window with values written out by hand: its place,
 * title, icon, controls, menu settings and event handlers. No handler is run; the tests read the
 * MainWindow and menu data and compare addresses and contents. Texts are stored in GBK, so the
 * expected ones pass through Gbk first. A deliberate change to the form has to be repeated here.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/main_window.h"
#include "gbk.h"
#include "resources/resource_blobs.h"

TEST(FormDescription, Window) {
    EXPECT_EQ(MainWindow.title, Gbk("墨川专用个人工具"));
    // The same title as bytes, taken once from a GBK table.
    EXPECT_STREQ(MainWindow.title, "\xc4\xab\xb4\xa8\xd7\xa8\xd3\xc3\xb8\xf6\xc8\xcb\xb9\xa4\xbe\xdf");
    EXPECT_EQ(MainWindow.width, 134);
    EXPECT_EQ(MainWindow.height, 452);
    EXPECT_EQ(MainWindow.left, 1146);
    EXPECT_EQ(MainWindow.top, 1316);
    EXPECT_TRUE(MainWindow.visible);
    // Compares addresses, so an equal icon held in another blob would fail.
    EXPECT_EQ(MainWindow.icon, &WindowIconFile);
    EXPECT_EQ(MainWindow.icon->length, 92102u);
    EXPECT_EQ(MainWindow.on_created, &OnMainWindowCreated);
    EXPECT_EQ(MainWindow.on_tray_event, &OnTrayEvent);
}

// The order of the rows is part of what is tested: row i is compared with MainWindow.controls[i],
// so moving a control within the form breaks the test even when its own values stay the same.
TEST(FormDescription, ControlsInOrderWithTheirPlacesAndBindings) {
    struct Row {
        const FormControl* control;
        const char* name;
        ControlKind kind;
        int left, top, width, height;
        bool visible;
        int pointer;
        void (*on_feedback)(std::int32_t, std::int32_t);
        void (*on_item)(std::int32_t, std::int32_t);
    };
    const Row rows[] = {
        {&标签2, "标签2", ControlKind::Label, 8, 384, 80, 24, false, DefaultPointer, nullptr, nullptr},
        {&标签1, "标签1", ControlKind::Label, 8, 352, 80, 24, false, DefaultPointer, &OnHotkeyFeedback, nullptr},
        {&卷帘式菜单1, "卷帘式菜单1", ControlKind::RollupMenu, 0, 0, 128, 432, true, 32649, nullptr,
         &OnMenuItemClicked},
    };
    // Has to be an ASSERT, since the loop below indexes three controls and would read past a
    // shorter list.
    ASSERT_EQ(MainWindow.control_count, 3);
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        const FormControl& c = *MainWindow.controls[i];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(&c, r.control);
        EXPECT_EQ(c.name, Gbk(r.name));
        EXPECT_EQ(c.kind, r.kind);
        EXPECT_EQ((std::vector<int>{c.left, c.top, c.width, c.height}),
                  (std::vector<int>{r.left, r.top, r.width, r.height}));
        EXPECT_EQ(c.visible, r.visible);
        // The hide-to-tray code keeps its state in this property of 标签2, and a clear flag makes
        // the first hotkey press hide the window.
        EXPECT_FALSE(c.disabled) << "the hidden-state flag starts clear";
        EXPECT_EQ(c.pointer, r.pointer);
        EXPECT_EQ(c.on_feedback, r.on_feedback);
        EXPECT_EQ(c.on_item, r.on_item);
        // Menu settings must be present for the roll-up menu and null for the two labels.
        EXPECT_EQ(c.menu != nullptr, r.kind == ControlKind::RollupMenu);
    }
}

// The groups and items are left to the launch menu's tests; here it is the settings around them,
// compared block by block so that a value that slipped into the neighbouring place shows.
TEST(FormDescription, MenuSettingsInTheirOrder) {
    const RollupMenuSettings& m = *卷帘式菜单1.menu;
    for (std::uint8_t b : m.leading) EXPECT_EQ(b, 0);
    EXPECT_EQ(std::vector<int>(m.head, m.head + 5), (std::vector<int>{5, -1, 0x00808080, 6, 1}));
    EXPECT_EQ(m.image_list, &MenuImageList);
    EXPECT_EQ(m.image_list->length, 104312u);
    EXPECT_EQ(std::vector<int>(m.middle, m.middle + 3), (std::vector<int>{0, 1170, -1}));
    EXPECT_EQ(std::vector<std::uint32_t>(m.colours, m.colours + 14),
              (std::vector<std::uint32_t>{0xff000000, 0xff000000, 0xff000000, 0xff000000, 0, 0, 0, 0, 0x00ffffff,
                                          0x00ff0000, 0x0000ffff, 0x00ffffff, 0x00733c00, 0}));
    EXPECT_EQ(std::vector<int>(m.closing, m.closing + 9), (std::vector<int>{20, 30, 0, 1, 1, 0, 0, 1, 1}));
    // The two fonts differ in height alone: -14 for the first and -12 for the second.
    const int heights[] = {-14, -12};
    for (int i = 0; i < 2; ++i) {
        const LogicalFont& f = m.fonts[i];
        EXPECT_EQ(std::string(f.face_name), Gbk("宋体"));
        EXPECT_EQ((std::vector<int>{f.height, f.width, f.escapement, f.orientation, f.weight, f.italic, f.underline,
                                    f.strike_out, f.char_set, f.out_precision, f.clip_precision, f.quality,
                                    f.pitch_and_family}),
                  (std::vector<int>{heights[i], 0, 0, 0, 400, 0, 0, 0, 134, 3, 2, 1, 2}));
    }
}
