/*
 * Runs the whole program body once against the recording fake runtime, then reads the call log it
 * leaves: the window is loaded first, the message loop is next to last and the program's end is
 * last.
 */
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/fake/fake_runtime.h"

TEST(Startup, LoadsTheWindowThenRunsTheLoopThenEnds) {
    ResetFakeRuntime();
    ProgramMain();
    const auto& calls = Fake().calls;
    // With a single call, size() - 2 below would wrap round to a huge index.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().operation, "LoadWindow");
    EXPECT_EQ(calls.front().subject, &MainWindow);

    const RuntimeCall& loop = calls[calls.size() - 2];
    const RuntimeCall& end = calls.back();
    EXPECT_EQ(loop.operation, "RunMessageLoop");
    EXPECT_EQ(loop.numbers, std::vector<std::intptr_t>{0});
    EXPECT_EQ(end.operation, "EndProgram");
    EXPECT_EQ(end.numbers, std::vector<std::intptr_t>{0});

    // Between them only the creation handler's work; each runs once.
    const auto ops = Fake().Operations();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "LoadWindow"), 1);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "RunMessageLoop"), 1);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "EndProgram"), 1);
}
