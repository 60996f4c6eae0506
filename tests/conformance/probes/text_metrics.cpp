// Realised fonts: every TEXTMETRIC field, string extents and the ink of a
// few strings, for the faces the terminal offers, named by the installed
// families they are drawn with, at the heights the terminal uses.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

struct Face {
  const char *key;
  const char *name;
};

const Face kFaces[] = {
    {"zenhei", "WenQuanYi Zen Hei Sharp"},
    {"uming", "AR PL UMing CN"},
    {"dejavu", "DejaVu Sans"},
};

// By GDI convention a negative height asks for the character height, a positive one for the cell
// height, which includes internal leading, and 0 for the font mapper's default size. So -12 and 12
// can realise different fonts.
const int kHeights[] = {-12, -13, -14, -15, -16, 0, 12, 16, 20, 24};

struct Text {
  const char *key;
  const char *bytes;
};

// GBK bytes: 套利矩阵, 平仓, 撤销, 多 空.
const Text kTexts[] = {
    {"digits", "0123456789"},      {"latin", "ABCxyz.-+ "},        {"matrix", "\xCC\xD7\xC0\xFB\xBE\xD8\xD5\xF3"},
    {"close", "\xC6\xBD\xB2\xD6"}, {"cancel", "\xB3\xB7\xCF\xFA"}, {"mixed", "IF2401 \xB6\xE0 -12.5 \xBF\xD5"},
};

// Feeds the four bytes of v into an FNV-1a style hash, lowest byte first. Ink passes just 0 or 1,
// yet the three zero bytes still multiply h, so hashing one byte per pixel instead would change
// every printed value.
uint32_t Fnv(uint32_t h, uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    h ^= (v >> (8 * i)) & 0xFF;
    h *= 16777619u;
  }
  return h;
}

// The ink of text drawn at (2, 2) in black on white: its bounding box and
// a hash of the mask, both relative to the pen position.
void Ink(HDC dc, const char *key, const char *text) {
  const int w = 200, h = 60;
  HDC screen = GetDC(NULL);
  HDC mem = CreateCompatibleDC(screen);
  // The bitmap is made from the screen DC because a new memory DC holds a 1x1 monochrome bitmap,
  // and one compatible with it would be monochrome too.
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  ReleaseDC(NULL, screen);
  HGDIOBJ oldBmp = SelectObject(mem, bmp);
  // The font is borrowed from the caller's DC, so text is drawn with the one just measured. Probe
  // still owns it, which is why it is deselected here and not deleted.
  HGDIOBJ oldFont = SelectObject(mem, GetCurrentObject(dc, OBJ_FONT));
  RECT all = {0, 0, w, h};
  // A new bitmap's contents are undefined, so it is painted white first; after that, any pixel
  // that is not white counts as ink.
  FillRect(mem, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
  SetBkMode(mem, TRANSPARENT);
  SetTextColor(mem, RGB(0, 0, 0));
  TextOutA(mem, 2, 2, text, (int)strlen(text));
  // The box starts inside out, so the first ink pixel sets all four sides. Right and bottom are
  // exclusive: a single pixel at (5, 7) gives 5,7,6,8. If right is still 0, nothing was drawn.
  int left = w, top = h, right = 0, bottom = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (GetPixel(mem, x, y) != RGB(255, 255, 255)) {
        if (x < left) left = x;
        if (y < top) top = y;
        if (x + 1 > right) right = x + 1;
        if (y + 1 > bottom) bottom = y + 1;
      }
  // Without ink, top is 60 and bottom 0, so the loop is skipped. The hash has no row marker: solid
  // boxes of 2x3 and 3x2 hash alike, and the printed box is what tells them apart.
  uint32_t hash = 2166136261u;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) hash = Fnv(hash, GetPixel(mem, x, y) == RGB(255, 255, 255) ? 0 : 1);
  // Subtracting the pen position can give negative sides: ink at x = 1 prints as -1. Ink more than
  // two pixels left of or above the pen is clipped by the bitmap and goes uncounted.
  if (right == 0)
    printf("%s.ink none\n", key);
  else
    printf("%s.ink box=%d,%d,%d,%d hash=%08x\n", key, left - 2, top - 2, right - 2, bottom - 2, (unsigned)hash);
  // The old objects go back first, since a bitmap should not be deleted while a DC still has it
  // selected.
  SelectObject(mem, oldFont);
  SelectObject(mem, oldBmp);
  DeleteObject(bmp);
  DeleteDC(mem);
}

