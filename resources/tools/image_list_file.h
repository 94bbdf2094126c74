// The menu's image list: "MITL", a 32-bit 0xff000000, then the common
// controls' image-list stream (header, colour BMP, mask BMP) holding the
// 30 x 30 pictures four to a row.
#pragma once

#include <vector>

#include "byte_writer.h"
#include "canvas.h"

inline constexpr int MenuPictureSize = 30;
inline constexpr int ImagesPerRow = 4;
inline constexpr int SheetWidth = 120;
inline constexpr int SheetHeight = 210;

// The pictures laid out on the sheet, top row first, opaque.
std::vector<Rgba> LayOutSheet(const std::vector<Canvas>& pictures);

Bytes EncodeImageList(const std::vector<Canvas>& pictures);
