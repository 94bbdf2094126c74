// Switches the skin engine's Aero effect on.
#include "skin/skin.h"

namespace {
constexpr int SetAeroEntry = 1;
}

void EnableSkinAero() {
    InstallSkinEngine();
    CallImportedEntry(SetAeroEntry, {1});
}