void Probe(const Face &face, int height) {
  char key[64];
  HDC screen = GetDC(NULL);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(NULL, screen);
  HFONT font =
      CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, face.name);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm;
  // Zeroed so that a failed call prints zeros beside ok=0 and not stack contents.
  memset(&tm, 0, sizeof tm);
  snprintf(key, sizeof key, "%s.%d", face.key, height);
  const BOOL ok = GetTextMetricsA(dc, &tm);
  printf(
      "%s.tm ok=%d height=%ld ascent=%ld descent=%ld intlead=%ld extlead=%ld ave=%ld max=%ld weight=%ld "
      "overhang=%ld aspect=%ld,%ld first=%d last=%d default=%d break=%d italic=%d underlined=%d struck=%d "
      "pitchfamily=0x%02x charset=%d\n",
      key, ok ? 1 : 0, (long)tm.tmHeight, (long)tm.tmAscent, (long)tm.tmDescent, (long)tm.tmInternalLeading,
      (long)tm.tmExternalLeading, (long)tm.tmAveCharWidth, (long)tm.tmMaxCharWidth, (long)tm.tmWeight,
      (long)tm.tmOverhang, (long)tm.tmDigitizedAspectX, (long)tm.tmDigitizedAspectY, (int)(unsigned char)tm.tmFirstChar,
      (int)(unsigned char)tm.tmLastChar, (int)(unsigned char)tm.tmDefaultChar, (int)(unsigned char)tm.tmBreakChar,
      tm.tmItalic, tm.tmUnderlined, tm.tmStruckOut, tm.tmPitchAndFamily, tm.tmCharSet);
  for (const Text &t : kTexts) {
    // The -1 values show up in the output if the call fails without writing a size; cx=0 would
    // look like a real measurement.
    SIZE size = {-1, -1};
    // The count is in bytes, not characters: "matrix" passes 8 for four two-byte characters.
    const BOOL got = GetTextExtentPoint32A(dc, t.bytes, (int)strlen(t.bytes), &size);
    char sub[96];
    snprintf(sub, sizeof sub, "%s.%s", key, t.key);
    printf("%s.extent ok=%d cx=%ld cy=%ld\n", sub, got ? 1 : 0, (long)size.cx, (long)size.cy);
    if (height == -12 || height == -14 || height == -16) Ink(dc, sub, t.bytes);
  }
  // Advances one by one: where a string's width comes from.
  if (height == -12 || height == -14 || height == -16) {
    printf("%s.advances", key);
    // Each character is measured alone, so the sum can be compared with the extent of a whole
    // string. A space prints as '_' to keep the space-separated list readable.
    for (const char *c = "0159.- AxW"; *c; ++c) {
      SIZE size = {0, 0};
      GetTextExtentPoint32A(dc, c, 1, &size);
      printf(" %c=%ld", *c == ' ' ? '_' : *c, (long)size.cx);
    }
    printf("\n");
  }
  SIZE empty = {-1, -1};
  const BOOL emptyOk = GetTextExtentPoint32A(dc, "", 0, &empty);
  printf("%s.extent.empty ok=%d cx=%ld cy=%ld\n", key, emptyOk ? 1 : 0, (long)empty.cx, (long)empty.cy);
  // The font must leave the DC before it is deleted; Ink has already put back its own DC's font by
  // now.
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
}

}  // namespace

// The character set realised for each one asked, and whether GBK bytes
// still decode to two-byte characters (套利: 24 pixels at -12).
void ProbeCharsets() {
  for (const Face &face : kFaces)
    for (int charset : {ANSI_CHARSET, DEFAULT_CHARSET, GB2312_CHARSET}) {
      HDC dc = CreateCompatibleDC(NULL);
      HFONT font =
          CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, (BYTE)charset, 0, 0, 0, FF_SWISS, face.name);
      HGDIOBJ old = SelectObject(dc, font);
      TEXTMETRICA tm;
      memset(&tm, 0, sizeof tm);
      GetTextMetricsA(dc, &tm);
      SIZE size = {0, 0};
      // Four bytes are two characters when read as GBK, but four when read as single bytes, so the
      // width tells the two readings apart.
      GetTextExtentPoint32A(dc, "\xCC\xD7\xC0\xFB", 4, &size);
      printf("%s.charset%d charset=%d gbk_cx=%ld\n", face.key, charset, tm.tmCharSet, (long)size.cx);
      SelectObject(dc, old);
      DeleteObject(font);
      DeleteDC(dc);
    }
}

int main() {
  for (const Face &face : kFaces)
    for (int height : kHeights) Probe(face, height);
  ProbeCharsets();
  return 0;
}
