#include "runtime/win32/rollup_menu_look.h"

#include <cstring>
#include <string>

#include "runtime/win32/gbk_text.h"

namespace {

constexpr std::uint32_t SystemColourMark = 0xff000000;

// The system colour each element falls back on, in MenuColour order.
constexpr int SystemColours[MenuColourCount] = {
    COLOR_BTNFACE,       COLOR_BTNSHADOW, COLOR_3DLIGHT,   COLOR_BTNHIGHLIGHT, COLOR_BTNTEXT,
    COLOR_BTNTEXT,       COLOR_WINDOWTEXT, COLOR_WINDOWTEXT, COLOR_WINDOW,     COLOR_HIGHLIGHT,
    COLOR_HIGHLIGHT,     COLOR_CAPTIONTEXT, COLOR_ACTIVECAPTION, COLOR_WINDOWTEXT,
};

// The face name is GBK ("宋体"); going through code page 936 keeps it
// right whatever the system's ANSI code page is.
UniqueFont FontFrom(const LogicalFont& f) {
    LOGFONTW w = {};
    w.lfHeight = f.height;
    w.lfWidth = f.width;
    w.lfEscapement = f.escapement;
    w.lfOrientation = f.orientation;
    w.lfWeight = f.weight;
    w.lfItalic = f.italic;
    w.lfUnderline = f.underline;
    w.lfStrikeOut = f.strike_out;
    w.lfCharSet = f.char_set;
    w.lfOutPrecision = f.out_precision;
    w.lfClipPrecision = f.clip_precision;
    w.lfQuality = f.quality;
    w.lfPitchAndFamily = f.pitch_and_family;
    char face[sizeof f.face_name + 1] = {};
    std::memcpy(face, f.face_name, sizeof f.face_name);
    const std::wstring wide = WideFromGbk(face);
    wcsncpy(w.lfFaceName, wide.c_str(), LF_FACESIZE - 1);
    return UniqueFont(CreateFontIndirectW(&w));
}

}  // namespace

void LoadMenuLook(MenuLook& look, const RollupMenuSettings& settings) {
    for (int i = 0; i < MenuColourCount; ++i) {
        const std::uint32_t value = settings.colours[i];
        look.colours[i] = value == SystemColourMark ? GetSysColor(SystemColours[i]) : value;
    }
    look.header_font = FontFrom(settings.fonts[0]);
    look.item_font = FontFrom(settings.fonts[1]);
    if (settings.image_list != nullptr) look.pictures = ImageListFromStream(*settings.image_list);
    // The first two closing values are the row heights: 20 for a group
    // header, 30 for an item (the recorded content height 1170 is
    // 6 x 20 + 35 x 30).
    look.header_height = settings.closing[0];
    look.item_height = settings.closing[1];
}
