// Writes the skin engine's library beside the executable when no file of
// that name is there, then marks it hidden. The name alone decides.
#include "resources/resource_blobs.h"
#include "skin/skin.h"

namespace {

// A fresh path for each use: nothing is shared between the file operations.
std::string EngineFilePath() {
    return GetRunDirectory() + "\\SkinH_EL.dll";
}

}  // namespace

void InstallSkinEngine() {
    if (FileExists(EngineFilePath().c_str())) return;
    WriteBytesToFile(EngineFilePath().c_str(), SkinEngineFile);
    ChangeFileAttributes(EngineFilePath().c_str(), HiddenAttribute);
}
