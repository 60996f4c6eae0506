#include "gdi/pixel_engine.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace plat::gdi::engine {

// Pixels are stored with the C library's wide-character fill, which is
// vectorised where the compiler's own loop is not.
static_assert(sizeof(wchar_t) == sizeof(uint32_t), "wchar_t holds one pixel");

static void FillRun(uint32_t *d, size_t n, uint32_t px) {
  wmemset(reinterpret_cast<wchar_t *>(d), static_cast<wchar_t>(px), n);
}

void Fill(Surface &s, const RECT &r, uint32_t px) {
  const size_t w = static_cast<size_t>(r.right - r.left);
  // Whole rows lie back to back: one run.
  if (static_cast<int>(w) == s.width) {
    FillRun(s.Row(r.top), w * static_cast<size_t>(r.bottom - r.top), px);
    return;
  }
  if (w == 1) {
    // An upright line: one store a row.
    const size_t stride = static_cast<size_t>(s.width);
    uint32_t *column = s.Row(0) + r.left;
    const size_t end = static_cast<size_t>(r.bottom) * stride;
    for (size_t i = static_cast<size_t>(r.top) * stride; i < end; i += stride) column[i] = px;
    return;
  }
  if (w < 16) {
    // Narrow columns, as frames make: plain stores.
    for (int y = r.top; y < r.bottom; ++y) std::fill_n(s.Row(y) + r.left, w, px);
    return;
  }
  for (int y = r.top; y < r.bottom; ++y) FillRun(s.Row(y) + r.left, w, px);
}

void MaskAndXor(uint32_t *d, const uint32_t *keep, const uint32_t *image, size_t n) {
  size_t i = 0;
#ifdef __SSE2__
  const __m128i low24 = _mm_set1_epi32(0xFFFFFF);
  for (; i + 4 <= n; i += 4) {
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
    const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i *>(keep + i));
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(image + i));
    const __m128i out = _mm_and_si128(_mm_xor_si128(_mm_and_si128(under, k), x), low24);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i), out);
  }
#endif
  for (; i < n; ++i) d[i] = ((d[i] & keep[i]) ^ image[i]) & 0xFFFFFF;
}

void Invert(Surface &s, const RECT &r) {
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t *row = s.Row(y);
    for (int x = r.left; x < r.right; ++x) row[x] = ~row[x] & 0xFFFFFF;
  }
}

void PatternBlit(Surface &s, const RECT &r, uint32_t pattern, uint8_t rop) {
  switch (rop) {
    case 0x00: Fill(s, r, 0); return;
    case 0xFF: Fill(s, r, 0xFFFFFF); return;
    case 0xF0: Fill(s, r, pattern); return;
    case 0x55: Invert(s, r); return;
    default:
      for (int y = r.top; y < r.bottom; ++y) {
        uint32_t *row = s.Row(y);
        for (int x = r.left; x < r.right; ++x) row[x] = Rop3(rop, pattern, 0, row[x]);
      }
  }
}

// Copies n pixels from s to d; the rows may overlap.
// A row whose target starts less than a cache line past its source, counted
// within a 4 KiB page, is the one case where the C library's string copy
// stalls on some x86 cores (each store looks as if it fed the next load): such
// rows go through a buffer placed half a page away from both.
static void CopyRow(uint32_t *d, const uint32_t *s, size_t n) {
  const size_t bytes = n * 4;
  const uintptr_t to = reinterpret_cast<uintptr_t>(d), from = reinterpret_cast<uintptr_t>(s);
  const uintptr_t lead = (to - from) & 4095;
  if (bytes < 1024 || lead == 0 || lead >= 64 || (to > from && to - from < bytes)) {
    memmove(d, s, bytes);
    return;
  }
  alignas(64) unsigned char area[8192];
  const uintptr_t at = (from + 2048 - reinterpret_cast<uintptr_t>(area)) & 4095;
  uint32_t *buf = reinterpret_cast<uint32_t *>(area + at);
  const size_t chunk = 1024;
  for (size_t i = 0; i < n; i += chunk) {
    const size_t k = n - i < chunk ? n - i : chunk;
    memcpy(buf, s + i, k * 4);
    memcpy(d + i, buf, k * 4);
  }
}

const uint8_t kSrcCopy = 0xCC;

static void Combine(uint32_t *d, const uint32_t *s, size_t n, uint8_t rop, uint32_t pattern) {
  switch (rop) {
    case kSrcCopy: CopyRow(d, s, n); break;
    case 0x88:
      for (size_t i = 0; i < n; ++i) d[i] &= s[i];
      break;  // SRCAND
    case 0xEE:
      for (size_t i = 0; i < n; ++i) d[i] |= s[i];
      break;  // SRCPAINT
    case 0x66:
      for (size_t i = 0; i < n; ++i) d[i] ^= s[i];
      break;  // SRCINVERT
    default:
      for (size_t i = 0; i < n; ++i) d[i] = Rop3(rop, pattern, s[i], d[i]);
      break;
  }
}

void Blit(Surface &dst, const RECT &r, const Surface &src, int sx, int sy, uint8_t rop, uint32_t pattern) {
  const size_t w = static_cast<size_t>(r.right - r.left);
  const int h = r.bottom - r.top;
  const bool same = &dst == &src;
  if (same && rop != kSrcCopy) {
    // Overlap with a combining operation: read every source row before writing.
    std::vector<uint32_t> copy(w * static_cast<size_t>(h));
    for (int i = 0; i < h; ++i) memcpy(copy.data() + w * i, const_cast<Surface &>(src).Row(sy + i) + sx, w * 4);
    for (int i = 0; i < h; ++i) Combine(dst.Row(r.top + i) + r.left, copy.data() + w * i, w, rop, pattern);
    return;
  }
  // Whole rows of two surfaces of one width lie back to back: one block.
  if (rop == kSrcCopy && r.left == 0 && sx == 0 && static_cast<int>(w) == dst.width && dst.width == src.width) {
    memmove(dst.Row(r.top), const_cast<Surface &>(src).Row(sy), w * static_cast<size_t>(h) * 4);
    return;
  }
  // Rows are moved one by one; when the source lies above the target on the
  // same surface, go bottom up so no source row is overwritten before use.
  const bool bottomUp = same && sy < r.top;
  for (int k = 0; k < h; ++k) {
    const int i = bottomUp ? h - 1 - k : k;
    Combine(dst.Row(r.top + i) + r.left, const_cast<Surface &>(src).Row(sy + i) + sx, w, rop, pattern);
  }
}

}  // namespace plat::gdi::engine
