// The pixel loops under every drawing call. The caller clips: every
// rectangle here is half-open, non-empty and inside its surface.
#pragma once

#include <windows.h>

#include "internal/surface.h"

namespace plat::gdi::engine {

void Fill(Surface &s, const RECT &r, uint32_t px);
void Invert(Surface &s, const RECT &r);
// d[i] = ((d[i] & keep[i]) ^ image[i]) & 0xFFFFFF for n pixels, as an icon's
// AND mask (whole pixels of ones or zeros) and XOR image draw it. d does
// not overlap keep or image.
void MaskAndXor(uint32_t *d, const uint32_t *keep, const uint32_t *image, size_t n);

// A raster operation's index (the third byte of its code): bit 4p + 2s + d
// is the result for pattern bit p, source bit s and destination bit d, as
// Windows defines the 256 ternary operations.
inline uint32_t Rop3(uint8_t rop, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t r = 0;
  for (int i = 0; i < 8; ++i)
    if (rop >> i & 1) r |= (i & 4 ? p : ~p) & (i & 2 ? s : ~s) & (i & 1 ? d : ~d);
  return r & 0xFFFFFF;
}

// Applies an operation that reads no source to r, with the solid pattern
// pattern.
void PatternBlit(Surface &s, const RECT &r, uint32_t pattern, uint8_t rop);

// Combines src's pixels from (sx, sy) into dst's rectangle r with the
// operation rop and the solid pattern pattern. dst and src may be the same
// surface with overlapping areas: the result is as if the source had been
// copied aside first.
void Blit(Surface &dst, const RECT &r, const Surface &src, int sx, int sy, uint8_t rop, uint32_t pattern);

}  // namespace plat::gdi::engine
