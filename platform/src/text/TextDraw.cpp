// TextOutA, DrawTextA and the text measures on a DC's selected font.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "gdi/DeviceContext.h"
#include "gdi/PixelEngine.h"
#include "text/FontEngine.h"
#include "text/GbkDecoder.h"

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
void DrawRun(DC &dc, RealFont &font, const std::vector<uint32_t> &cps, int width, int x, int y, const RECT &clip,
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
  for (size_t i = 0; i < cps.size(); ++i) {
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

// A negative count means the string ends at its NUL (-1 only, as Windows
// reads it); other negatives are refused.
bool Length(LPCSTR s, int c, size_t &n) {
  n = 0;
  if (!s) return c == 0;
  if (c == -1) {
    n = strlen(s);
    return true;
  }
  if (c < 0) return false;
  n = static_cast<size_t>(c);
  return true;
}

}  // namespace

WINGDIAPI BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  DC *dc = FindDC(hdc);
  if (!dc || !lpString || c < 0) return FALSE;
  RealFont *font = FontOf(*dc);
  if (!font) return FALSE;
  std::vector<uint32_t> cps;
  plat::text::DecodeGbk(lpString, static_cast<size_t>(c), cps);
  DrawRun(*dc, *font, cps, RunWidth(*font, cps), Tame(x), Tame(y), DeviceClip(*dc), -1);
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

WINUSERAPI int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  DC *dc = FindDC(hdc);
  size_t n = 0;
  if (!dc || !lprc || !Length(lpchText, cchText, n)) return 0;
  RealFont *font = FontOf(*dc);
  if (!font) return 0;
  const int lineHeight = font->Metrics().height;

  // Lines end at CR, LF or CR-LF unless DT_SINGLELINE; "&x" marks x with an
  // underline and "&&" is one "&" unless DT_NOPREFIX. The lines and their
  // code points live in buffers kept from call to call (GDI runs on the UI
  // thread only, and nothing here calls out), so a paint's many short texts
  // allocate nothing.
  struct Line {
    std::vector<uint32_t> cps;
    long mark = -1;
    int width = 0;
  };
  static std::vector<Line> s_lines;
  static std::string s_bytes;
  static std::vector<size_t> s_starts;
  size_t lineCount = 0;
  auto newLine = [&]() -> Line & {
    if (lineCount == s_lines.size()) s_lines.emplace_back();
    Line &line = s_lines[lineCount++];
    line.mark = -1;
    line.width = 0;
    return line;
  };
  const bool lineBreaks = !(format & DT_SINGLELINE), prefixes = !(format & DT_NOPREFIX);
  const bool breaks = n > 0 && lineBreaks && (memchr(lpchText, '\r', n) || memchr(lpchText, '\n', n));
  const bool plain = n == 0 || (!breaks && !(prefixes && memchr(lpchText, '&', n)));
  if (plain) {
    Line &line = newLine();
    plat::text::DecodeGbk(n ? lpchText : "", n, line.cps);
    line.width = RunWidth(*font, line.cps);
  } else {
    std::string &bytes = s_bytes;
    bytes.clear();
    long markByte = -1;
    auto finish = [&](Line &line) {
      if (markByte < 0) {
        plat::text::DecodeGbk(bytes.data(), bytes.size(), line.cps);
      } else {
        plat::text::DecodeGbk(bytes.data(), bytes.size(), line.cps, &s_starts);
        for (size_t i = 0; i < s_starts.size(); ++i)
          if (s_starts[i] == static_cast<size_t>(markByte)) line.mark = static_cast<long>(i);
      }
      line.width = RunWidth(*font, line.cps);
      bytes.clear();
      markByte = -1;
    };
    Line *line = &newLine();
    for (size_t i = 0; i < n; ++i) {
      const char ch = lpchText[i];
      if (lineBreaks && (ch == '\r' || ch == '\n')) {
        if (ch == '\r' && i + 1 < n && lpchText[i + 1] == '\n') ++i;
        finish(*line);
        line = &newLine();
        continue;
      }
      if (prefixes && ch == '&') {
        if (i + 1 < n && lpchText[i + 1] == '&') {
          bytes += '&';
          ++i;
        } else if (markByte < 0 && i + 1 < n) {
          markByte = static_cast<long>(bytes.size());
        }
        continue;
      }
      bytes += ch;
    }
    finish(*line);
  }
  const Line *const lines = s_lines.data();
  const Line *const linesEnd = lines + lineCount;

  const int textHeight = lineHeight * static_cast<int>(lineCount);
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const Line *l = lines; l != linesEnd; ++l) widest = std::max(widest, l->width);
    lprc->right = Tame(lprc->left) + widest;
    lprc->bottom = Tame(lprc->top) + textHeight;
    return textHeight;
  }

  const RECT rc = Tame(*lprc);
  int y = rc.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_BOTTOM) y = rc.bottom - lineHeight;
    else if (format & DT_VCENTER) y = rc.top + ((rc.bottom - rc.top) - lineHeight) / 2;
  }
  const RECT clip = (format & DT_NOCLIP) ? DeviceClip(*dc) : Intersect(rc, DeviceClip(*dc));
  for (const Line *pl = lines; pl != linesEnd; ++pl) {
    const Line &l = *pl;
    if (y > INT_MAX / 2) break;
    int x = rc.left;
    // Text wider than its rectangle is centred all the same; the clip cuts
    // both sides. The halves round towards the left.
    if (format & DT_CENTER) x = rc.left + (((rc.right - rc.left) - l.width) >> 1);
    else if (format & DT_RIGHT) x = rc.right - l.width;
    DrawRun(*dc, *font, l.cps, l.width, x, y, clip, l.mark);
    y += lineHeight;
  }
  return textHeight;
}
