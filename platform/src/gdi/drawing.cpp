// Fills, frames, lines, pixels and blits: the front end maps nothing (the
// mapping mode is always MM_TEXT), clips to the DC and hands half-open device
// rectangles to the pixel engine.
#include <climits>
#include <cstdint>
#include <utility>

#include "gdi/device_context.h"
#include "gdi/pixel_engine.h"

using namespace plat::gdi;

namespace {

// Rectangles from the caller may hold any values: keep them in a range where
// sums and differences cannot overflow.
LONG Tame(int64_t v) { return static_cast<LONG>(v < INT_MIN / 4 ? INT_MIN / 4 : v > INT_MAX / 4 ? INT_MAX / 4 : v); }
RECT Tame(int64_t l, int64_t t, int64_t r, int64_t b) { return RECT{Tame(l), Tame(t), Tame(r), Tame(b)}; }

void FillClipped(DC &dc, const RECT &r, COLORREF color) {
  RECT c = Intersect(r, DeviceClip(dc));
  if (!IsEmpty(c)) engine::Fill(*dc.surface, c, ToPixel(color));
}

// Nearest integer to num / den (den > 0); halves go to the smaller value.
int64_t RoundHalfDown(int64_t num, int64_t den) {
  int64_t a = den - 2 * num, b = 2 * den;  // result = -floor(a / b)
  int64_t q = a >= 0 ? a / b : -((-a + b - 1) / b);
  return -q;
}

// A cosmetic line from (x0, y0) up to, not including, (x1, y1): one pixel per
// column when flatter than 45 degrees, one per row when steeper; a pixel
// halfway between two candidates goes to the upper one of a column and the
// left one of a row, as Windows' diamond rule decides.
// Only the steps whose major coordinate lies in [lo, hi) are walked, so a
// line of any length costs what its visible part costs.
template <class Plot>
void WalkLine(int x0, int y0, int x1, int y1, const RECT &bounds, Plot plot) {
  const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const int64_t n = xMajor ? adx : ady, start = xMajor ? x0 : y0;
  const int step = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int64_t lo = xMajor ? bounds.left : bounds.top, hi = xMajor ? bounds.right : bounds.bottom;
  // Steps i with lo <= start + step * i < hi, within [0, n).
  int64_t first = step > 0 ? lo - start : start - (hi - 1);
  int64_t last = step > 0 ? hi - 1 - start : start - lo;
  first = first < 0 ? 0 : first;
  last = last > n - 1 ? n - 1 : last;
  for (int64_t i = first; i <= last; ++i) {
    if (xMajor)
      plot(start + step * i, y0 + RoundHalfDown(i * dy, adx));
    else
      plot(x0 + RoundHalfDown(i * dx, ady), start + step * i);
  }
}

// Corners given in any order name the same rectangle.
RECT Ordered(RECT r) {
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  return r;
}

// Raster operations: Windows reads only the index, the third byte of the
// code (bit 4p + 2s + d is the result for pattern, source and destination
// bits p, s, d).
uint8_t RopIndex(DWORD rop) { return static_cast<uint8_t>(rop >> 16); }
bool UsesSource(uint8_t op) { return ((op >> 2) & 0x33) != (op & 0x33); }
bool UsesPattern(uint8_t op) { return ((op >> 4) & 0x0F) != (op & 0x0F); }

// The pixels [from, to) that an origin and a signed extent cover. Windows
// takes a negative extent from the origin's own pixel backwards: x = 6 and
// w = -4 cover 3 to 6.
struct Span {
  int64_t from, to;
};
Span Oriented(int64_t origin, int64_t extent) {
  return extent < 0 ? Span{origin + extent + 1, origin + 1} : Span{origin, origin + extent};
}

}  // namespace

