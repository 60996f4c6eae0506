/*
 * Turns the bytes of an icon or cursor file into one decoded image. ParseIconFile scores the
 * directory entries, bounds the winner's data and hands it to ParseDib, which checks the sizes
 * before it expands the rows into top-down pixels and a mask of one byte per pixel. Numbers are
 * put together byte by byte, so neither alignment nor the machine's byte order matters.
 */
#include "gdi/icon_image.h"

namespace plat::gdi {
namespace {

uint16_t U16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t *p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A DIB of the entry: BITMAPINFOHEADER (height counts XOR and AND images),
// palette, XOR rows, AND rows; rows bottom up, each padded to 4 bytes.
bool ParseDib(const uint8_t *p, size_t n, IconImage &out) {
  // The fixed header is 40 bytes, and the fields below are read from it before anything else is
  // checked.
  if (n < 40) return false;
  static const uint8_t png[] = {0x89, 'P', 'N', 'G'};
  if (p[0] == png[0] && p[1] == png[1] && p[2] == png[2] && p[3] == png[3]) return false;
  const uint32_t headerSize = U32(p);
  const int32_t width = static_cast<int32_t>(U32(p + 4));
  const int32_t height2 = static_cast<int32_t>(U32(p + 8));
  const uint16_t bits = U16(p + 14);
  const uint32_t compression = U32(p + 16);
  uint32_t colorsUsed = U32(p + 32);
  if (headerSize < 40 || headerSize > n || width <= 0 || width > 256 || height2 <= 0 || height2 > 512 || height2 % 2 ||
      compression != 0)
    return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  const int height = height2 / 2;
  // A colour count of 0 or one out of range means the full palette: at 4 bits, 10 stays 10, but 0
  // or 300 becomes 16.
  const size_t paletteSize = bits <= 8 ? (colorsUsed && colorsUsed < (1u << bits) ? colorsUsed : (1u << bits)) : 0;
  // Rows are padded to 32 bits: 33 pixels at 4 bits are 132 bits, so 20 bytes.
  const size_t xorStride = ((size_t(width) * bits + 31) / 32) * 4;
  const size_t andStride = ((size_t(width) + 31) / 32) * 4;
  const size_t need = headerSize + paletteSize * 4 + (xorStride + andStride) * size_t(height);
  // This one test covers the reads in the loops below, which stay within these sizes.
  if (need > n) return false;
  const uint8_t *palette = p + headerSize;
  const uint8_t *xorBits = palette + paletteSize * 4;
  const uint8_t *andBits = xorBits + xorStride * size_t(height);

  out.width = width;
  out.height = height;
  out.colorCount = bits <= 8 ? 1 << bits : 0;
  out.xorPixels.assign(size_t(width) * size_t(height), 0);
  out.andMask.assign(size_t(width) * size_t(height), 0);
  for (int y = 0; y < height; ++y) {
    const uint8_t *xr = xorBits + xorStride * size_t(height - 1 - y);
    const uint8_t *ar = andBits + andStride * size_t(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      uint32_t px = 0;
      if (bits <= 8) {
        const size_t bit = size_t(x) * bits;
        // The leftmost pixel is in the high bits: at 4 bits, x = 2 is the high half of byte 1 and
        // x = 3 the low half.
        const unsigned idx = (xr[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // An index beyond a short palette stays black instead of reading into the XOR rows.
        if (idx < paletteSize) px = U32(palette + idx * 4) & 0xFFFFFF;
      } else {
        const uint8_t *q = xr + size_t(x) * (bits / 8);
        // Stored blue, green, red; the fourth byte of a 32-bit pixel is not used.
        px = uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
      }
      out.xorPixels[size_t(y) * width + x] = px;
      out.andMask[size_t(y) * width + x] = (ar[x / 8] >> (7 - x % 8)) & 1;
    }
  }
  return true;
}

}  // namespace

bool ParseIconFile(const uint8_t *p, size_t n, IconImage &out) {
  if (!p || n < 6 || U16(p) != 0) return false;
  const uint16_t type = U16(p + 2), count = U16(p + 4);
  if ((type != 1 && type != 2) || count == 0 || n < 6 + size_t(count) * 16) return false;
  int best = -1, bestScore = -1;
  for (int i = 0; i < count; ++i) {
    const uint8_t *e = p + 6 + i * 16;
    const int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
    const int colours = e[2];
    // An exact 32 x 32 wins, more colours (0 means 256 or more) first;
    // otherwise the larger image.
    const int depth = type == 1 ? U16(e + 6) : (colours ? colours : 256);
    // 2^30 is far above the largest area, 256 * 256 = 65536, so any 32 x 32 entry beats any other
    // size. On a tie the earlier entry stays.
    const int score = (w == 32 && h == 32) ? (1 << 30) + depth : w * h;
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  const uint8_t *e = p + 6 + best * 16;
  const uint32_t length = U32(e + 8), offset = U32(e + 12);
  // Compared by subtraction, as offset + length could wrap round in 32 bits.
  if (offset > n || length > n - offset) return false;
  // Decoded into a local image so that out is unchanged when parsing fails.
  IconImage img;
  if (!ParseDib(p + offset, length, img)) return false;
  img.isIcon = type == 1;
  if (type == 2) {
    img.hotX = U16(e + 4);
    img.hotY = U16(e + 6);
  } else {
    img.hotX = img.width / 2;
    img.hotY = img.height / 2;
  }
  out = std::move(img);
  return true;
}

}  // namespace plat::gdi
