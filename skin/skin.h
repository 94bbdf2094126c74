// Skin set-up: the engine library beside the executable, a skin from the
// skin table, and the engine's Aero effect.
#pragma once

#include "resources/resource_blobs.h"

// Skin N is SkinTable[N - 1].
constexpr int SkinCount = 33;

void InstallSkinEngine();
void ApplySkin(std::int32_t skin_number);
void EnableSkinAero();
