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

enum class Rop { Copy, And, Or, Xor };
// Combines src's pixels from (sx, sy) into dst's rectangle r. dst and src may
// be the same surface with overlapping areas: the result is as if the source
// had been copied aside first.
void Blit(Surface &dst, const RECT &r, const Surface &src, int sx, int sy, Rop rop);

}  // namespace plat::gdi::engine
