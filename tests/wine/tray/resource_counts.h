// What a process holds, counted from outside it.
//
// Wine's GetGuiResources and GetProcessHandleCount report 0, so the GDI
// objects are counted in the process's own GDI handle table, read with
// ReadProcessMemory, and the kernel handles from the system's handle list.
#pragma once

#include <windows.h>

// -1 when the table cannot be read.
int GdiObjectCount(HANDLE process);
int KernelHandleCount(DWORD process_id);
