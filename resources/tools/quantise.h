// Palettes for the icon's 1-, 4- and 8-bit images, made from the drawing
// itself so the few colours go where the picture needs them.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

// Median cut over the given colours; at most `count` entries, in a fixed
// order for the same input.
std::vector<Rgba> MedianCutPalette(const std::vector<Rgba>& colours, int count);

int NearestEntry(const std::vector<Rgba>& palette, Rgba colour);
