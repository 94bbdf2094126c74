// Putting a sound skin on the calling thread's windows, now and later.
#pragma once

#include "engine/skin_format.h"

she::Status AttachSkin(const she::Skin& skin);
void SwitchAero(bool on);
