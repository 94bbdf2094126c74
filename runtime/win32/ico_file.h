// Icons made from the bytes of an ICO file held in the program.
#pragma once

#include "runtime/runtime.h"
#include "runtime/win32/handles.h"

// The file's image that best fits size x size (the closest not smaller,
// else the largest), as an icon of that size; empty when the bytes are not
// a sound ICO file.
UniqueIcon IconFromIcoFile(const ResourceBlob& file, int size);
