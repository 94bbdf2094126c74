// The launcher's icon files: nine uncompressed images of one picture, in the
// directory order the window and the notification area expect.
#pragma once

#include <vector>

#include "byte_writer.h"
#include "canvas.h"

// Draws a picture on a canvas 32 design units across.
using IconPicture = void (*)(Canvas&);

struct IconFormat {
    int size;
    int bpp;
};

inline constexpr IconFormat IconFormats[] = {
    {32, 1}, {48, 4}, {48, 8}, {32, 8}, {16, 8}, {128, 32}, {48, 32}, {32, 32}, {16, 32},
};

// One image as it will be stored: palette indexes for 1 to 8 bits, colours
// for 32, and the AND mask.
struct IconImage {
    IconFormat format;
    std::vector<Rgba> palette;
    std::vector<std::uint8_t> indexes;  // top row first
    std::vector<Rgba> colours;          // top row first, 32 bits only
    std::vector<bool> transparent;      // top row first
};

IconImage MakeIconImage(IconPicture picture, IconFormat format);
std::vector<IconImage> MakeIconImages(IconPicture picture);
Bytes EncodeIconFile(const std::vector<IconImage>& images);
