// Small image-list streams made in the test, in the same form as the
// menu's images.mitl, so the reader can be checked picture by picture.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

struct FixtureStream {
    int count = 25;
    int cx = 30, cy = 30;
    bool top_down = false;        // bitmap rows stored top row first
    bool palette_swapped = false;  // mask palette white first, so bit 0 is transparent
};

// Picture `image`'s own colour at (x, y), and whether the mask makes that
// pixel transparent.
COLORREF FixtureColour(int image, int x, int y);
bool FixtureTransparent(int image, int x, int y);

std::vector<unsigned char> MakeFixtureStream(const FixtureStream& form);

// Byte offsets inside a stream made by MakeFixtureStream (from the blob's
// start), for cutting and lying.
constexpr std::uint32_t StreamHeaderAt = 8;
constexpr std::uint32_t ColourFileAt = StreamHeaderAt + 28;
std::uint32_t MaskFileAt(const std::vector<unsigned char>& stream);
