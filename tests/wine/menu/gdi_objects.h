// Counts this process's live GDI objects. GetGuiResources is a stub under
// Wine, so we walk the GDI handle table the PEB points to (32-bit layout:
// PEB at TEB+0x30, table at PEB+0x94, 0x10000 entries of 24 bytes, byte 14
// the object's type, 0 when the entry is free).
#pragma once

int CountGdiObjects();
