/*
 * Draws into device contexts and reads them back pixel by pixel. Canvas supplies a memory DC to
 * draw on; Picture, InkBounds and MatchesPng need only a DC and read it through GetPixel.
 * Rectangles are half-open: right and bottom lie just outside. MatchesPng selects the expected
 * image into a second DC and compares the two at equal coordinates.
 */
#include "support/pixels.h"

#include <plathost.h>

namespace zrtest {

Canvas::Canvas(int w, int h, COLORREF fill) : m_w(w), m_h(h) {
  m_hdc = CreateCompatibleDC(NULL);
  // Made from the screen's DC: one made from a new memory DC would be
  // monochrome, like the 1 x 1 bitmap such a DC starts with.
  HDC hdcScreen = GetDC(NULL);
  m_bitmap = CreateCompatibleBitmap(hdcScreen, w, h);
  ReleaseDC(NULL, hdcScreen);
  // The DC's original bitmap is kept, since the destructor has to select it back.
  m_old = SelectObject(m_hdc, m_bitmap);
  Fill(fill);
}

Canvas::~Canvas() {
  // A bitmap still selected into a DC cannot be deleted, so the original goes back first.
  SelectObject(m_hdc, m_old);
  DeleteObject(m_bitmap);
  DeleteDC(m_hdc);
}

void Canvas::Fill(COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  RECT all{0, 0, m_w, m_h};
  FillRect(m_hdc, &all, brush);
  DeleteObject(brush);
}

std::string Picture(HDC dc, const RECT &r, const std::map<COLORREF, char> &legend) {
  std::string out;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      // GetPixel answers CLR_INVALID outside the DC's clipping region, which becomes '?' unless
      // the legend lists it.
      auto it = legend.find(GetPixel(dc, x, y));
      out += it == legend.end() ? '?' : it->second;
    }
    out += '\n';
  }
  return out;
}

RECT InkBounds(HDC dc, const RECT &r, COLORREF background) {
  RECT ink{0, 0, 0, 0};
  bool any = false;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      if (GetPixel(dc, x, y) == background) continue;
      // The first ink pixel replaces the zero rectangle; otherwise the minimum would hold left and
      // top at 0. Ink at (6, 2) and (3, 5) gives {3, 2, 7, 6}.
      if (!any) ink = RECT{x, y, x + 1, y + 1};
      any = true;
      ink.left = std::min<LONG>(ink.left, x);
      ink.top = std::min<LONG>(ink.top, y);
      ink.right = std::max<LONG>(ink.right, x + 1);
      ink.bottom = std::max<LONG>(ink.bottom, y + 1);
    }
  return ink;
}

::testing::AssertionResult MatchesPng(HDC dc, const std::string &expectedPng) {
  const std::string actualPng = expectedPng + ".actual.png";
  SIZE size{};
  if (!PlatGetDCSize(dc, &size)) return ::testing::AssertionFailure() << "not a DC";
  HBITMAP expected = PlatLoadPngBitmap(expectedPng.c_str());
  if (!expected) {
    PlatSaveDCPng(dc, actualPng.c_str());
    return ::testing::AssertionFailure() << "cannot read " << expectedPng << "; actual saved as " << actualPng;
  }
  HDC edc = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(edc, expected);
  BITMAP bm{};
  GetObjectA(expected, sizeof bm, &bm);
  int differing = 0, firstX = -1, firstY = -1;
  // GetPixel runs only when the sizes agree; a mismatch falls through to the clean-up and is
  // reported after it.
  if (bm.bmWidth == size.cx && bm.bmHeight == size.cy) {
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x)
        if (GetPixel(edc, x, y) != GetPixel(dc, x, y) && differing++ == 0) {
          firstX = x;
          firstY = y;
        }
  }
  // Deselected before deletion, and released ahead of the remaining returns. The size checks below
  // still work because bm is a copy.
  SelectObject(edc, old);
  DeleteDC(edc);
  DeleteObject(expected);
  if (bm.bmWidth != size.cx || bm.bmHeight != size.cy) {
    PlatSaveDCPng(dc, actualPng.c_str());
    return ::testing::AssertionFailure() << "size " << size.cx << "x" << size.cy << " against " << bm.bmWidth << "x"
                                         << bm.bmHeight << "; actual saved as " << actualPng;
  }
  if (differing) {
    PlatSaveDCPng(dc, actualPng.c_str());
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << firstX << ", " << firstY
                                         << "); actual saved as " << actualPng;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zrtest
