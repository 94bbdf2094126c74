// The menu's 25 pictures, 30 x 30, in image-list index order.
#pragma once

#include <vector>

#include "canvas.h"

inline constexpr int MenuPictureCount = 25;

std::vector<Canvas> DrawMenuPictures();
