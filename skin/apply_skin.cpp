// Hands a copy of skin N to the engine. A number outside 1..33 hands it
// nothing: a null pointer and length 0.
#include <vector>

#include "skin/skin.h"

namespace {
constexpr int AttachResEntry = 0;
constexpr char EmptyText[] = "";
}  // namespace

void ApplySkin(std::int32_t skin_number) {
    std::vector<unsigned char> copy;
    InstallSkinEngine();
    for (int n = 1; n <= SkinCount; ++n) {
        if (skin_number == n) {
            const ResourceBlob& skin = SkinTable[n - 1];
            copy.assign(skin.bytes, skin.bytes + skin.length);
            break;
        }
    }
    const auto length = static_cast<std::intptr_t>(copy.size());
    CallImportedEntry(AttachResEntry, {reinterpret_cast<std::intptr_t>(copy.empty() ? nullptr : copy.data()),
                                       length, reinterpret_cast<std::intptr_t>(EmptyText), 0, 0, 0});
}
