// The roll-up menu's look, taken from its settings: colours, fonts,
// pictures and the heights of its rows.
#pragma once

#include <windows.h>

#include "runtime/runtime.h"
#include "runtime/win32/handles.h"
#include "runtime/win32/image_list_stream.h"

// What each of the fourteen colour values paints. A value of 0xff000000
// stands for the system colour named beside it.
enum MenuColour {
    HeaderFill,        // closed group header (COLOR_BTNFACE)
    HeaderEdge,        // line under each header, frame of the control (COLOR_BTNSHADOW)
    HeaderHoverFill,   // closed header under the mouse (COLOR_3DLIGHT)
    HeaderLight,       // top highlight line of a header (COLOR_BTNHIGHLIGHT)
    HeaderText,        // closed header caption
    HeaderHoverText,   // closed header caption under the mouse
    ItemText,          // item caption
    ItemHoverText,     // item caption under the mouse
    ItemFill,          // the band the items lie on
    ItemHoverEdge,     // frame of the item under the mouse or held down; tints its fill
    ItemPressedFill,   // item held down by the mouse
    OpenHeaderText,    // caption of the open group
    OpenHeaderFill,    // header of the open group
    ItemPressedText,   // caption of the item held down
    MenuColourCount
};
static_assert(MenuColourCount == 14);

struct MenuLook {
    COLORREF colours[MenuColourCount];
    UniqueFont header_font;
    UniqueFont item_font;
    UniqueImageList pictures;
    int header_height;
    int item_height;
};

void LoadMenuLook(MenuLook& look, const RollupMenuSettings& settings);