// Windows fills as PatBlt from the left and top edges with the rectangle's
// width and height, so an inverted rectangle is filled with its edges moved
// by one: {7, 2, 3, 6} covers columns 4 to 7.
WINUSERAPI int WINAPI FillRect(HDC hDC, const RECT *lprc, HBRUSH hbr) {
  DC *dc = FindDC(hDC);
  Brush *b = HandleTable::Get().Find<Brush>(hbr, Kind::Brush);
  if (!dc || !lprc || !b) return 0;
  if (b->hollow) return 1;
  const Span across = Oriented(lprc->left, int64_t(lprc->right) - lprc->left);
  const Span down = Oriented(lprc->top, int64_t(lprc->bottom) - lprc->top);
  FillClipped(*dc, Tame(across.from, down.from, across.to, down.to), BrushColor(*dc, *b));
  return 1;
}

// Windows frames only a rectangle with an inside: an empty or inverted one
// draws nothing and fails.
WINUSERAPI int WINAPI FrameRect(HDC hDC, const RECT *lprc, HBRUSH hbr) {
  DC *dc = FindDC(hDC);
  Brush *b = HandleTable::Get().Find<Brush>(hbr, Kind::Brush);
  if (!dc || !lprc || !b) return 0;
  const RECT r = Tame(lprc->left, lprc->top, lprc->right, lprc->bottom);
  if (IsEmpty(r)) return 0;
  if (b->hollow) return 1;
  const COLORREF c = BrushColor(*dc, *b);
  FillClipped(*dc, RECT{r.left, r.top, r.right, r.top + 1}, c);
  FillClipped(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, c);
  FillClipped(*dc, RECT{r.left, r.top, r.left + 1, r.bottom}, c);
  FillClipped(*dc, RECT{r.right - 1, r.top, r.right, r.bottom}, c);
  return 1;
}

WINGDIAPI BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  DC *dc = FindDC(hdc);
  const uint8_t op = RopIndex(rop);
  if (!dc || UsesSource(op)) return FALSE;
  const Span across = Oriented(x, w), down = Oriented(y, h);
  const RECT c = Intersect(Tame(across.from, down.from, across.to, down.to), DeviceClip(*dc));
  if (IsEmpty(c) || (UsesPattern(op) && dc->brush->hollow)) return TRUE;
  engine::PatternBlit(*dc->surface, c, ToPixel(BrushColor(*dc, *dc->brush)), op);
  return TRUE;
}

WINGDIAPI BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  DC *dc = FindDC(hdc);
  if (!dc) return FALSE;
  if (lppt) *lppt = dc->pos;
  dc->pos = POINT{x, y};
  return TRUE;
}

WINGDIAPI BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) {
  DC *dc = FindDC(hdc);
  if (!dc || !lppt) return FALSE;
  *lppt = dc->pos;
  return TRUE;
}

WINGDIAPI BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  DC *dc = FindDC(hdc);
  if (!dc) return FALSE;
  const POINT from = dc->pos;
  dc->pos = POINT{x, y};
  const Pen &pen = *dc->pen;
  if (pen.style == PS_NULL) return TRUE;
  const RECT clip = DeviceClip(*dc);
  if (IsEmpty(clip)) return TRUE;
  plat::Surface &s = *dc->surface;
  const uint32_t px = ToPixel(PenColor(*dc, pen));
  // Every style draws solid. A pen wider than one pixel stamps a square of
  // its width centred on each pixel of the thin line.
  const int w = pen.width, off = (w - 1) / 2;
  if (from.x == x || from.y == y) {
    // A level or upright line walks the pixels from its start up to, not
    // including, its end along one row or column: its squares make one
    // rectangle.
    const bool level = from.y == y;
    const int64_t a = level ? from.x : from.y, b = level ? x : y;
    if (a == b) return TRUE;
    const int64_t lo = a < b ? a : b + 1, hi = a < b ? b : a + 1;  // the walked range [lo, hi)
    const int64_t across = level ? from.y : from.x;
    const RECT band = level ? Tame(lo - off, across - off, hi - 1 - off + w, across - off + w)
                            : Tame(across - off, lo - off, across - off + w, hi - 1 - off + w);
    const RECT c = Intersect(band, clip);
    if (!IsEmpty(c)) engine::Fill(s, c, px);
    return TRUE;
  }
  const RECT reach{clip.left - w, clip.top - w, clip.right + w, clip.bottom + w};
  WalkLine(from.x, from.y, x, y, reach, [&](int64_t px_x, int64_t px_y) {
    if (w == 1) {
      if (px_x >= clip.left && px_x < clip.right && px_y >= clip.top && px_y < clip.bottom)
        s.Row(static_cast<int>(px_y))[px_x] = px;
      return;
    }
    RECT sq = Intersect(Tame(px_x - off, px_y - off, px_x - off + w, px_y - off + w), clip);
    if (!IsEmpty(sq)) engine::Fill(s, sq, px);
  });
  return TRUE;
}

