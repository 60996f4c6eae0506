// The pixel loops under every drawing call. The caller clips: every
// rectangle here is half-open, non-empty and inside its surface.
#pragma once

#include <windows.h>

#include "internal/surface.h"

namespace plat::gdi::engine {

void Fill(Surface &s, const RECT &r, uint32_t px);
void Invert(Surface &s, const RECT &r);

enum class Rop { Copy, And, Or, Xor };
// Combines src's pixels from (sx, sy) into dst's rectangle r. dst and src may
// be the same surface with overlapping areas: the result is as if the source
// had been copied aside first.
void Blit(Surface &dst, const RECT &r, const Surface &src, int sx, int sy, Rop rop);

}  // namespace plat::gdi::engine
