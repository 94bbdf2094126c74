// The menu control in a real window on the Wine desktop, driven by real
// mouse input (SendInput), as a user would.
#include "runtime/win32/rollup_menu.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/wine/menu/fixture_stream.h"

namespace {

// The launcher's shape and settings, with test pictures.
const std::vector<unsigned char> Pictures = MakeFixtureStream({});
const ResourceBlob PictureBlob = {Pictures.data(), static_cast<std::uint32_t>(Pictures.size())};

const MenuGroup Groups[6] = {
    {"---聊天工具---", {0, 0, -1, -1, -1, -1, 0, 0}, 2},  {"---娱乐工具---", {0, -1, -1, -1, -1, -1, 0, 0}, 6},
    {"---游戏工具---", {0, -1, -1, -1, -1, -1, 0, 0}, 2},  {"---专业工具---", {0, -1, -1, -1, -1, -1, 0, 0}, 10},
    {"---记录工具---", {0, -1, -1, -1, -1, -1, 0, 0}, 4},  {"---数据存储---", {0, -1, -1, -1, -1, -1, 0, 0}, 11},
};

const std::vector<MenuItem> Items = [] {
    std::vector<MenuItem> items;
    for (int i = 0; i < 35; ++i) items.push_back({"条目", i % 25, 0, ""});
    return items;
}();

constexpr LogicalFont SongTi(std::int32_t height) {
    return {height, 0, 0, 0, 400, 0, 0, 0, 134, 3, 2, 1, 2, "宋体"};
}

const RollupMenuSettings Settings = {
    {}, {5, -1, 0x00808080, 6, 1}, &PictureBlob, {0, 1170, -1}, Groups, 6, Items.data(),
    {0xff000000, 0xff000000, 0xff000000, 0xff000000, 0, 0, 0, 0, 0x00ffffff, 0x00ff0000, 0x0000ffff, 0x00ffffff,
     0x00733c00, 0},
    {SongTi(-14), SongTi(-12)}, {20, 30, 0, 1, 1, 0, 0, 1, 1},
};

std::vector<std::pair<int, int>> Picks;
void RecordPick(std::int32_t group, std::int32_t item) { Picks.emplace_back(group, item); }

const FormControl Menu = {
    "卷帘式菜单1", ControlKind::RollupMenu, 0, 0, 128, 432, true, false, HandPointer, &Settings, nullptr, RecordPick,
};

constexpr POINT HostPlace = {300, 120};

// Pumps the thread's messages until the menu has handled `message` (at
// `at`, when given). The deadline only stops a broken run from hanging.
bool PumpUntilMenuHandled(HWND menu, UINT message, const POINT* at = nullptr) {
    const DWORD deadline = GetTickCount() + 10000;
    while (GetTickCount() < deadline) {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            bool seen = m.hwnd == menu && m.message == message;
            if (seen && at != nullptr)
                seen = static_cast<short>(LOWORD(m.lParam)) == at->x && static_cast<short>(HIWORD(m.lParam)) == at->y;
            TranslateMessage(&m);
            DispatchMessageW(&m);
            if (seen) return true;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }
    return false;
}

// Every event carries its place, so a button never goes down where an
// earlier move was still on its way.
void Send(POINT client, DWORD flags, DWORD data = 0) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(HostPlace.x + client.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(HostPlace.y + client.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input.mi.mouseData = data;
    SendInput(1, &input, sizeof input);
}

class RollupMenuWindow : public ::testing::Test {
protected:
    void SetUp() override {
        Picks.clear();
        host_ = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"menu test", WS_POPUP | WS_VISIBLE, HostPlace.x, HostPlace.y,
                                128, 432, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(host_, nullptr);
        menu_ = CreateRollupMenu(host_, Menu);
        ASSERT_NE(menu_, nullptr);
        SetForegroundWindow(host_);
        UpdateWindow(host_);
        // Far from the menu, and a pause in double-click terms is not
        // needed: each test starts with the mouse elsewhere.
        SetCursorPos(20, 20);
    }
    void TearDown() override {
        if (host_ != nullptr) DestroyWindow(host_);
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    }

    void MoveTo(int x, int y) {
        at_ = {x, y};
        Send(at_, 0);
        ASSERT_TRUE(PumpUntilMenuHandled(menu_, WM_MOUSEMOVE, &at_));
    }
    void Press() {
        Send(at_, MOUSEEVENTF_LEFTDOWN);
        ASSERT_TRUE(PumpUntilMenuHandled(menu_, WM_LBUTTONDOWN, &at_));
    }
    void Release() {
        Send(at_, MOUSEEVENTF_LEFTUP);
        ASSERT_TRUE(PumpUntilMenuHandled(menu_, WM_LBUTTONUP, &at_));
    }
    void Wheel(int notches) {
        Send(at_, MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA));
        ASSERT_TRUE(PumpUntilMenuHandled(menu_, WM_MOUSEWHEEL));
    }
    void ClickAt(int x, int y) {
        MoveTo(x, y);
        Press();
        Release();
    }

    POINT at_ = {};
    HWND host_ = nullptr;
    HWND menu_ = nullptr;
};

using Picked = std::vector<std::pair<int, int>>;

TEST_F(RollupMenuWindow, ClickOnItemRaisesItsPairOnce) {
    struct Row {
        int header_y;  // header to click first, or -1
        int item_y;
        std::pair<int, int> want;
    };
    const Row rows[] = {
        {-1, 25, {0, 0}},   // group 0 is open at start
        {-1, 75, {0, 1}},
        {342, 85, {1, 1}},   // header 1 sits at the bottom while group 0 is open
        {382, 375, {3, 9}},  // and header 3 while group 1 is open
        {412, 120, {5, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item_y);
        if (row.header_y >= 0) ClickAt(64, row.header_y);
        Picks.clear();
        ClickAt(40, row.item_y);
        EXPECT_EQ(Picks, (Picked{row.want}));
    }
}

TEST_F(RollupMenuWindow, ClickOnHeaderOpensItsGroupAndRaisesNothing) {
    ClickAt(64, 382);  // header 3, at the bottom while group 0 is open
    EXPECT_TRUE(Picks.empty());
    ClickAt(40, 95);  // now the first item of group 3
    EXPECT_EQ(Picks, (Picked{{3, 0}}));
}

TEST_F(RollupMenuWindow, PressAndReleaseOnDifferentPlacesRaiseNothing) {
    struct Row {
        const char* what;
        int down_y, up_y;
    };
    const Row rows[] = {
        // Each press lies away from the one before, so none is the second
        // half of a double-click.
        {"item to item", 25, 65},
        {"item to empty band", 35, 200},
        {"empty band to item", 200, 25},
        {"item to header", 65, 10},
        {"header to item", 342, 25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MoveTo(40, row.down_y);
        Press();
        MoveTo(40, row.up_y);
        Release();
    }
    EXPECT_TRUE(Picks.empty());
}

TEST_F(RollupMenuWindow, ReleaseOutsideTheMenuRaisesNothing) {
    MoveTo(40, 25);
    Press();
    MoveTo(40, 445);  // below the control, the mouse still captured
    Release();
    EXPECT_TRUE(Picks.empty());
}

TEST_F(RollupMenuWindow, DoubleClickOnItemRaisesOnce) {
    ClickAt(40, 25);
    Send(at_, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(PumpUntilMenuHandled(menu_, WM_LBUTTONDBLCLK, &at_));
    Release();
    EXPECT_EQ(Picks, (Picked{{0, 0}}));
}

TEST_F(RollupMenuWindow, WheelScrollsGroupFiveSoItsLastItemCanBeClicked) {
    ClickAt(64, 422);  // header 5
    ClickAt(40, 405);
    EXPECT_EQ(Picks, (Picked{{5, 9}}));
    MoveTo(40, 300);
    Wheel(-1);
    Picks.clear();
    ClickAt(80, 405);  // away from the last click, so not a double-click
    EXPECT_EQ(Picks, (Picked{{5, 10}}));
}

TEST_F(RollupMenuWindow, WheelLeavesAGroupThatFitsWhereItIs) {
    MoveTo(40, 60);
    Wheel(-1);
    ClickAt(40, 25);
    EXPECT_EQ(Picks, (Picked{{0, 0}}));
}

TEST_F(RollupMenuWindow, PointerOverTheMenuIsTheHand) {
    MoveTo(64, 200);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    MoveTo(64, 10);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

}  // namespace
