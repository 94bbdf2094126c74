/*
 * Implements the runtime's operations without any system calls, by noting each call in one shared
 * object and answering from its settings. A test sets those fields, runs the launcher's code, then
 * reads back the calls, properties and written files. Calls are kept in the order they were made,
 * including those a handler makes while another operation is still running.
 */
#include "runtime/fake/fake_runtime.h"

namespace {

FakeRuntime the_fake;

void Record(std::string operation, const void* subject, std::vector<std::intptr_t> numbers = {},
            std::string text = {}) {
    the_fake.calls.push_back({std::move(operation), subject, std::move(numbers), std::move(text)});
}

}  // namespace

FakeRuntime& Fake() { return the_fake; }
// Assigning in place keeps references from Fake() valid, while calls, properties, settings and the
// import handler all return to their defaults. Settings must therefore be made after the reset.
void ResetFakeRuntime() { the_fake = FakeRuntime{}; }

std::vector<std::string> FakeRuntime::Operations() const {
    std::vector<std::string> names;
    for (const RuntimeCall& call : calls) names.push_back(call.operation);
    return names;
}

// The exclusive-or makes the handle differ from the plain address, yet the same subject gives the
// same handle and two subjects never share one.
SystemHandle FakeHandle(const void* subject) { return reinterpret_cast<SystemHandle>(subject) ^ 0x5a5a; }

// Like the real runtime: the properties start as the form gives them, then
// the creation event is raised.
void LoadWindow(const FormWindow& window) {
    // Recorded before the handler runs, so whatever on_created calls comes later in the list.
    Record("LoadWindow", &window);
    the_fake.properties[{&window, VisibleProperty}] = window.visible ? 1 : 0;
    // The form has no disabled flag for the window itself, so it starts enabled.
    the_fake.properties[{&window, DisabledProperty}] = 0;
    for (int i = 0; i < window.control_count; ++i) {
        const FormControl* c = window.controls[i];
        the_fake.properties[{c, VisibleProperty}] = c->visible ? 1 : 0;
        the_fake.properties[{c, DisabledProperty}] = c->disabled ? 1 : 0;
    }
    if (window.on_created != nullptr) window.on_created();
}

int RunMessageLoop(int value) {
    Record("RunMessageLoop", nullptr, {value});
    // Returns at once with the value it was given, without dispatching events.
    return value;
}

// Returns to the caller, so code after the call still runs under test.
void EndProgram(int exit_status) { Record("EndProgram", nullptr, {exit_status}); }

int ReadControlProperty(const FormWindow&, const FormControl& control, int property) {
    Record("ReadControlProperty", &control, {property});
    // A property never set reads as 0, and the lookup leaves that 0 in the map.
    return the_fake.properties[{&control, property}];
}

void WriteControlProperty(const FormWindow&, const FormWindow& itself, int property, int value) {
    Record("WriteControlProperty", &itself, {property, value});
    the_fake.properties[{&itself, property}] = value;
}

void WriteControlProperty(const FormWindow&, const FormControl& control, int property, int value) {
    Record("WriteControlProperty", &control, {property, value});
    the_fake.properties[{&control, property}] = value;
}

SystemHandle GetWindowHandle(const FormWindow& window) {
    Record("GetWindowHandle", &window);
    return FakeHandle(&window);
}

SystemHandle GetWindowHandle(const FormWindow&, const FormControl& control) {
    Record("GetWindowHandle", &control);
    return FakeHandle(&control);
}

bool RegisterLabelHotkey(SystemHandle window, SystemHandle label, int modifiers, int key_code) {
    // The subject stays null; both handles go in as numbers, window first.
    Record("RegisterLabelHotkey", nullptr,
           {static_cast<std::intptr_t>(window), static_cast<std::intptr_t>(label), modifiers, key_code});
    return true;
}

bool SetTrayIcon(const FormWindow& window, const ResourceBlob& icon_file, GbkText tip) {
    // The icon is noted by address and length, so a test can tell which blob was passed without
    // comparing bytes. The tip must not be null, as it becomes a std::string.
    Record("SetTrayIcon", &window, {reinterpret_cast<std::intptr_t>(icon_file.bytes), icon_file.length}, tip);
    return true;
}

bool RunCommandLine(GbkText command_line, bool wait, int show_mode) {
    Record("RunCommandLine", nullptr, {wait ? 1 : 0, show_mode}, command_line);
    return true;
}

std::string GetRunDirectory() {
    Record("GetRunDirectory", nullptr);
    return the_fake.run_directory;
}

bool FileExists(GbkText path) {
    Record("FileExists", nullptr, {}, path);
    return the_fake.file_exists;
}

bool WriteBytesToFile(GbkText path, const ResourceBlob& bytes) {
    Record("WriteBytesToFile", nullptr, {reinterpret_cast<std::intptr_t>(bytes.bytes), bytes.length}, path);
    // A refused write is still in the calls, but its bytes are not kept. A successful one leaves
    // file_exists as the test set it.
    if (!the_fake.write_succeeds) return false;
    the_fake.files_written.emplace_back(bytes.bytes, bytes.bytes + bytes.length);
    return true;
}

bool ChangeFileAttributes(GbkText path, int attributes) {
    Record("ChangeFileAttributes", nullptr, {attributes}, path);
    return true;
}

std::intptr_t CallImportedEntry(int entry_number, std::initializer_list<std::intptr_t> arguments) {
    // Entry 3 called with 7 and 8 is recorded as 3, 7, 8, while the handler gets 3 and the list 7,
    // 8.
    std::vector<std::intptr_t> numbers{entry_number};
    numbers.insert(numbers.end(), arguments.begin(), arguments.end());
    Record("CallImportedEntry", nullptr, numbers);
    // Calling an empty std::function would throw, so an unset handler answers 0.
    if (!the_fake.imported_entry) return 0;
    return the_fake.imported_entry(entry_number, std::vector<std::intptr_t>(arguments));
}
