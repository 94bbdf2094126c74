/*
 * Runs the main window's creation handler against the fake runtime and reads the log of calls it
 * leaves. One test checks the order of the engine, handle and hotkey calls; the other checks that
 * no control property is read or written.
 */
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "runtime/fake/fake_runtime.h"

TEST(CreationHandler, SkinsThenRegistersAltSOnTheLabel) {
    ResetFakeRuntime();
    Fake().file_exists = true;
    OnMainWindowCreated();

    // Other operations, such as the file check made while installing the engine, are left out, so
    // the final comparison concerns just these three kinds of call.
    std::vector<std::string> engine_and_handles;
    for (const RuntimeCall& call : Fake().calls) {
        if (call.operation == "CallImportedEntry") {
            engine_and_handles.push_back("entry " + std::to_string(call.numbers[0]));
        } else if (call.operation == "GetWindowHandle") {
            engine_and_handles.push_back(call.subject == &MainWindow ? "window handle"
                                         : call.subject == &标签1    ? "label handle"
                                                                     : "other handle");
        } else if (call.operation == "RegisterLabelHotkey") {
            engine_and_handles.push_back("register");
            // The window's handle comes first, then the label's, then 1 for Alt and 83, the key
            // code of S.
            EXPECT_EQ(call.numbers, (std::vector<std::intptr_t>{
                                        static_cast<std::intptr_t>(FakeHandle(&MainWindow)),
                                        static_cast<std::intptr_t>(FakeHandle(&标签1)), 1, 83}));
        }
    }
    // Entry 0 attaches the skin and entry 1 switches Aero on; both must come before any handle is
    // fetched.
    EXPECT_EQ(engine_and_handles,
              (std::vector<std::string>{"entry 0", "entry 1", "window handle", "label handle", "register"}));
}

TEST(CreationHandler, TouchesNoProperty) {
    ResetFakeRuntime();
    OnMainWindowCreated();
    for (const RuntimeCall& call : Fake().calls) {
        EXPECT_NE(call.operation, "ReadControlProperty");
        EXPECT_NE(call.operation, "WriteControlProperty");
    }
}
