// Icons and cursors: the image of one entry of a .ico or .cur file, an XOR
// colour image with its AND mask, as Windows draws them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/gdi_objects.h"

namespace plat::gdi {

struct IconImage {
  bool isIcon = true;
  int width = 0;
  int height = 0;
  int hotX = 0;  // cursors: from the file; icons: the centre
  int hotY = 0;
  int colorCount = 0;               // 2^bits per pixel, 0 for direct colour
  std::vector<uint32_t> xorPixels;  // 0x00RRGGBB, rows top down
  std::vector<uint8_t> andMask;     // 1 = keep what is under the icon
};

// Parses a whole .ico (type 1) or .cur (type 2) file: the entry of 32 x 32
// pixels with the most colours, else the largest. False for anything
// malformed or truncated, and for PNG-compressed entries.
bool ParseIconFile(const uint8_t *bytes, size_t size, IconImage &out);

struct Icon : Object {
  Icon() : Object(Kind::Icon) {}
  IconImage image;
  std::vector<uint32_t> keep;  // andMask as whole pixels: all ones to keep, 0 to clear
};

}  // namespace plat::gdi
