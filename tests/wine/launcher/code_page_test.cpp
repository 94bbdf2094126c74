// Run with the system's ANSI code page set to 936 as well as to Wine's
// default: the title must come out right either way.
#include <gtest/gtest.h>
#include <windows.h>

#include "support/launcher_process.h"

TEST(CodePage, TheTitleIsRightWhateverTheAnsiCodePage) {
    // The session that sets LC_ALL=zh_CN.UTF-8 must really run under 936.
    char expected[16] = {};
    if (GetEnvironmentVariableA("EXPECTED_ACP", expected, sizeof expected) > 0) {
        ASSERT_EQ(GetACP(), static_cast<UINT>(atoi(expected)));
    }
    RunningLauncher l = StartLauncherIn(L"code-page");
    ASSERT_NE(l.window, nullptr);
    wchar_t title[64] = {};
    GetWindowTextW(l.window, title, 64);
    EXPECT_STREQ(title, L"墨川专用个人工具") << "ANSI code page " << GetACP();
    Kill(l.process);
}
