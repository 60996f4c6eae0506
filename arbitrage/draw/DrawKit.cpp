/*
 * Paints two-colour gradients, shifts colours and draws pen lines through one shared kit object.
 * The constructor binds GradientFill once, and that pointer alone decides afterwards whether a
 * fill goes to the system or to the 4-pixel bands. Brushes and pens live for a single call.
 */
#include "draw/DrawKit.h"

#include "draw/SelectScope.h"

// s_hMsimg32 below has a constant initialiser, so it is NULL before this object's constructor runs
// and the handle stored there is not overwritten.
CDrawKit theDrawKit;

// msimg32.dll, held for the module: one reference per kit that took
// GradientFill from it.
static HINSTANCE s_hMsimg32 = NULL;

CDrawKit::CDrawKit() : m_pfnGradientFill(NULL) {
  HINSTANCE hLib = AfxLoadLibrary("msimg32.dll");
  if (hLib == NULL) return;
  // Through a function type without arguments, the one to which any
  // function pointer may be cast and back.
  FARPROC pfn = GetProcAddress(hLib, "GradientFill");
  m_pfnGradientFill = reinterpret_cast<PFNGRADIENTFILL>(reinterpret_cast<void (*)(void)>(pfn));
  if (m_pfnGradientFill == NULL) {
    AfxFreeLibrary(hLib);
    return;
  }
  s_hMsimg32 = hLib;
}

CDrawKit::~CDrawKit() {
  if (m_pfnGradientFill != NULL && s_hMsimg32 != NULL) {
    m_pfnGradientFill = NULL;
    AfxFreeLibrary(s_hMsimg32);
  }
}

void CDrawKit::FillGradient(CDC *pDC, const RECT *pRect, COLORREF clrFrom, COLORREF clrTo, BOOL bHorz) {
  if (pDC == NULL || pRect == NULL) return;
  if (m_pfnGradientFill == NULL) {
    FillGradientBands(pDC, pRect, clrFrom, clrTo, bHorz);
    return;
  }
  TRIVERTEX vert[2];
  vert[0].x = pRect->left;
  vert[0].y = pRect->top;
  // TRIVERTEX channels are 16 bits wide, so the byte goes into the high half: 255 becomes 0xFF00.
  vert[0].Red = static_cast<COLOR16>(GetRValue(clrFrom) << 8);
  vert[0].Green = static_cast<COLOR16>(GetGValue(clrFrom) << 8);
  vert[0].Blue = static_cast<COLOR16>(GetBValue(clrFrom) << 8);
  vert[0].Alpha = 0;
  vert[1].x = pRect->right;
  vert[1].y = pRect->bottom;
  vert[1].Red = static_cast<COLOR16>(GetRValue(clrTo) << 8);
  vert[1].Green = static_cast<COLOR16>(GetGValue(clrTo) << 8);
  vert[1].Blue = static_cast<COLOR16>(GetBValue(clrTo) << 8);
  vert[1].Alpha = 0;
  GRADIENT_RECT mesh = {0, 1};
  m_pfnGradientFill(pDC->GetSafeHdc(), vert, 2, &mesh, 1, bHorz ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void FillGradientBands(CDC *pDC, const RECT *pRect, COLORREF clrFrom, COLORREF clrTo, BOOL bHorz) {
  if (pDC == NULL || pRect == NULL) return;
  CBrush brEnd(clrTo);
  pDC->FillRect(pRect, &brEnd);
  const int nLength = bHorz ? pRect->right - pRect->left : pRect->bottom - pRect->top;
  // nSpan is the last offset at which a whole band still fits. A length of 10 gives nSpan 6 and
  // bands at 0 and 4, and the last 2 pixels keep clrTo; a length of 12 ends with a band at 8 that
  // is exactly clrTo. Below 4 pixels only clrTo shows.
  const int nSpan = nLength - 4;
  if (nSpan < 0) return;
  const int r0 = GetRValue(clrFrom), g0 = GetGValue(clrFrom), b0 = GetBValue(clrFrom);
  const int dr = GetRValue(clrTo) - r0, dg = GetGValue(clrTo) - g0, db = GetBValue(clrTo) - b0;
  // MulDiv returns -1 for a zero divisor, so a span of 0 must not reach it.
  for (int i = 0; i <= nSpan; i += 4) {
    // With a span of 0 the single band is the start colour.
    COLORREF clr = nSpan == 0 ? (clrFrom & 0xFFFFFF)
                              : RGB(r0 + MulDiv(dr, i, nSpan), g0 + MulDiv(dg, i, nSpan), b0 + MulDiv(db, i, nSpan));
    RECT rcBand = *pRect;
    if (bHorz) {
      rcBand.left = pRect->left + i;
      rcBand.right = rcBand.left + 4;
    } else {
      rcBand.top = pRect->top + i;
      rcBand.bottom = rcBand.top + 4;
    }
    CBrush brBand(clr);
    pDC->FillRect(&rcBand, &brBand);
  }
}

// MulDiv rounds to the nearest integer. With nAmount 51, a channel of 100 lightens to 100 + 31 =
// 131 and darkens to 80.
static int Lighten(int c, int nAmount) { return (c + MulDiv(255 - c, nAmount, 255)) & 0xFF; }
static int Darken(int c, int nAmount) { return MulDiv(c, 255 - nAmount, 255) & 0xFF; }

COLORREF CDrawKit::LightenColor(int nAmount, COLORREF clr) {
  return RGB(Lighten(GetRValue(clr), nAmount), Lighten(GetGValue(clr), nAmount), Lighten(GetBValue(clr), nAmount));
}

COLORREF CDrawKit::DarkenColor(int nAmount, COLORREF clr) {
  return RGB(Darken(GetRValue(clr), nAmount), Darken(GetGValue(clr), nAmount), Darken(GetBValue(clr), nAmount));
}

BOOL CDrawKit::DrawLine(CDC *pDC, int x1, int y1, int x2, int y2, COLORREF clr, int nStyle, int nWidth) {
  if (pDC == NULL) return FALSE;
  CPen pen;
  if (!pen.CreatePen(nStyle, nWidth, clr)) return FALSE;
  // Declared after the pen, so on every return the scope deselects the pen before the pen is
  // deleted.
  CSelectScope selection(pDC);
  if (!selection.Select(&pen)) return FALSE;
  pDC->MoveTo(x1, y1);
  BOOL bDone = pDC->LineTo(x2, y2);
  selection.Restore();
  return bDone;
}

BOOL IsDarkColor(COLORREF clr) { return GetRValue(clr) < 100 && GetGValue(clr) < 100 && GetBValue(clr) < 100; }
