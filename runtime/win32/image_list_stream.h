// Reads the menu's image list from its stream form ("MITL" prefix, then the
// common controls' "IL" stream with its colour and mask bitmaps).
//
// We read the stream ourselves instead of calling ImageList_Read: Wine 8
// steps through the 1-bit mask with unpadded rows when the strip is 120
// pixels wide, so 24 of the 25 pictures came out with a wrong mask.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "runtime/runtime.h"
#include "runtime/win32/handles.h"

inline void DestroyImageListHandle(HIMAGELIST h) { ImageList_Destroy(h); }
using UniqueImageList = Unique<HIMAGELIST, DestroyImageListHandle>;

// An empty handle when the stream is short, cut or does not add up; then
// nothing it made is left behind.
UniqueImageList ImageListFromStream(const ResourceBlob& blob);
