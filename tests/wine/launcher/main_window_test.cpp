// The real launcher.exe, started in the session's desktop.
#include <gtest/gtest.h>
#include <windows.h>

#include "support/launcher_process.h"

namespace {

struct Child {
    HWND window;
    std::wstring cls;
    RECT place;  // in the parent's client coordinates
};

// Visits direct children only, from the top of the Z order down; a child's own children are left
// out.
std::vector<Child> ChildrenOf(HWND parent) {
    std::vector<Child> children;
    for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        wchar_t cls[64] = {};
        GetClassNameW(c, cls, 64);
        RECT r;
        GetWindowRect(c, &r);
        // GetWindowRect answers in screen coordinates. A RECT lies in memory as two POINTs, so a
        // count of 2 moves both corners at once, and the positions no longer depend on where the
        // window opened.
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
        children.push_back({c, cls, r});
    }
    return children;
}

// Matches the top left corner exactly and gives the first such child in Z order, or null. The
// pointer goes into the caller's vector, which must stay alive and unchanged while it is used.
const Child* At(const std::vector<Child>& children, int left, int top) {
    for (const Child& c : children) {
        if (c.place.left == left && c.place.top == top) return &c;
    }
    return nullptr;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        launcher_ = StartLauncherIn(L"window");
        ASSERT_NE(launcher_.window, nullptr) << "no window came up";
    }
    // Google Test calls this even when the ASSERT in SetUp fails, so a launcher whose window never
    // came up is ended too.
    void TearDown() override { Kill(launcher_.process); }
    RunningLauncher launcher_;
};

}  // namespace

TEST_F(MainWindowTest, ShowsItsTitledWindowWithTheMenuAndHiddenLabels) {
    HWND w = launcher_.window;
    wchar_t title[64] = {};
    GetWindowTextW(w, title, 64);
    EXPECT_STREQ(title, L"墨川专用个人工具");
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(GetParent(w), nullptr);
    EXPECT_TRUE(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_APPWINDOW) << "it has its taskbar button, skinned or not";

    RECT client;
    GetClientRect(w, &client);
    EXPECT_GE(client.right, 128);
    EXPECT_GE(client.bottom, 432) << "the menu fits whole";

    const auto children = ChildrenOf(w);
    const Child* menu = At(children, 0, 0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->place.right - menu->place.left, 128);
    EXPECT_EQ(menu->place.bottom - menu->place.top, 432);
    EXPECT_TRUE(IsWindowVisible(menu->window));

    const Child* flag_label = At(children, 8, 384);
    const Child* hotkey_label = At(children, 8, 352);
    ASSERT_NE(flag_label, nullptr);
    ASSERT_NE(hotkey_label, nullptr);
    for (const Child* label : {flag_label, hotkey_label}) {
        EXPECT_EQ(label->place.right - label->place.left, 80);
        EXPECT_EQ(label->place.bottom - label->place.top, 24);
        // A child of a hidden window counts as invisible as well, so this tells something about
        // the label itself only because w was found visible above.
        EXPECT_FALSE(IsWindowVisible(label->window));
    }
    EXPECT_TRUE(IsWindowEnabled(flag_label->window)) << "the hidden-state flag starts clear";
}

TEST_F(MainWindowTest, OpensWhereItCanBeSeenWhole) {
    RECT r;
    GetWindowRect(launcher_.window, &r);
    MONITORINFO m = {};
    // GetMonitorInfoW fails unless cbSize is set beforehand, and rcWork would then stay all zeros.
    m.cbSize = sizeof m;
    GetMonitorInfoW(MonitorFromWindow(launcher_.window, MONITOR_DEFAULTTONEAREST), &m);
    EXPECT_GE(r.left, m.rcWork.left);
    EXPECT_GE(r.top, m.rcWork.top);
    EXPECT_LE(r.right, m.rcWork.right);
    EXPECT_LE(r.bottom, m.rcWork.bottom) << r.left << "," << r.top << " " << r.right - r.left << "x" << r.bottom - r.top;
}

TEST_F(MainWindowTest, ClosingEndsTheProgramWithStatusZeroWritingNothing) {
    // Taken with the window already up, so what was written during start is in both lists.
    const auto before = FilesIn(launcher_.directory);
    EXPECT_EQ(CloseAndWait(launcher_.process, launcher_.window), 0);
    EXPECT_EQ(FilesIn(launcher_.directory), before);
}

TEST_F(MainWindowTest, ASecondCopyShowsASecondWindow) {
    StartedProcess second = Start(launcher_.exe);
    HWND other = WaitForWindow(second.id);
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, launcher_.window);
    EXPECT_TRUE(IsWindowVisible(launcher_.window));
    // TearDown ends only launcher_, so the second copy has to be ended here.
    Kill(second);
}

TEST(LauncherExecutable, CarriesIconGroup129WithNineImages) {
    // Mapped as data, the executable's resources can be read without running its code.
    HMODULE exe = LoadLibraryExW(BuiltLauncher().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(exe, nullptr);
    HRSRC group = FindResourceW(exe, MAKEINTRESOURCEW(129), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(exe, group)));
    // The count is a little-endian word at byte 4 of the 6-byte header. A wrong count must stop
    // the test here, because the loop below reads nine entries.
    ASSERT_EQ(bytes[4] | bytes[5] << 8, 9);
    // 14-byte entries: width, height, colours, 0, planes, bits, size, id.
    struct Row { int size, bits, bytes, id; };
    // The byte sizes follow from the image formats: 128 pixels square at 32 bits is a 40-byte
    // header, 65536 bytes of colour and 2048 of mask, 67624 together. That is more than 16 bits
    // hold, so the loop also reads the size's third byte.
    const Row rows[] = {{32, 1, 304, 1},   {48, 4, 1640, 2},   {48, 8, 3752, 3}, {32, 8, 2216, 4}, {16, 8, 1384, 5},
                        {128, 32, 67624, 6}, {48, 32, 9640, 7}, {32, 32, 4264, 8}, {16, 32, 1128, 9}};
    for (int i = 0; i < 9; ++i) {
        const unsigned char* e = bytes + 6 + 14 * i;
        EXPECT_EQ(e[0], rows[i].size) << i;
        EXPECT_EQ(e[6] | e[7] << 8, rows[i].bits) << i;
        EXPECT_EQ(e[8] | e[9] << 8 | e[10] << 16, rows[i].bytes) << i;
        EXPECT_EQ(e[12] | e[13] << 8, rows[i].id) << i;
    }
    FreeLibrary(exe);
}
