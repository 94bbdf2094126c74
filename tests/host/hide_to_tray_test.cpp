/*
 * Tests how the hotkey and the tray icon hide and show the main window. The state under test is
 * the window's visibility, a flag kept in the disabled property of 标签2, and whether a tray icon
 * has been set. Enter puts the first two into the fake runtime, Raise calls the real handler, and
 * Now reads the result back from the properties and the call log. Enter must come first, because
 * it also resets the fake and so empties the log.
 */
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "gbk.h"
#include "resources/resource_blobs.h"
#include "runtime/fake/fake_runtime.h"

namespace {

enum class Event { Hotkey, TrayType1, TrayOther };

struct State {
    int visible, flag;
    bool icon_set;
    bool operator==(const State&) const = default;
};

// In ShownFromTray the window is visible while the flag still says hidden, because the tray event
// leaves the flag alone.
const State Loaded{1, 0, false}, Hidden{0, 1, true}, ShownByHotkey{1, 0, true}, ShownFromTray{1, 1, true};

// The icon part of the state is not stored here; the caller passes it to Now instead.
void Enter(const State& s) {
    ResetFakeRuntime();
    Fake().properties[{&MainWindow, VisibleProperty}] = s.visible;
    Fake().properties[{&标签2, DisabledProperty}] = s.flag;
}

// The log covers just the calls since Enter, so an icon set earlier has to come in as
// `icon_was_set`. Starting from Hidden, a hotkey press sets no icon, yet the result still has one.
State Now(bool icon_was_set) {
    bool icon_set = icon_was_set;
    for (const RuntimeCall& c : Fake().calls) icon_set |= c.operation == "SetTrayIcon";
    return {Fake().properties[{&MainWindow, VisibleProperty}], Fake().properties[{&标签2, DisabledProperty}], icon_set};
}

int TrayIconCalls() {
    int n = 0;
    for (const RuntimeCall& c : Fake().calls) {
        if (c.operation != "SetTrayIcon") continue;
        ++n;
        EXPECT_EQ(c.subject, &MainWindow);
        EXPECT_EQ(c.numbers[0], reinterpret_cast<std::intptr_t>(TrayIconFile.bytes));
        EXPECT_EQ(c.numbers[1], 92102);
        EXPECT_EQ(c.text, Gbk("墨川专业工具箱"));
        // Seven characters of two GBK bytes each; UTF-8 would take 21.
        EXPECT_EQ(c.text.size(), 14u);
    }
    return n;
}

void Raise(Event e) {
    switch (e) {
        // The two arguments are arbitrary: other tests pass 0, 0 and expect the same behaviour.
        case Event::Hotkey: OnHotkeyFeedback(12, -7); break;
        case Event::TrayType1: OnTrayEvent(1); break;
        case Event::TrayOther: OnTrayEvent(2); break;
    }
}

}  // namespace

// Covers the four states with three events each. The row to note is "shown from tray, hotkey": the
// flag is still 1, so the press takes the showing branch, leaves the window visible and clears the
// flag. Only a second press hides it, and that one sets the icon again.
TEST(HideToTray, EveryStateByEveryEvent) {
    struct Row {
        const char* name;
        State from;
        Event event;
        State to;
        int tray_icon_calls;
    };
    const Row rows[] = {
        {"loaded, hotkey", Loaded, Event::Hotkey, Hidden, 1},
        {"loaded, tray 1", Loaded, Event::TrayType1, Loaded, 0},
        {"loaded, tray other", Loaded, Event::TrayOther, Loaded, 0},
        {"hidden, hotkey", Hidden, Event::Hotkey, ShownByHotkey, 0},
        {"hidden, tray 1", Hidden, Event::TrayType1, ShownFromTray, 0},
        {"hidden, tray other", Hidden, Event::TrayOther, Hidden, 0},
        {"shown by hotkey, hotkey", ShownByHotkey, Event::Hotkey, Hidden, 1},
        {"shown by hotkey, tray 1", ShownByHotkey, Event::TrayType1, ShownByHotkey, 0},
        {"shown by hotkey, tray other", ShownByHotkey, Event::TrayOther, ShownByHotkey, 0},
        {"shown from tray, hotkey", ShownFromTray, Event::Hotkey, ShownByHotkey, 0},
        {"shown from tray, tray 1", ShownFromTray, Event::TrayType1, ShownFromTray, 0},
        {"shown from tray, tray other", ShownFromTray, Event::TrayOther, ShownFromTray, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Enter(r.from);
        Raise(r.event);
        EXPECT_TRUE(Now(r.from.icon_set) == r.to);
        EXPECT_EQ(TrayIconCalls(), r.tray_icon_calls);
    }
}

// The final state would look the same in any order, so this test reads the order from the log:
// window hidden, icon set, flag raised last.
TEST(HideToTray, HidesBeforeSettingTheIconAndTheFlag) {
    Enter(Loaded);
    OnHotkeyFeedback(0, 0);
    std::vector<std::string> writes;
    for (const RuntimeCall& c : Fake().calls) {
        if (c.operation == "WriteControlProperty")
            writes.push_back(c.subject == &MainWindow ? "visible " + std::to_string(c.numbers[1])
                                                      : "flag " + std::to_string(c.numbers[1]));
        if (c.operation == "SetTrayIcon") writes.push_back("icon");
    }
    EXPECT_EQ(writes, (std::vector<std::string>{"visible 0", "icon", "flag 1"}));
}

TEST(HideToTray, AFlagOtherThanZeroOrOneChangesNothing) {
    for (int flag : {2, -1}) {
        Enter({1, flag, true});
        OnHotkeyFeedback(0, 0);
        // Reading the flag is allowed; a write or an icon call would fail here.
        for (const RuntimeCall& c : Fake().calls) EXPECT_EQ(c.operation, "ReadControlProperty");
    }
}

// From Hidden, type 1 must make one write, to the window, and the other types no call at all. The
// flag is not even read, since a read would be logged too.
TEST(HideToTray, TheTrayEventNeverTouchesTheFlagOrTheIcon) {
    for (int type : {1, 0, 2, 3, -1}) {
        Enter(Hidden);
        OnTrayEvent(type);
        for (const RuntimeCall& c : Fake().calls) {
            EXPECT_EQ(c.operation, "WriteControlProperty");
            EXPECT_EQ(c.subject, &MainWindow);
        }
        EXPECT_EQ(Fake().calls.size(), type == 1 ? 1u : 0u);
    }
}
