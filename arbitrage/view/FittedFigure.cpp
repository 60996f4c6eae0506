/*
 * Draws figures, labels and codes with DrawText after FigureFit has picked a text or format for
 * the rectangle's width. Each entry point hands FigureFit that width and a callback measuring on
 * the same DC, so the caller must select the font first.
 */
#include "view/FittedFigure.h"

#include <limits.h>

#include "view/FigureFit.h"

static int DCTextWidth(LPCSTR pszText, int cch, void *pContext) {
  const CSize size = static_cast<CDC *>(pContext)->GetTextExtent(pszText, cch);
  return (int)size.cx;
}

static TextMeasure MeasureOn(CDC *pDC) {
  // pContext carries the CDC that DCTextWidth casts back, so these two must change together.
  TextMeasure measure = {&DCTextWidth, pDC};
  return measure;
}

// The width a text may take in rc; an inverted rectangle has none.
static int TextRoom(const RECT &rc) {
  // Widened before subtracting, as edges of opposite sign can differ by more than an int holds.
  const long long nWidth = (long long)rc.right - rc.left;
  return nWidth < 0 ? 0 : nWidth > INT_MAX ? INT_MAX : (int)nWidth;
}

static void DrawIn(CDC *pDC, LPCSTR pszText, const RECT &rc, UINT nFormat) {
  // DrawText takes a writable rectangle; the copy keeps the caller's unchanged.
  RECT rcText = rc;
  pDC->DrawText(pszText, -1, &rcText, nFormat);
}

void DrawFittedFigure(CDC *pDC, double dValue, int nDecimals, const RECT &rc, UINT nFormat) {
  DrawIn(pDC, FitFigure(dValue, nDecimals, TextRoom(rc), MeasureOn(pDC)).sz, rc, nFormat);
}

void DrawFittedWholeFigure(CDC *pDC, LPCSTR pszText, const RECT &rc, UINT nFormat) {
  DrawIn(pDC, FitWholeFigure(pszText, TextRoom(rc), MeasureOn(pDC)).sz, rc, nFormat);
}

void DrawFittedLabel(CDC *pDC, LPCSTR pszLabel, LPCSTR pszShort, const RECT &rc, UINT nFormat) {
  DrawIn(pDC, FitLabel(pszLabel, pszShort, TextRoom(rc), MeasureOn(pDC)), rc, nFormat);
}

void DrawFittedCode(CDC *pDC, LPCSTR pszCode, int cch, const RECT &rc, UINT nFormat) {
  RECT rcText = rc;
  pDC->DrawText(pszCode, cch, &rcText, FitCodeFormat(pszCode, cch, nFormat, TextRoom(rc), MeasureOn(pDC)));
}
