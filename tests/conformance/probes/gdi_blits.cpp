// PatBlt and BitBlt: every raster operation on one pixel whose pattern,
// source and destination channels are 0xF0, 0xCC and 0xAA (so the result's
// channel is the operation's index), negative extents, sources reaching
// past their bitmap and copies within one bitmap that overlap.
#include "probe.h"

namespace {

// Prints, for one case after another, what PatBlt and BitBlt return and which pixels they leave;
// nothing is judged here, so the printed lines are the whole result. main runs the raster
// operation table first, then the pattern fills, then the copies. The fills and the copies share
// one table of extents, so their lines can be compared key by key. The target is reset before each
// blit whose pixels are printed, which keeps one case from leaking into the next.
const COLORREF kPattern = RGB(0xF0, 0xF0, 0xF0);
const COLORREF kSource = RGB(0xCC, 0xCC, 0xCC);
const COLORREF kDest = RGB(0xAA, 0xAA, 0xAA);

// Each pixel a colour of its own that names its place: red x * 16, green y * 16.
void Number(probe::Canvas &c) {
  // Pixel 3,2 becomes RGB(48, 32, 77). The colours stay distinct only up to 16 columns and rows,
  // since 16 * 16 no longer fits a channel.
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) SetPixel(c.dc(), x, y, RGB(x * 16, y * 16, 77));
}

// Where the canvas differs from `paper`: the bounding box, and each corner's
// colour, which names the source pixel it came from.
std::string Changed(const probe::Canvas &c, const probe::Canvas &paper) {
  // The box starts inside out, so the first differing pixel sets all four sides and r stays -1
  // when there is none.
  int l = c.width(), t = c.height(), r = -1, b = -1;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (GetPixel(c.dc(), x, y) != GetPixel(paper.dc(), x, y)) {
        l = x < l ? x : l;
        t = y < t ? y : t;
        r = x > r ? x : r;
        b = y > b ? y : b;
      }
  // Without this return the corners read below would lie off the canvas.
  if (r < 0) return "none hash=" + c.Hash();
  // Right and bottom are printed exclusive: a change covering 2,3 to 5,4 gives box=2,3,6,5, while
  // br is the colour of 5,4.
  return probe::Format("box=%d,%d,%d,%d tl=%s br=%s hash=%s", l, t, r + 1, b + 1,
                       probe::Colour(GetPixel(c.dc(), l, t)).c_str(), probe::Colour(GetPixel(c.dc(), r, b)).c_str(),
                       c.Hash().c_str());
}

void RopTable() {
  probe::Canvas dst(1, 1, kDest), src(1, 1, kSource);
  HBRUSH pattern = CreateSolidBrush(kPattern);
  HGDIOBJ old = SelectObject(dst.dc(), pattern);
  for (int i = 0; i < 256; ++i) {
    // The index sits in bits 16 to 23 and the low word stays zero, unlike in the named codes
    // below. Index 0x5A, for example, is pattern XOR destination: 0xF0 ^ 0xAA = 0x5A.
    const DWORD rop = static_cast<DWORD>(i) << 16;
    SetPixel(dst.dc(), 0, 0, kDest);
    BOOL pat = PatBlt(dst.dc(), 0, 0, 1, 1, rop);
    COLORREF afterPat = GetPixel(dst.dc(), 0, 0);
    // PatBlt may have changed the pixel, and BitBlt has to start from the same destination value.
    SetPixel(dst.dc(), 0, 0, kDest);
    BOOL blt = BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, rop);
    COLORREF afterBlt = GetPixel(dst.dc(), 0, 0);
    probe::Line(probe::Format("rop.%02x", i).c_str(), "PatBlt=%d,%s BitBlt=%d,%s", pat, probe::Colour(afterPat).c_str(),
                blt, probe::Colour(afterBlt).c_str());
  }
  // The named codes, with the low word Windows defines for each.
  const struct {
    const char *name;
    DWORD rop;
  } named[] = {{"SRCCOPY", SRCCOPY},       {"SRCPAINT", SRCPAINT},  {"SRCAND", SRCAND},       {"SRCINVERT", SRCINVERT},
               {"MERGEPAINT", MERGEPAINT}, {"PATCOPY", PATCOPY},    {"PATINVERT", PATINVERT}, {"DSTINVERT", DSTINVERT},
               {"BLACKNESS", BLACKNESS},   {"WHITENESS", WHITENESS}};
  for (const auto &n : named) {
    SetPixel(dst.dc(), 0, 0, kDest);
    BOOL pat = PatBlt(dst.dc(), 0, 0, 1, 1, n.rop);
    COLORREF afterPat = GetPixel(dst.dc(), 0, 0);
    SetPixel(dst.dc(), 0, 0, kDest);
    BOOL blt = BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, n.rop);
    probe::Line((std::string("rop.") + n.name).c_str(), "PatBlt=%d,%s BitBlt=%d,%s", pat,
                probe::Colour(afterPat).c_str(), blt, probe::Colour(GetPixel(dst.dc(), 0, 0)).c_str());
  }
  // The brush must be out of the DC before it is deleted.
  SelectObject(dst.dc(), old);
  DeleteObject(pattern);
}

struct Extent {
  const char *key;
  int x, y, w, h;
};

