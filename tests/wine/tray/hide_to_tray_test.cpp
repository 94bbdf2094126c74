// Alt+S and the notification-area icon, driven as a user drives them, on
// the real launcher in the test desktop.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include "tests/wine/tray/tray_launcher.h"
#include "support/real_input.h"
#include "tests/wine/tray/tray_slot.h"

namespace {

// The launcher's icon is known to the shell by its window and this id.
constexpr UINT LauncherTrayIconId = 1;

const std::wstring TrayIcoPath = WindowsPath(TRAY_ICO);

bool HotkeyIsFree() {
    if (!RegisterHotKey(nullptr, 1, MOD_ALT, 'S')) return false;
    UnregisterHotKey(nullptr, 1);
    return true;
}

bool ShowsIcon(const SlotPixels& empty) {
    return DifferentPixels(ReadTraySlot(), SlotWithIcon(empty, TrayIcoPath.c_str())) == 0;
}

// Wine's tray forwards clicks to the launcher on its own time.
void LetTrayClickArrive(const LauncherProcess& launcher) {
    Sleep(200);
    launcher.PassPostedMessages();
}

class HideToTray : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HotkeyIsFree()) << "another program holds Alt+S";
        MoveMouseTo({640, 400});
        // Before the launcher: its window reaches down over the slot.
        empty_slot_ = ReadTraySlot();
        launcher_ = std::make_unique<LauncherProcess>();
        ASSERT_NE(launcher_->window(), nullptr);
    }
    void TearDown() override {
        launcher_.reset();
        // Wine drops a destroyed window's icon; the next test starts with
        // an empty slot.
        WaitUntil([&] { return DifferentPixels(ReadTraySlot(), empty_slot_) == 0; });
    }

    void Hide() {
        PressAltS();
        ASSERT_TRUE(WaitUntil([&] { return !launcher_->Visible(); }));
    }
    void Show() {
        PressAltS();
        ASSERT_TRUE(WaitUntil([&] { return launcher_->Visible(); }));
    }

    std::unique_ptr<LauncherProcess> launcher_;
    SlotPixels empty_slot_;
};

TEST_F(HideToTray, AltSHidesTheWindowIntoTheNotificationArea) {
    ASSERT_EQ(DifferentPixels(empty_slot_, SlotWithIcon(empty_slot_, TrayIcoPath.c_str())) > 0, true)
        << "the icon cannot be told from the empty slot";
    EXPECT_FALSE(ShowsIcon(empty_slot_));
    Hide();
    EXPECT_TRUE(WaitUntil([&] { return ShowsIcon(empty_slot_); }));
}

TEST_F(HideToTray, AltSAgainShowsItAndTheNextHidesAgain) {
    Hide();
    Show();
    launcher_->PassPostedMessages();
    EXPECT_TRUE(launcher_->Visible());
    Hide();
    EXPECT_TRUE(WaitUntil([&] { return ShowsIcon(empty_slot_); }));
}

TEST_F(HideToTray, LeftClickOnTheIconShowsTheWindowAndLeavesTheFlagSet) {
    Hide();
    ASSERT_TRUE(WaitUntil([&] { return ShowsIcon(empty_slot_); }));
    ClickAt(FirstTrayIconCentre, false);
    ASSERT_TRUE(WaitUntil([&] { return launcher_->Visible(); }));
    // Still flagged hidden: the next Alt+S shows (it is shown already),
    // and the one after hides.
    PressAltS();
    launcher_->PassPostedMessages();
    EXPECT_TRUE(launcher_->Visible());
    Hide();
}

TEST_F(HideToTray, RightClickOnTheIconChangesNothing) {
    Hide();
    ASSERT_TRUE(WaitUntil([&] { return ShowsIcon(empty_slot_); }));
    ClickAt(FirstTrayIconCentre, true);
    LetTrayClickArrive(*launcher_);
    EXPECT_FALSE(launcher_->Visible());
    Show();
}

// The keyboard repeats the held key; Wine posts WM_HOTKEY for each repeat.
// 45 repeats (1.5 s) make 46 key-downs: taken each, they would leave the
// window as it was.
TEST_F(HideToTray, HoldingAltSTogglesOnce) {
    HoldAltS(45);
    launcher_->PassPostedMessages();
    EXPECT_FALSE(launcher_->Visible());
    HoldAltS(45);
    launcher_->PassPostedMessages();
    EXPECT_TRUE(launcher_->Visible());
}

TEST_F(HideToTray, TheIconComesBackWhenTheTaskbarIsRecreated) {
    Hide();
    ASSERT_TRUE(WaitUntil([&] { return ShowsIcon(empty_slot_); }));
    NOTIFYICONDATAW icon = {};
    icon.cbSize = sizeof icon;
    icon.hWnd = launcher_->window();
    icon.uID = LauncherTrayIconId;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &icon));
    ASSERT_TRUE(WaitUntil([&] { return DifferentPixels(ReadTraySlot(), empty_slot_) == 0; }));
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0, SMTO_ABORTIFHUNG, 5000,
                        &result);
    EXPECT_TRUE(WaitUntil([&] { return ShowsIcon(empty_slot_); }));
    // And it still answers clicks.
    ClickAt(FirstTrayIconCentre, false);
    EXPECT_TRUE(WaitUntil([&] { return launcher_->Visible(); }));
}

class HotkeyHeldElsewhere : public ::testing::Test {
protected:
    void SetUp() override {
        const std::wstring exe = WindowsPath(HOTKEY_HOLDER_EXE);
        std::wstring command = L"\"" + exe + L"\"";
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        ASSERT_TRUE(CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &holder_));
        ASSERT_TRUE(WaitUntil([] { return !HotkeyIsFree(); }));
    }
    void TearDown() override {
        TerminateProcess(holder_.hProcess, 0);
        WaitForSingleObject(holder_.hProcess, 10000);
        CloseHandle(holder_.hThread);
        CloseHandle(holder_.hProcess);
    }
    PROCESS_INFORMATION holder_ = {};
};

TEST_F(HotkeyHeldElsewhere, TheLauncherStartsWithoutAMessage) {
    LauncherProcess launcher;
    ASSERT_NE(launcher.window(), nullptr);
    launcher.PassPostedMessages();
    EXPECT_TRUE(launcher.Visible());
    EXPECT_EQ(VisibleTopLevelWindowCount(launcher.id()), 1);
    // Alt+S goes to the other program.
    PressAltS();
    launcher.PassPostedMessages();
    EXPECT_TRUE(launcher.Visible());
}

}  // namespace
