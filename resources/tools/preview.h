// Debug previews: the pictures as PPM files, to look at before committing.
#pragma once

#include <filesystem>
#include <vector>

#include "icon_file.h"

// Each stored icon image shown as the screen would, over a grey like
// the taskbar's: `<stem>-<size>-<bpp>.ppm`.
void WriteIconPreviews(const std::filesystem::path& dir, const char* stem, const std::vector<IconImage>& images);
void WriteSheetPreview(const std::filesystem::path& file, const std::vector<Rgba>& sheet, int width, int height);