// By plain arithmetic the first four entries all span 2,3 to 6,5, each starting from another
// corner, so any difference between their lines comes from how negative extents are placed. On the
// 10 x 8 canvas past_right has only 2 x 2 pixels to land on.
const Extent kExtents[] = {
    {"positive", 2, 3, 4, 2},   {"neg_w", 6, 3, -4, 2},         {"neg_h", 2, 5, 4, -2},
    {"neg_both", 6, 5, -4, -2}, {"neg_w_one", 3, 3, -1, 1},     {"zero_w", 3, 3, 0, 2},
    {"zero_h", 3, 3, 2, 0},     {"neg_past_left", 1, 1, -4, 3}, {"past_right", 8, 6, 5, 5},
};

void PatBlts() {
  probe::Canvas c(10, 8);
  HBRUSH ink = CreateSolidBrush(RGB(10, 200, 30));
  HGDIOBJ old = SelectObject(c.dc(), ink);
  const struct {
    const char *name;
    DWORD rop;
  } rops[] = {{"PATCOPY", PATCOPY}, {"DSTINVERT", DSTINVERT}, {"PATINVERT", PATINVERT}, {"BLACKNESS", BLACKNESS}};
  for (const auto &rop : rops)
    for (const Extent &e : kExtents) {
      // On white, PATINVERT with this brush gives RGB(245, 55, 225), while DSTINVERT and BLACKNESS
      // both give black.
      c.Clear(RGB(255, 255, 255));
      BOOL ret = PatBlt(c.dc(), e.x, e.y, e.w, e.h, rop.rop);
      probe::Line(probe::Format("PatBlt.%s.%s", rop.name, e.key).c_str(), "ret=%d px=%s", ret, c.Runs().c_str());
    }
  SelectObject(c.dc(), old);
  DeleteObject(ink);
}

void BitBlts() {
  probe::Canvas src(10, 8), paper(10, 8, RGB(255, 255, 255)), dst(10, 8);
  Number(src);
  for (const Extent &e : kExtents) {
    dst.Clear(RGB(255, 255, 255));
    // For "positive", target 2,3 takes source 1,1, so an exact copy prints RGB(16, 16, 77) as its
    // top left colour.
    BOOL ret = BitBlt(dst.dc(), e.x, e.y, e.w, e.h, src.dc(), 1, 1, SRCCOPY);
    probe::Line(probe::Format("BitBlt.%s", e.key).c_str(), "ret=%d %s", ret, Changed(dst, paper).c_str());
  }
  // Sources that reach past the source bitmap.
  const struct {
    // The block is 5 x 4, so src_left lacks its first two columns, src_above its first three rows,
    // src_right its last three columns and src_below its last two rows.
    const char *key;
    int sx, sy;
  } sources[] = {{"src_left", -2, 0}, {"src_above", 0, -3}, {"src_right", 8, 2}, {"src_below", 3, 6}};
  for (const auto &s : sources) {
    dst.Clear(RGB(255, 255, 255));
    BOOL ret = BitBlt(dst.dc(), 1, 1, 5, 4, src.dc(), s.sx, s.sy, SRCCOPY);
    probe::Line(probe::Format("BitBlt.%s", s.key).c_str(), "ret=%d %s", ret, Changed(dst, paper).c_str());
  }
  // One bitmap, source and target overlapping in each direction.
  probe::Canvas before(10, 8);
  Number(before);
  const struct {
    const char *key;
    int x, y, w, h, sx, sy;
  } overlaps[] = {{"down_right", 2, 1, 6, 5, 0, 0}, {"up_left", 0, 0, 6, 5, 2, 1}, {"right", 1, 2, 8, 3, 0, 2},
                  {"left", 0, 2, 8, 3, 1, 2},       {"down", 1, 1, 5, 6, 1, 0},    {"up", 1, 0, 5, 6, 1, 1},
                  {"neg_w", 8, 1, -6, 5, 0, 0},     {"same", 1, 1, 5, 5, 1, 1}};
  const struct {
    const char *name;
    DWORD rop;
  } rops[] = {{"SRCCOPY", SRCCOPY}, {"SRCINVERT", SRCINVERT}};
  for (const auto &rop : rops)
    for (const auto &o : overlaps) {
      // The previous case overwrote part of the canvas. For "right", an exact SRCCOPY leaves 8,4
      // with the colour of 7,4, RGB(112, 64, 77); copying in place from left to right would smear
      // column 0 along the row. "same" changes nothing under SRCCOPY but turns its block black
      // under SRCINVERT.
      Number(dst);
      BOOL ret = BitBlt(dst.dc(), o.x, o.y, o.w, o.h, dst.dc(), o.sx, o.sy, rop.rop);
      probe::Line(probe::Format("BitBlt.self.%s.%s", rop.name, o.key).c_str(), "ret=%d %s", ret,
                  Changed(dst, before).c_str());
    }
  // SRCCOPY needs a source and PATCOPY does not, so the two lines show whether a NULL source DC
  // matters by itself.
  probe::Line("BitBlt.null_src", "ret=%d", BitBlt(dst.dc(), 0, 0, 2, 2, NULL, 0, 0, SRCCOPY));
  probe::Line("BitBlt.null_src_patcopy", "ret=%d", BitBlt(dst.dc(), 0, 0, 2, 2, NULL, 0, 0, PATCOPY));
}

}  // namespace

int main() {
  RopTable();
  PatBlts();
  BitBlts();
  return 0;
}
