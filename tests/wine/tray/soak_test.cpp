// Many hides and shows through real input: the launcher keeps answering and
// holds no more GDI objects or kernel handles than after the first round.
#include <gtest/gtest.h>

#include "tests/wine/tray/tray_launcher.h"
#include "support/real_input.h"
#include "tests/wine/tray/resource_counts.h"

namespace {

constexpr int Rounds = 1000;  // each a hide and a show: 2000 presses

bool Toggle(const LauncherProcess& launcher) {
    const bool was_visible = launcher.Visible();
    PressAltS();
    return WaitUntil([&] { return launcher.Visible() != was_visible; });
}

bool Round(const LauncherProcess& launcher) { return Toggle(launcher) && Toggle(launcher); }

TEST(HotkeySoak, ThousandsOfTogglesLeakNothing) {
    LauncherProcess launcher;
    ASSERT_NE(launcher.window(), nullptr);
    // The first round makes the tray icon; what it takes stays.
    ASSERT_TRUE(Round(launcher));
    launcher.PassPostedMessages();
    const int gdi_before = GdiObjectCount(launcher.process());
    const int handles_before = KernelHandleCount(launcher.id());
    ASSERT_GT(gdi_before, 0);
    ASSERT_GT(handles_before, 0);

    for (int i = 1; i < Rounds; ++i) ASSERT_TRUE(Round(launcher)) << "round " << i;
    launcher.PassPostedMessages();

    EXPECT_TRUE(launcher.Answers());
    EXPECT_TRUE(launcher.Visible());
    EXPECT_LE(GdiObjectCount(launcher.process()), gdi_before);
    EXPECT_LE(KernelHandleCount(launcher.id()), handles_before);
}

}  // namespace
