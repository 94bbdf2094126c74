// A recording stand-in for the GUI runtime, for host tests of the
// launcher's logic. Every operation appends what it was given to calls().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/runtime.h"

struct RuntimeCall {
    std::string operation;
    const void* subject = nullptr;  // the form window or control it names
    std::vector<std::intptr_t> numbers;
    std::string text;  // GBK, as passed
};

struct FakeRuntime {
    std::vector<RuntimeCall> calls;
    // (window or control, property) -> value
    std::map<std::pair<const void*, int>, int> properties;
    std::string run_directory = "C:\\launcher";
    bool file_exists = false;
    bool write_succeeds = true;
    std::vector<std::vector<unsigned char>> files_written;
    // Stands in for the imported entries; gets the entry number and arguments.
    std::function<std::intptr_t(int, const std::vector<std::intptr_t>&)> imported_entry;

    std::vector<std::string> Operations() const;
};

// The one fake; each test starts it afresh with ResetFakeRuntime().
FakeRuntime& Fake();
void ResetFakeRuntime();

// The handles the fake gives for a window or control.
SystemHandle FakeHandle(const void* subject);