WINGDIAPI BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DC *dc = FindDC(hdc);
  if (!dc) return FALSE;
  const RECT r = Ordered(Tame(left, top, right, bottom));
  // The figure leaves out the right column and the bottom row; with the null
  // pen the fill alone covers that smaller rectangle. The outline is a closed
  // figure of lines, so a rectangle of one pixel has none.
  const bool outline = dc->pen->style != PS_NULL;
  if (!dc->brush->hollow) {
    RECT in = outline ? RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                      : RECT{r.left, r.top, r.right - 1, r.bottom - 1};
    FillClipped(*dc, in, BrushColor(*dc, *dc->brush));
  }
  if (outline && !IsEmpty(r) && (r.right - r.left > 1 || r.bottom - r.top > 1)) {
    const COLORREF c = PenColor(*dc, *dc->pen);
    FillClipped(*dc, RECT{r.left, r.top, r.right, r.top + 1}, c);
    FillClipped(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, c);
    FillClipped(*dc, RECT{r.left, r.top, r.left + 1, r.bottom}, c);
    FillClipped(*dc, RECT{r.right - 1, r.top, r.right, r.bottom}, c);
  }
  return TRUE;
}

WINGDIAPI COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DC *dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  const RECT c = DeviceClip(*dc);
  if (x < c.left || x >= c.right || y < c.top || y >= c.bottom) return CLR_INVALID;
  dc->surface->Row(y)[x] = ToPixel(color);
  return color & 0xFFFFFF;
}

WINGDIAPI COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  DC *dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  const RECT c = DeviceClip(*dc);
  if (x < c.left || x >= c.right || y < c.top || y >= c.bottom) return CLR_INVALID;
  return ToColor(dc->surface->Row(y)[x]);
}

WINGDIAPI BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  const uint8_t op = RopIndex(rop);
  if (!UsesSource(op)) return PatBlt(hdc, x, y, cx, cy, rop);
  DC *dst = FindDC(hdc);
  DC *src = FindDC(hdcSrc);
  if (!dst || !src) return FALSE;
  if (!src->surface || (UsesPattern(op) && dst->brush->hollow)) return TRUE;
  // A negative extent moves target and source alike: nothing is mirrored.
  const Span across = Oriented(x, cx), down = Oriented(y, cy);
  // Target pixels whose source lies outside the source device keep their value.
  const int64_t ox = int64_t(x1) - x, oy = int64_t(y1) - y;
  RECT d = Intersect(Tame(across.from, down.from, across.to, down.to), DeviceClip(*dst));
  const RECT srcBounds = Tame(-ox, -oy, src->surface->width - ox, src->surface->height - oy);
  d = Intersect(d, srcBounds);
  if (IsEmpty(d)) return TRUE;
  engine::Blit(*dst->surface, d, *src->surface, static_cast<int>(d.left + ox), static_cast<int>(d.top + oy), op,
               ToPixel(BrushColor(*dst, *dst->brush)));
  return TRUE;
}
