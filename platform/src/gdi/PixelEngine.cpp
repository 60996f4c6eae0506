#include "gdi/PixelEngine.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat::gdi::engine {

void Fill(Surface &s, const RECT &r, uint32_t px) {
  const size_t w = static_cast<size_t>(r.right - r.left);
  for (int y = r.top; y < r.bottom; ++y) std::fill_n(s.Row(y) + r.left, w, px);
}

void Invert(Surface &s, const RECT &r) {
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t *row = s.Row(y);
    for (int x = r.left; x < r.right; ++x) row[x] = ~row[x] & 0xFFFFFF;
  }
}

static void Combine(uint32_t *d, const uint32_t *s, size_t n, Rop rop) {
  switch (rop) {
    case Rop::Copy: memmove(d, s, n * 4); break;
    case Rop::And: for (size_t i = 0; i < n; ++i) d[i] &= s[i]; break;
    case Rop::Or: for (size_t i = 0; i < n; ++i) d[i] |= s[i]; break;
    case Rop::Xor: for (size_t i = 0; i < n; ++i) d[i] ^= s[i]; break;
  }
}

void Blit(Surface &dst, const RECT &r, const Surface &src, int sx, int sy, Rop rop) {
  const size_t w = static_cast<size_t>(r.right - r.left);
  const int h = r.bottom - r.top;
  const bool same = &dst == &src;
  if (same && rop != Rop::Copy) {
    // Overlap with a combining operation: read every source row before writing.
    std::vector<uint32_t> copy(w * static_cast<size_t>(h));
    for (int i = 0; i < h; ++i)
      memcpy(copy.data() + w * i, const_cast<Surface &>(src).Row(sy + i) + sx, w * 4);
    for (int i = 0; i < h; ++i) Combine(dst.Row(r.top + i) + r.left, copy.data() + w * i, w, rop);
    return;
  }
  // Rows are moved with memmove; when the source lies above the target on the
  // same surface, go bottom up so no source row is overwritten before use.
  const bool bottomUp = same && sy < r.top;
  for (int k = 0; k < h; ++k) {
    const int i = bottomUp ? h - 1 - k : k;
    Combine(dst.Row(r.top + i) + r.left, const_cast<Surface &>(src).Row(sy + i) + sx, w, rop);
  }
}

}  // namespace plat::gdi::engine
