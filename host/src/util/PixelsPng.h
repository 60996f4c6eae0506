// Saves 32-bit pixels (0x00RRGGBB, rows top down) as a PNG file through the
// platform: a bitmap made of them, selected into a memory DC, saved, freed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// False with one line "cannot write NAME: reason" (a directory, no
// permission, no such folder, disk full), the name cut when long.
bool SavePixelsPng(const std::vector<uint32_t> &pixels, int nWidth, int nHeight, const std::string &strPath,
                   std::string &strError);
