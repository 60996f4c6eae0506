// TextOutA, DrawTextA and the text measures on a DC's selected font.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include <plathost.h>

#include "gdi/device_context.h"
#include "gdi/pixel_engine.h"
#include "internal/approximation.h"
#include "text/font_engine.h"
#include "text/gbk_decoder.h"
#include "text/text_layout.h"
#include "text/text_hooks.h"

using namespace plat::gdi;
using plat::text::RealFont;

namespace {

// Positions from the caller may hold any values; text lands far off any
// device long before sums of these could overflow.
int Tame(int v) { return v < INT_MIN / 4 ? INT_MIN / 4 : v > INT_MAX / 4 ? INT_MAX / 4 : v; }
RECT Tame(const RECT &r) { return RECT{Tame(r.left), Tame(r.top), Tame(r.right), Tame(r.bottom)}; }

void AppendUtf8(std::string &s, uint32_t cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

RealFont *FontOf(DC &dc) {
  Font &f = *dc.font;
  if (!f.real) {
    plat::text::FontRequest rq;
    std::vector<uint32_t> cps;
    plat::text::DecodeGbk(f.lf.lfFaceName, strnlen(f.lf.lfFaceName, LF_FACESIZE), cps);
    for (uint32_t cp : cps) AppendUtf8(rq.faceUtf8, cp);
    rq.height = f.lf.lfHeight;
    rq.weight = f.lf.lfWeight;
    rq.italic = f.lf.lfItalic != 0;
    rq.fixedPitch = (f.lf.lfPitchAndFamily & 3) == FIXED_PITCH;
    f.real = plat::text::Realise(rq);
  }
  return f.real.get();
}

int RunWidth(RealFont &font, const std::vector<uint32_t> &cps) {
  int w = 0;
  for (uint32_t cp : cps) w += font.GlyphOf(cp).advance;
  return w;
}

// Draws one line of text with its cell's top-left corner at (x, y), clipped
// to clip. width is the run's width (RunWidth of cps); mark is the index of
// the character that gets a prefix underline, or -1.
void DrawRun(DC &dc, RealFont &font, const uint32_t *cps, size_t count, int width, int x, int y, const RECT &clip,
             long mark) {
  if (IsEmpty(clip)) return;
  plat::Surface &s = *dc.surface;
  const plat::text::FontMetrics &m = font.Metrics();
  if (dc.bkMode == OPAQUE) {
    RECT box = Intersect(RECT{x, y, x + width, y + m.height}, clip);
    if (!IsEmpty(box)) engine::Fill(s, box, ToPixel(dc.bkColor));
  }
  const uint32_t ink = ToPixel(dc.textColor);
  auto hline = [&](int x0, int x1, int row) {
    RECT r = Intersect(RECT{x0, row, x1, row + 1}, clip);
    if (!IsEmpty(r)) engine::Fill(s, r, ink);
  };
  const int baseline = y + m.ascent;
  int pen = x;
  for (size_t i = 0; i < count; ++i) {
    const plat::text::Glyph &g = font.GlyphOf(cps[i]);
    const int gx = pen + g.left, gy = baseline - g.top;
    if (gx >= clip.left && gx + g.width <= clip.right && gy >= clip.top && gy + g.height <= clip.bottom) {
      // The whole glyph is inside the clip.
      for (const plat::text::Glyph::Run &run : g.runs) {
        uint32_t *row = s.Row(gy + run.y) + gx;
        for (int px = run.x0; px < run.x1; ++px) row[px] = ink;
      }
    } else {
      for (const plat::text::Glyph::Run &run : g.runs) {
        const int py = gy + run.y;
        if (py < clip.top || py >= clip.bottom) continue;
        const int x0 = std::max<int>(gx + run.x0, clip.left), x1 = std::min<int>(gx + run.x1, clip.right);
        uint32_t *row = s.Row(py);
        for (int px = x0; px < x1; ++px) row[px] = ink;
      }
    }
    if (static_cast<long>(i) == mark) hline(pen, pen + g.advance, baseline + 1);
    pen += g.advance;
  }
  if (dc.font->lf.lfUnderline) hline(x, x + width, baseline + 1);
  if (dc.font->lf.lfStrikeOut) hline(x, x + width, baseline - m.emPixels / 3);
}

// A negative count means the string ends at its NUL (Windows documents -1
// and reads every negative count so).
bool Length(LPCSTR s, int c, size_t &n) {
  n = 0;
  if (!s) return c == 0;
  n = c < 0 ? strlen(s) : static_cast<size_t>(c);
  return true;
}

// Where DrawText puts the top of its single line: DT_BOTTOM on the bottom
// edge, DT_VCENTER midway with the half rounded towards zero, as the left
// edge of centred text is.
int SingleLineTop(const RECT &rc, UINT format, int lineHeight) {
  if (format & DT_BOTTOM) return rc.bottom - lineHeight;
  if (format & DT_VCENTER) return (rc.top + rc.bottom - lineHeight) / 2;
  return rc.top;
}

int LineLeft(const RECT &rc, UINT format, int width) {
  // Text wider than its rectangle is centred all the same; the clip cuts
  // both sides.
  if (format & DT_CENTER) return (rc.left + rc.right - width) / 2;
  if (format & DT_RIGHT) return rc.right - width;
  return rc.left;
}

}  // namespace

WINGDIAPI BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  DC *dc = FindDC(hdc);
  if (!dc || !lpString || c < 0) return FALSE;
  RealFont *font = FontOf(*dc);
  if (!font) return FALSE;
  std::vector<uint32_t> cps;
  plat::text::DecodeGbk(lpString, static_cast<size_t>(c), cps);
  DrawRun(*dc, *font, cps.data(), cps.size(), RunWidth(*font, cps), Tame(x), Tame(y), DeviceClip(*dc), -1);
  return TRUE;
}

