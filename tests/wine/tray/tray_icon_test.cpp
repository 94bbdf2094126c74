// The runtime's notification-area icon on a window of the test's own, where
// the shell can be asked about it while the window lives: Wine drops a
// destroyed window's icons itself, so removal can only be seen this way.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "resources/resource_blobs.h"
#include "runtime/win32/loaded_window.h"
#include "runtime/win32/tray_icon.h"

namespace {

constexpr UINT IconId = 1;  // the id the runtime gives each window's icon

std::vector<std::int32_t> reported;
void RecordTrayEvent(std::int32_t type) { reported.push_back(type); }

const FormWindow TestForm = {"tray test", 0, 0, 100, 100, nullptr, false, nullptr, 0, nullptr, RecordTrayEvent};

bool ShellHasIcon(HWND window) {
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = IconId;
    data.uFlags = NIF_TIP;
    wcscpy(data.szTip, L"probe");
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

void DeleteFromShell(HWND window) {
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = IconId;
    Shell_NotifyIconW(NIM_DELETE, &data);
}

class TrayIcon : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = CreateWindowExW(0, L"STATIC", L"tray test", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window_, nullptr);
        loaded_ = &AddLoadedWindow(TestForm);
        loaded_->window = window_;
        reported.clear();
    }
    void TearDown() override {
        RemoveTrayIcon(*loaded_);
        ForgetLoadedWindow(*loaded_);
        DestroyWindow(window_);
    }
    HWND window_ = nullptr;
    LoadedWindow* loaded_ = nullptr;
};

TEST_F(TrayIcon, RemoveDeletesTheIconWhileTheWindowLives) {
    ASSERT_TRUE(SetTrayIcon(TestForm, TrayIconFile, "墨川专业工具箱"));
    EXPECT_TRUE(ShellHasIcon(window_));
    EXPECT_EQ(loaded_->tray_tip, L"墨川专业工具箱");
    RemoveTrayIcon(*loaded_);
    EXPECT_FALSE(ShellHasIcon(window_));
    EXPECT_FALSE(loaded_->tray_icon);
    EXPECT_FALSE(loaded_->tray_added);
}

TEST_F(TrayIcon, ASecondSetReplacesTheIconAndDestroysTheOldOne) {
    ASSERT_TRUE(SetTrayIcon(TestForm, TrayIconFile, "墨川专业工具箱"));
    const HICON first = loaded_->tray_icon.get();
    ASSERT_TRUE(SetTrayIcon(TestForm, TrayIconFile, "墨川专业工具箱"));
    EXPECT_NE(loaded_->tray_icon.get(), first);
    ICONINFO info = {};
    EXPECT_FALSE(GetIconInfo(first, &info));
    EXPECT_TRUE(ShellHasIcon(window_));
}

TEST_F(TrayIcon, TheIconIsMadeAtTheSmallIconSize) {
    ASSERT_TRUE(SetTrayIcon(TestForm, TrayIconFile, "墨川专业工具箱"));
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(loaded_->tray_icon.get(), &info));
    BITMAP colour = {};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    EXPECT_EQ(colour.bmWidth, GetSystemMetrics(SM_CXSMICON));
}

TEST_F(TrayIcon, BadIconBytesSetNothing) {
    const unsigned char not_an_icon[] = {'M', 'Z', 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(SetTrayIcon(TestForm, ResourceBlob{not_an_icon, sizeof not_an_icon}, "x"));
    EXPECT_FALSE(ShellHasIcon(window_));
}

TEST_F(TrayIcon, TaskbarCreatedPutsADeletedIconBack) {
    ASSERT_TRUE(SetTrayIcon(TestForm, TrayIconFile, "墨川专业工具箱"));
    DeleteFromShell(window_);
    ASSERT_FALSE(ShellHasIcon(window_));
    OnTaskbarCreated(*loaded_);
    EXPECT_TRUE(ShellHasIcon(window_));
    // With the icon still there, it is updated in place.
    OnTaskbarCreated(*loaded_);
    EXPECT_TRUE(ShellHasIcon(window_));
    EXPECT_TRUE(loaded_->tray_added);
}

TEST_F(TrayIcon, ASetAfterTheShellLostTheIconAddsItAgain) {
    ASSERT_TRUE(SetTrayIcon(TestForm, TrayIconFile, "墨川专业工具箱"));
    DeleteFromShell(window_);
    ASSERT_TRUE(SetTrayIcon(TestForm, TrayIconFile, "墨川专业工具箱"));
    EXPECT_TRUE(ShellHasIcon(window_));
}

TEST_F(TrayIcon, NoTaskbarCreatedReAddBeforeAnySet) {
    OnTaskbarCreated(*loaded_);
    EXPECT_FALSE(ShellHasIcon(window_));
}

// The messages as Wine's tray sends them with NOTIFYICON_VERSION_4: the
// message in the low word of lParam, the icon's id in the high word.
struct TrayMessageCase {
    UINT message;
    UINT id;
    std::vector<std::int32_t> reported;
};
const TrayMessageCase TrayMessageCases[] = {
    {NIN_SELECT, IconId, {1}},        // the end of a left click
    {WM_CONTEXTMENU, IconId, {2}},    // the end of a right click
    {WM_LBUTTONDBLCLK, IconId, {3}},
    {WM_LBUTTONDOWN, IconId, {}},
    {WM_LBUTTONUP, IconId, {}},
    {WM_RBUTTONDOWN, IconId, {}},
    {WM_RBUTTONUP, IconId, {}},
    {WM_MOUSEMOVE, IconId, {}},
    {NIN_SELECT, IconId + 1, {}},     // not our icon
};

TEST_F(TrayIcon, MouseActionsRaiseTheirOperationTypes) {
    for (const TrayMessageCase& c : TrayMessageCases) {
        reported.clear();
        OnTrayMessage(*loaded_, MAKEWPARAM(1269, 789), MAKELPARAM(c.message, c.id));
        EXPECT_EQ(reported, c.reported) << "message " << std::hex << c.message << " id " << c.id;
    }
}

}  // namespace
