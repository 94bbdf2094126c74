// The byte blocks fixed in the program, embedded from the files under
// resources/ at build time (see resources/CMakeLists.txt).
#pragma once

#include "runtime/runtime.h"

extern const ResourceBlob WindowIconFile;  // icons/window.ico
extern const ResourceBlob TrayIconFile;    // icons/tray.ico
extern const ResourceBlob MenuImageList;   // menu/images.mitl
extern const ResourceBlob SkinTable[33];   // skins/01.she .. 33.she, skin N at N - 1
extern const ResourceBlob SkinEngineFile;  // the built SkinH_EL.dll
