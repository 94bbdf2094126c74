// The launcher's window as a user sees it after start: skin 7's frame and
// caption on the screen around a client the menu fits in, and the Aero
// effect's see-through. With an engine file that cannot load: Wine's own
// frame, opaque.
#include <gtest/gtest.h>
#include <windows.h>

#include "support/launcher_process.h"

namespace {

// Skin 7, from resources/skins/src/07.txt.
constexpr int Frame = 2, Caption = 26;
constexpr COLORREF CaptionTop = RGB(0x2a, 0x4a, 0x7f), CaptionBottom = RGB(0x13, 0x25, 0x4a);
constexpr COLORREF InactiveTop = RGB(0x6b, 0x7a, 0x93), InactiveBottom = RGB(0x56, 0x63, 0x7a);
constexpr COLORREF FrameActive = RGB(0x0f, 0x1d, 0x3a), FrameInactive = RGB(0x4a, 0x56, 0x6b);
constexpr BYTE AeroAlpha = 235;

// Left of the caption's icon, where the caption shows nothing but its colour.
constexpr int CaptionX = Frame + 2;
constexpr int FirstCaptionRow = Frame, LastCaptionRow = Frame + Caption - 1;

// What the screen shows at (x, y) of the window, 0, 0 its top left corner.
// Xvfb composes nothing, so a layered window shows its own colours there.
COLORREF ScreenPixel(HWND window, int x, int y) {
    RECT r;
    GetWindowRect(window, &r);
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, r.left + x, r.top + y);
    ReleaseDC(nullptr, screen);
    return c;
}

// The pixel once it shows `wanted`, or as last seen after a few seconds.
COLORREF PixelOnceItIs(HWND window, int x, int y, COLORREF wanted) {
    COLORREF seen = ScreenPixel(window, x, y);
    for (int waited = 0; seen != wanted && waited < 3000; waited += 50) {
        Sleep(50);
        seen = ScreenPixel(window, x, y);
    }
    return seen;
}

// The non-client area's thickness on each side.
RECT Insets(HWND window) {
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return {origin.x - outer.left, origin.y - outer.top, outer.right - origin.x - client.right,
            outer.bottom - origin.y - client.bottom};
}

SIZE WindowSize(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// Started and idle: its window is shown and painted.
RunningLauncher Started(RunningLauncher l) {
    if (l.window != nullptr) WaitForInputIdle(l.process.process, 10000);
    return l;
}

// A launcher copy whose directory holds a 0-byte "SkinH_EL.dll" before it starts.
RunningLauncher StartedWithEmptyEngineFile() {
    RunningLauncher l;
    l.directory = FreshDirectory(L"empty-engine");
    CopyInto(BuiltLauncher(), l.directory, &l.exe);
    CloseHandle(CreateFileW((l.directory + L"\\SkinH_EL.dll").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    l.process = Start(l.exe);
    l.window = WaitForWindow(l.process.id);
    return Started(l);
}

class SkinnedWindowTest : public ::testing::Test {
protected:
    void TearDown() override { Kill(launcher_.process); }
    RunningLauncher launcher_;
};

}  // namespace

TEST_F(SkinnedWindowTest, ComesUpInSkinSevensFrameAroundAClientTheMenuFits) {
    launcher_ = Started(StartLauncherIn(L"skinned"));
    HWND w = launcher_.window;
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(GetForegroundWindow(), w) << "a started launcher comes up active";

    const RECT insets = Insets(w);
    EXPECT_EQ(insets.left, Frame);
    EXPECT_EQ(insets.right, Frame);
    EXPECT_EQ(insets.bottom, Frame);
    EXPECT_EQ(insets.top, Frame + Caption);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_GE(client.right, 128);
    EXPECT_GE(client.bottom, 432);

    EXPECT_EQ(PixelOnceItIs(w, CaptionX, FirstCaptionRow, CaptionTop), CaptionTop);
    EXPECT_EQ(ScreenPixel(w, CaptionX, LastCaptionRow), CaptionBottom);
    const SIZE size = WindowSize(w);
    const struct {
        int x, y;
    } frame[] = {{0, 0}, {1, size.cy / 2}, {size.cx - 1, size.cy / 2}, {size.cx / 2, size.cy - 1}, {CaptionX, 0}};
    for (const auto& at : frame) EXPECT_EQ(ScreenPixel(w, at.x, at.y), FrameActive) << at.x << ", " << at.y;
}

TEST_F(SkinnedWindowTest, TheAeroEffectLayersItWithTheSkinsAlpha) {
    launcher_ = Started(StartLauncherIn(L"aero"));
    HWND w = launcher_.window;
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(w, nullptr, &alpha, &flags)) << GetLastError();
    EXPECT_EQ(alpha, AeroAlpha);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
}

TEST_F(SkinnedWindowTest, AnEngineFileThatCannotLoadLeavesWinesOwnFrameOpaque) {
    launcher_ = StartedWithEmptyEngineFile();
    HWND w = launcher_.window;
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(GetForegroundWindow(), w);

    RECT own = {0, 0, 0, 0};
    AdjustWindowRectEx(&own, GetWindowLongW(w, GWL_STYLE), FALSE, GetWindowLongW(w, GWL_EXSTYLE));
    const RECT insets = Insets(w);
    EXPECT_EQ(insets.left, -own.left);
    EXPECT_EQ(insets.top, -own.top);
    EXPECT_EQ(insets.right, own.right);
    EXPECT_EQ(insets.bottom, own.bottom);

    // Wine's caption, left of its icon, in the system's active caption colour.
    EXPECT_EQ(PixelOnceItIs(w, insets.left + 1, insets.top / 2, GetSysColor(COLOR_ACTIVECAPTION)),
              GetSysColor(COLOR_ACTIVECAPTION));
    for (int y : {FirstCaptionRow, LastCaptionRow, static_cast<int>(insets.top / 2)}) {
        const COLORREF seen = ScreenPixel(w, CaptionX, y);
        for (COLORREF skin7 : {CaptionTop, CaptionBottom, InactiveTop, InactiveBottom, FrameActive, FrameInactive})
            EXPECT_NE(seen, skin7) << "row " << y;
    }

    EXPECT_FALSE(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    EXPECT_FALSE(GetLayeredWindowAttributes(w, nullptr, &alpha, &flags));
}
