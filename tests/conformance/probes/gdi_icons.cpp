// DrawIcon of icons loaded from files the probe writes: the AND mask and XOR
// image over a background of two colours, images of 16, 32 and 48 pixels
// (DrawIcon draws at the system icon size), a palette image, icons cut by the
// bitmap's edges, and handles that are not icons.
#include "probe.h"

namespace {

// Builds small .ico files in memory, writes each to disk, loads it back and prints what drawing it
// does to a canvas. IconFile lays out the bytes with Put16 and Put32 and asks Pixel for the mask
// bit and colour at each position; Load turns those bytes into an icon handle. main owns that
// handle until DestroyIcon, and reports each draw as a hash of the canvas and the colours found on
// it.
void Put16(std::vector<unsigned char> &b, unsigned v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
// Low half first, so 0x00C03010 becomes 10 30 C0 00: the blue, green, red, zero order of a palette
// entry.
void Put32(std::vector<unsigned char> &b, unsigned v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// The image's pixel (x, y) as mask bit and colour (0xRRGGBB): four quadrants,
// opaque colour, transparent, inverting colour and opaque black, with a
// diagonal of opaque white.
void Pixel(int size, int x, int y, int *mask, unsigned *rgb) {
  const bool right = x >= size / 2, bottom = y >= size / 2;
  // Tested first so that the diagonal wins over the quadrants; as x equals y, it only crosses the
  // top left and bottom right ones.
  if (x == y) {
    *mask = 0;
    *rgb = 0xFFFFFF;
  } else if (!right && !bottom) {
    *mask = 0;
    *rgb = 0xC03010 + static_cast<unsigned>(x % 4) * 0x10;
  } else if (right && !bottom) {
    *mask = 1;
    *rgb = 0;
  } else if (!right && bottom) {
    *mask = 1;
    *rgb = 0x00FF80;
  } else {
    *mask = 0;
    *rgb = 0;
  }
}

// An .ico file of one size x size image of `bits` (24, or 4 with a palette).
std::vector<unsigned char> IconFile(int size, int bits) {
  // Must hold every colour Pixel can return, or the 4-bit image would show entry 0 in its place.
  // The last four listed come from x % 4; the entries not listed are zero.
  const unsigned palette[16] = {0x000000, 0xFFFFFF, 0x00FF80, 0xC03010, 0xC03020, 0xC03030, 0xC03040};
  const int paletteSize = bits == 4 ? 16 : 0;
  // Rows are padded to four bytes: 16 pixels at 24 bits need 48 bytes, and their mask takes 4
  // although 2 hold all its bits.
  const int xorStride = ((size * bits + 31) / 32) * 4, andStride = ((size + 31) / 32) * 4;
  const unsigned dib = 40 + paletteSize * 4 + (xorStride + andStride) * size;
  std::vector<unsigned char> b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, 1);
  b.push_back(static_cast<unsigned char>(size));
  b.push_back(static_cast<unsigned char>(size));
  b.push_back(static_cast<unsigned char>(paletteSize));
  b.push_back(0);
  Put16(b, 1);
  Put16(b, static_cast<unsigned>(bits));
  Put32(b, dib);
  Put32(b, 6 + 16);
  Put32(b, 40);
  Put32(b, static_cast<unsigned>(size));
  // The height counts the colour rows and the mask rows together, hence twice the size.
  Put32(b, static_cast<unsigned>(size * 2));
  Put16(b, 1);
  Put16(b, static_cast<unsigned>(bits));
  for (int i = 0; i < 6; ++i) Put32(b, 0);
  for (int i = 0; i < paletteSize; ++i) Put32(b, palette[i]);
  std::vector<unsigned char> xorRows, andRows;
  // The format stores rows bottom up, so the last row is written first.
  for (int row = size - 1; row >= 0; --row) {
    std::vector<unsigned char> xr(static_cast<size_t>(xorStride), 0), ar(static_cast<size_t>(andStride), 0);
    for (int x = 0; x < size; ++x) {
      int mask;
      unsigned rgb;
      Pixel(size, x, row, &mask, &rgb);
      if (bits == 24) {
        xr[static_cast<size_t>(x) * 3] = static_cast<unsigned char>(rgb);
        xr[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(rgb >> 8);
        xr[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(rgb >> 16);
      } else {
        int index = 0;
        while (index < 16 && palette[index] != rgb) ++index;
        // Even x takes the high four bits: x = 5 goes to the low half of byte 2.
        xr[static_cast<size_t>(x) / 2] |= static_cast<unsigned char>((index & 15) << (x % 2 ? 0 : 4));
      }
      // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
      if (mask) ar[static_cast<size_t>(x) / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
    xorRows.insert(xorRows.end(), xr.begin(), xr.end());
    andRows.insert(andRows.end(), ar.begin(), ar.end());
  }
  b.insert(b.end(), xorRows.begin(), xorRows.end());
  b.insert(b.end(), andRows.begin(), andRows.end());
  return b;
}

HICON Load(int size, int bits) {
  const std::vector<unsigned char> bytes = IconFile(size, bits);
  const std::string path = probe::Format("probe_icon_%d_%d.ico", size, bits);
  FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) return NULL;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  // Zero width and height without LR_DEFAULTSIZE keep the file's own size, so any scaling is left
  // to DrawIcon.
  HICON icon = static_cast<HICON>(LoadImageA(NULL, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
  std::remove(path.c_str());
  return icon;
}

void Background(probe::Canvas &c) {
  c.Clear(RGB(40, 60, 80));
  HBRUSH right = CreateSolidBrush(RGB(250, 240, 100));
  RECT half = {c.width() / 2, 0, c.width(), c.height()};
  FillRect(c.dc(), &half, right);
  DeleteObject(right);
}

}  // namespace

int main() {
  probe::Canvas c(44, 40);
  const struct {
    const char *key;
    int size, bits;
  } icons[] = {{"s32_24bit", 32, 24}, {"s32_4bit", 32, 4}, {"s16_24bit", 16, 24}, {"s48_24bit", 48, 24}};
  const struct {
    const char *key;
    int x, y;
  } places[] = {{"at_6_4", 6, 4}, {"cut_left_top", -9, -5}, {"cut_right_bottom", 30, 27}, {"outside", 50, 0}};
  for (const auto &i : icons) {
    HICON icon = Load(i.size, i.bits);
    probe::Line(probe::Format("load.%s", i.key).c_str(), "ok=%d", icon != NULL);
    if (!icon) continue;
    ICONINFO info = {};
    if (GetIconInfo(icon, &info)) {
      BITMAP bm = {};
      GetObjectA(info.hbmColor, sizeof bm, &bm);
      probe::Line(probe::Format("info.%s", i.key).c_str(), "icon=%d hot=%d,%d colour=%dx%d", info.fIcon,
                  static_cast<int>(info.xHotspot), static_cast<int>(info.yHotspot), static_cast<int>(bm.bmWidth),
                  static_cast<int>(bm.bmHeight));
      // GetIconInfo hands out bitmap copies that the caller must delete.
      DeleteObject(info.hbmMask);
      DeleteObject(info.hbmColor);
    }
    for (const auto &p : places) {
      // Inverting pixels depend on what lies beneath, so a draw must not start from the previous
      // one's result.
      Background(c);
      BOOL ret = DrawIcon(c.dc(), p.x, p.y, icon);
      std::string legend;
      std::string runs = c.Runs(&legend);
      probe::Line(probe::Format("DrawIcon.%s.%s", i.key, p.key).c_str(), "ret=%d hash=%s colours=%s", ret,
                  c.Hash().c_str(), legend.c_str());
    }
    DestroyIcon(icon);
  }
  Background(c);
  probe::Line("DrawIcon.null", "ret=%d", DrawIcon(c.dc(), 0, 0, NULL));
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  probe::Line("DrawIcon.brush", "ret=%d", DrawIcon(c.dc(), 0, 0, reinterpret_cast<HICON>(brush)));
  DeleteObject(brush);
  // One hash after both bad handles, to compare with the plain background.
  probe::Line("DrawIcon.unchanged", "hash=%s", c.Hash().c_str());
  return 0;
}
