/*
 * Reads the handle table straight from the process's own memory, starting at the calling thread's
 * TEB, and makes no GDI call.
 */
#include "tests/wine/menu/gdi_objects.h"

#include <windows.h>

int CountGdiObjects() {
    const auto* teb = reinterpret_cast<const unsigned char*>(NtCurrentTeb());
    const auto* peb = *reinterpret_cast<const unsigned char* const*>(teb + 0x30);
    const auto* table = *reinterpret_cast<const unsigned char* const*>(peb + 0x94);
    int live = 0;
    for (int i = 0; i < 0x10000; ++i)
        if (table[i * 24 + 14] != 0) ++live;
    return live;
}
