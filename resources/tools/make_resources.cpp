// Writes the launcher's icon files and the menu's image list from the
// drawings in icon_pictures.cpp and menu_pictures.cpp.
//   make_resources <resources-dir> [--preview <dir>]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "icon_file.h"
#include "icon_pictures.h"
#include "image_list_file.h"
#include "menu_pictures.h"
#include "preview.h"

namespace fs = std::filesystem;

namespace {

// Creates the parent directory if needed and replaces the whole file. The stream's state at the
// end covers a failed open as well as a failed write.
bool WriteFile(const fs::path& file, const Bytes& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--preview") == 0)) {
        std::fprintf(stderr, "usage: make_resources <resources-dir> [--preview <dir>]\n");
        return 2;
    }
    fs::path root = argv[1];
    // The images and pictures are kept because they serve twice, for the encoded files and for the
    // previews.
    std::vector<IconImage> window = MakeIconImages(DrawWindowIcon);
    std::vector<IconImage> tray = MakeIconImages(DrawTrayIcon);
    std::vector<Canvas> pictures = DrawMenuPictures();
    // Stops at the first file that fails; those written before it stay on disk.
    bool ok = WriteFile(root / "icons" / "window.ico", EncodeIconFile(window)) &&
              WriteFile(root / "icons" / "tray.ico", EncodeIconFile(tray)) &&
              WriteFile(root / "menu" / "images.mitl", EncodeImageList(pictures));
    if (!ok) {
        std::fprintf(stderr, "make_resources: cannot write under %s\n", root.string().c_str());
        return 1;
    }
    // Previews come from the same data as the resources, and only once all three files are
    // written.
    if (argc == 4) {
        fs::path dir = argv[3];
        fs::create_directories(dir);
        WriteIconPreviews(dir, "window", window);
        WriteIconPreviews(dir, "tray", tray);
        WriteSheetPreview(dir / "menu.ppm", LayOutSheet(pictures), SheetWidth, SheetHeight);
    }
    return 0;
}
