/*
 * Flattens icon images onto a fixed grey and writes them, or a ready sheet, as binary PPM files,
 * which hold three bytes a pixel and no alpha.
 */
#include "preview.h"

#include <fstream>
#include <string>

namespace {

constexpr Rgba Ground{212, 208, 200, 255};

void WritePpm(const std::filesystem::path& file, const std::vector<Rgba>& pixels, int width, int height) {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (Rgba c : pixels) out.put(char(c.r)).put(char(c.g)).put(char(c.b));
}

Rgba Shown(const IconImage& image, int i) {
    // 32-bit images blend by their own alpha. The others are palette indexes plus a mask, and the
    // mask is asked first, so a transparent pixel's index is never looked up.
    if (image.format.bpp == 32) {
        Rgba c = image.colours[i];
        // Adding 127 rounds to nearest: 255 over 212 at alpha 128 gives 59691 / 255 = 234, not
        // 233.
        auto over = [&](int v, int g) { return std::uint8_t((v * c.a + g * (255 - c.a) + 127) / 255); };
        return {over(c.r, Ground.r), over(c.g, Ground.g), over(c.b, Ground.b), 255};
    }
    return image.transparent[i] ? Ground : image.palette[image.indexes[i]];
}

}  // namespace

void WriteIconPreviews(const std::filesystem::path& dir, const char* stem, const std::vector<IconImage>& images) {
    for (const IconImage& image : images) {
        int size = image.format.size;
        std::vector<Rgba> pixels;
        for (int i = 0; i < size * size; ++i) pixels.push_back(Shown(image, i));
        std::string name = std::string(stem) + "-" + std::to_string(size) + "-" + std::to_string(image.format.bpp);
        WritePpm(dir / (name + ".ppm"), pixels, size, size);
    }
}

void WriteSheetPreview(const std::filesystem::path& file, const std::vector<Rgba>& sheet, int width, int height) {
    WritePpm(file, sheet, width, height);
}
