// The first slot of the notification area, as it is on the screen.
//
// In the 1280x800 test desktop the taskbar spans y 780-800 and the first
// icon's slot is x 1260-1279; Wine draws the icon 16x16 at (2, 2) in it
// (seen on the screen under Wine 8).
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

constexpr RECT FirstTraySlot = {1260, 780, 1280, 800};
constexpr POINT FirstTrayIconCentre = {1269, 789};

using SlotPixels = std::vector<std::uint32_t>;

SlotPixels ReadTraySlot();
// The slot as it must look with the ICO file's small icon drawn on the
// given empty slot.
SlotPixels SlotWithIcon(const SlotPixels& empty, const wchar_t* ico_path);
// Pixels that differ by more than a rounding step.
int DifferentPixels(const SlotPixels& a, const SlotPixels& b);
