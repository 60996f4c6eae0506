// PNG files of 0x00RRGGBB pixels; kept apart from windows.h.
#pragma once

#include <cstdint>
#include <vector>

namespace plat::gdi {

// Writes width x height pixels, rows top down, as an 8-bit RGB PNG.
bool WritePng(const char *path, const uint32_t *pixels, int width, int height);
// Reads any PNG libpng reads, as 0x00RRGGBB (alpha dropped). Images over
// 16384 pixels on a side are refused.
bool ReadPng(const char *path, std::vector<uint32_t> &pixels, int &width, int &height);

}  // namespace plat::gdi
