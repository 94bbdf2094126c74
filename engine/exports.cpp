// The two entries the launcher calls, by name, with the stdcall convention
// (SkinH_EL.def exports them without the @N decoration).
// Nothing of the caller's bytes is kept: the skin is read into the engine's
// own structure before the call returns.
#include <windows.h>

#include "engine/attach_skin.h"
#include "engine/skin_format.h"

extern "C" int __stdcall SkinH_AttachRes(
    const unsigned char* bytes, int length, const char* password, int, int, int) {
    (void)password;  // skins are never locked
    she::Skin skin;
    if (const she::Status status = she::ParseSkin(bytes, length, &skin); status != she::Ok)
        return status;
    return AttachSkin(skin);
}

extern "C" int __stdcall SkinH_SetAero(int on) {
    SwitchAero(on != 0);
    return 0;
}
