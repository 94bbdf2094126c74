// The GUI runtime as the launcher's own code sees it: the form-description
// types, resource blobs and the operations the launcher calls. This is the
// only header app/ and skin/ include; it must never pull in <windows.h>, so
// the same code builds against the Win32 runtime and the host-side fake.
//
// Texts are GBK (code page 936) byte strings, NUL-terminated. The runtime
// converts them to UTF-16 at each Windows call and nowhere else.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

using GbkText = const char*;

// A read-only byte block fixed in the program.
struct ResourceBlob {
    const unsigned char* bytes;
    std::uint32_t length;
};

// A system window handle, passed around as the 32-bit value it is on Win32.
using SystemHandle = std::uintptr_t;

// ---------------------------------------------------------------------------
// Form description

// A Windows logical font in its 60-byte 8-bit form (LOGFONTA's layout).
struct LogicalFont {
    std::int32_t height, width, escapement, orientation, weight;
    std::uint8_t italic, underline, strike_out, char_set;
    std::uint8_t out_precision, clip_precision, quality, pitch_and_family;
    char face_name[32];  // GBK
};
static_assert(sizeof(LogicalFont) == 60);

struct MenuItem {
    GbkText caption;
    std::int32_t picture;  // index into the menu's image list
    std::int32_t value;
    GbkText second_text;
};

struct MenuGroup {
    GbkText caption;
    std::int32_t values[8];
    std::int32_t item_count;  // its items follow the previous group's
};

// The settings of a roll-up menu, in the order the form holds them.
struct RollupMenuSettings {
    std::uint8_t leading[20];
    std::int32_t head[5];
    const ResourceBlob* image_list;
    std::int32_t middle[3];
    const MenuGroup* groups;
    std::int32_t group_count;
    const MenuItem* items;  // all groups' items, group by group
    std::uint32_t colours[14];
    LogicalFont fonts[2];
    std::int32_t closing[9];
};

enum class ControlKind { Label, RollupMenu };

// Mouse pointers, by their Windows cursor ids.
constexpr int DefaultPointer = 0;
constexpr int HandPointer = 32649;

struct FormControl {
    GbkText name;
    ControlKind kind;
    int left, top, width, height;
    bool visible;
    bool disabled;
    int pointer;
    const RollupMenuSettings* menu;                 // roll-up menus only
    void (*on_feedback)(std::int32_t, std::int32_t);  // labels: feedback event
    void (*on_item)(std::int32_t group, std::int32_t item);  // menus: item event
};

struct FormWindow {
    GbkText title;
    int left, top, width, height;
    const ResourceBlob* icon;  // an ICO file
    bool visible;
    const FormControl* const* controls;
    int control_count;
    void (*on_created)();
    void (*on_tray_event)(std::int32_t operation_type);
};

// ---------------------------------------------------------------------------
// Imported entries: the outside library entries the program calls, declared
// once by the program (see ImportedEntryTable) and called by number.

struct ImportedEntry {
    const char* library;  // bare file name, loaded at the first call
    const char* entry;
    int argument_count;   // each 32 bits, stdcall
};
extern const ImportedEntry ImportedEntryTable[];
extern const int ImportedEntryCount;

// ---------------------------------------------------------------------------
// Operations

constexpr int VisibleProperty = 5;
constexpr int DisabledProperty = 6;
constexpr int HiddenAttribute = 2;
constexpr int DefaultShowMode = -1;

void LoadWindow(const FormWindow& window);
int RunMessageLoop(int value);
void EndProgram(int exit_status);

// `control` names one of the window's controls; writes may name the window
// itself.
int ReadControlProperty(const FormWindow& window, const FormControl& control, int property);
void WriteControlProperty(const FormWindow& window, const FormWindow& itself, int property, int value);
void WriteControlProperty(const FormWindow& window, const FormControl& control, int property, int value);

SystemHandle GetWindowHandle(const FormWindow& window);
SystemHandle GetWindowHandle(const FormWindow& window, const FormControl& control);

bool RegisterLabelHotkey(SystemHandle window, SystemHandle label, int modifiers, int key_code);
bool SetTrayIcon(const FormWindow& window, const ResourceBlob& icon_file, GbkText tip);
bool RunCommandLine(GbkText command_line, bool wait, int show_mode = DefaultShowMode);

std::string GetRunDirectory();
bool FileExists(GbkText path);
bool WriteBytesToFile(GbkText path, const ResourceBlob& bytes);
bool ChangeFileAttributes(GbkText path, int attributes);

// Arguments are 32-bit values on Win32 (pointers included).
std::intptr_t CallImportedEntry(int entry_number, std::initializer_list<std::intptr_t> arguments);

// The program's entry, which the runtime calls once on the UI thread.
void ProgramMain();
