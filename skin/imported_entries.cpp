// The skin engine's entries that the program calls, by number.
#include "runtime/runtime.h"

const ImportedEntry ImportedEntryTable[] = {
    // library, entry, arguments
    {"SkinH_EL.dll", "SkinH_AttachRes", 6},  // 0
    {"SkinH_EL.dll", "SkinH_SetAero", 1},    // 1
};
const int ImportedEntryCount = 2;