WINGDIAPI BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  DC *dc = FindDC(hdc);
  if (!dc || !psizl || c < 0 || (c > 0 && !lpString)) return FALSE;
  RealFont *font = FontOf(*dc);
  if (!font) return FALSE;
  std::vector<uint32_t> cps;
  plat::text::DecodeGbk(lpString ? lpString : "", static_cast<size_t>(c), cps);
  psizl->cx = RunWidth(*font, cps);
  psizl->cy = cps.empty() ? 0 : font->Metrics().height;  // an empty string has no extent at all
  return TRUE;
}

WINGDIAPI BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  DC *dc = FindDC(hdc);
  if (!dc || !lptm) return FALSE;
  RealFont *font = FontOf(*dc);
  if (!font) return FALSE;
  const plat::text::FontMetrics &m = font->Metrics();
  const LOGFONTA &lf = dc->font->lf;
  TEXTMETRICA tm{};
  tm.tmHeight = m.height;
  tm.tmAscent = m.ascent;
  tm.tmDescent = m.descent;
  tm.tmInternalLeading = m.internalLeading;
  tm.tmExternalLeading = m.externalLeading;
  tm.tmAveCharWidth = m.aveCharWidth;
  tm.tmMaxCharWidth = m.maxCharWidth;
  tm.tmWeight = m.weight;
  tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = static_cast<char>(m.firstChar);
  tm.tmLastChar = static_cast<char>(m.lastChar);
  tm.tmDefaultChar = static_cast<char>(m.defaultChar);
  tm.tmBreakChar = static_cast<char>(m.breakChar);
  tm.tmItalic = lf.lfItalic;
  tm.tmUnderlined = lf.lfUnderline;
  tm.tmStruckOut = lf.lfStrikeOut;
  // The family of the face, not of the request. TMPF_FIXED_PITCH set means
  // a variable pitch, as Windows defines the bit.
  tm.tmPitchAndFamily =
      static_cast<BYTE>((m.family & 0xF0) | TMPF_TRUETYPE | TMPF_VECTOR | (m.fixedPitch ? 0 : TMPF_FIXED_PITCH));
  // DEFAULT_CHARSET takes the character set of the ANSI code page (936)
  // where the face covers it.
  tm.tmCharSet = lf.lfCharSet != DEFAULT_CHARSET ? lf.lfCharSet : m.coversGbk ? GB2312_CHARSET : ANSI_CHARSET;
  *lptm = tm;
  return TRUE;
}

WINGDIAPI int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR lpName) {
  DC *dc = FindDC(hdc);
  if (!dc) return 0;
  const char *face = dc->font->lf.lfFaceName;
  const int len = static_cast<int>(strnlen(face, LF_FACESIZE - 1));
  if (!lpName) return len + 1;
  if (c <= 0) return 0;
  const int n = len < c - 1 ? len : c - 1;
  memcpy(lpName, face, static_cast<size_t>(n));
  lpName[n] = '\0';
  return n + 1;
}

// Returns the height of the text drawn; with DT_VCENTER or DT_BOTTOM (and
// DT_SINGLELINE) the offset from the rectangle's top to the bottom of the
// text instead. DT_CALCRECT measures the same height and widest line into
// the rectangle and draws nothing. Lines that would start below the
// rectangle's bottom are neither drawn nor counted, unless DT_NOCLIP.
WINUSERAPI int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  const UINT kHandled =
      DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP | DT_CALCRECT | DT_NOPREFIX;
  if (format & ~kHandled) plat::ReportApproximation("DrawText: format bits %#x are ignored", format & ~kHandled);
  if (lprc && !(format & DT_CALCRECT)) plat::text::ReportDrawText(hdc, lpchText, cchText, lprc, format);
  DC *dc = FindDC(hdc);
  size_t n = 0;
  if (!dc || !lprc || !Length(lpchText, cchText, n) || cchText == 0) return 0;
  RealFont *font = FontOf(*dc);
  if (!font) return 0;
  const int lineHeight = font->Metrics().height;
  plat::text::TextLayout &layout = dc->textLayout;
  layout.Build(*font, lpchText, n, (format & DT_SINGLELINE) != 0, !(format & DT_NOPREFIX));

  const RECT rc = Tame(*lprc);
  const bool single = (format & DT_SINGLELINE) != 0;
  const int top = single ? SingleLineTop(rc, format, lineHeight) : rc.top;
  const bool stopAtBottom = !(format & (DT_NOCLIP | DT_CALCRECT));
  size_t lines = 1;
  while (lines < layout.LineCount() && !(stopAtBottom && top + lineHeight * static_cast<int>(lines) >= rc.bottom))
    ++lines;
  // An empty text is one line high wherever it would go; measured, its
  // rectangle has that height only as a single line.
  const bool empty = n == 0;
  const int height = empty ? lineHeight : top - rc.top + lineHeight * static_cast<int>(lines);
  if (format & DT_CALCRECT) {
    lprc->right = rc.left + layout.Widest();
    lprc->bottom = rc.top + (empty && !single ? 0 : height);
    return height;
  }
  const RECT clip = (format & DT_NOCLIP) ? DeviceClip(*dc) : Intersect(rc, DeviceClip(*dc));
  int y = top;
  for (size_t i = 0; i < lines && y <= INT_MAX / 2; ++i, y += lineHeight) {
    const plat::text::TextLayout::Line &l = layout.LineAt(i);
    DrawRun(*dc, *font, layout.CodePoints(l), l.count, l.width, LineLeft(rc, format, l.width), y, clip, l.mark);
  }
  return height;
}
