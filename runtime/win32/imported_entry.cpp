// Calls into outside libraries by entry number. A library is loaded at the
// first call of one of its entries, by its bare name, from the executable's
// own directory only, so a file of that name elsewhere is never loaded.
#include <windows.h>

#include <cstring>
#include <vector>

#include "runtime/runtime.h"
#include "runtime/win32/gbk_text.h"

namespace {

struct LoadedLibrary {
    const char* name;
    HMODULE module;  // stays loaded for the rest of the run
};

HMODULE Library(const char* name) {
    static std::vector<LoadedLibrary> loaded;
    for (const LoadedLibrary& library : loaded) {
        if (std::strcmp(library.name, name) == 0) return library.module;
    }
    HMODULE module = LoadLibraryExW(WideFromGbk(name).c_str(), nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
    if (module != nullptr) loaded.push_back({name, module});
    return module;
}

using Arg = std::intptr_t;

template <typename... Args>
Arg CallAs(FARPROC entry, Args... args) {
    return reinterpret_cast<Arg(WINAPI*)(Args...)>(reinterpret_cast<void*>(entry))(args...);
}

Arg Call(FARPROC entry, const Arg* a, size_t count) {
    switch (count) {
        case 0: return CallAs(entry);
        case 1: return CallAs(entry, a[0]);
        case 2: return CallAs(entry, a[0], a[1]);
        case 3: return CallAs(entry, a[0], a[1], a[2]);
        case 4: return CallAs(entry, a[0], a[1], a[2], a[3]);
        case 5: return CallAs(entry, a[0], a[1], a[2], a[3], a[4]);
        case 6: return CallAs(entry, a[0], a[1], a[2], a[3], a[4], a[5]);
    }
    return 0;
}

}  // namespace

// A library that cannot be loaded, or lacks the entry, calls nothing and
// gives 0. So does a call whose arguments do not match the declaration,
// which would otherwise unbalance the stack.
std::intptr_t CallImportedEntry(int entry_number, std::initializer_list<std::intptr_t> arguments) {
    if (entry_number < 0 || entry_number >= ImportedEntryCount) return 0;
    const ImportedEntry& declared = ImportedEntryTable[entry_number];
    if (static_cast<int>(arguments.size()) != declared.argument_count) return 0;
    HMODULE module = Library(declared.library);
    if (module == nullptr) return 0;
    FARPROC entry = GetProcAddress(module, declared.entry);
    if (entry == nullptr) return 0;
    return Call(entry, arguments.begin(), arguments.size());
}
