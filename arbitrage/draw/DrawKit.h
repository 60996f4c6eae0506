// The drawing toolkit shared by the view and the scroll bar: a two-colour
// gradient, lightening and darkening of colours, and one-pen lines.
#pragma once

#include <afxwin.h>

// GradientFill of msimg32.dll, bound at load.
typedef BOOL(WINAPI *PFNGRADIENTFILL)(HDC, PTRIVERTEX, ULONG, LPVOID, ULONG, ULONG);

class CDrawKit {
 public:
  // Loads msimg32.dll and takes its GradientFill; without either the kit
  // fills gradients in bands.
  CDrawKit();
  virtual ~CDrawKit();

  // A linear gradient over *pRect from clrFrom to clrTo: left to right when
  // bHorz, else top to bottom.
  void FillGradient(CDC *pDC, const RECT *pRect, COLORREF clrFrom, COLORREF clrTo, BOOL bHorz);
  // Each channel moved nAmount / 255 of the way to 255 (Lighten) or to 0 (Darken).
  COLORREF LightenColor(int nAmount, COLORREF clr);
  COLORREF DarkenColor(int nAmount, COLORREF clr);
  // A pen line from (x1, y1) up to, not including, (x2, y2); the DC's current
  // position is left at (x2, y2).
  BOOL DrawLine(CDC *pDC, int x1, int y1, int x2, int y2, COLORREF clr, int nStyle, int nWidth);

 private:
  CDrawKit(const CDrawKit &) = delete;
  CDrawKit &operator=(const CDrawKit &) = delete;

  PFNGRADIENTFILL m_pfnGradientFill;
};

extern CDrawKit theDrawKit;

// TRUE when red, green and blue are all below 100.
BOOL IsDarkColor(COLORREF clr);

// The banded fill FillGradient draws without GradientFill: the rectangle in
// clrTo, then 4-pixel bands from clrFrom along the gradient.
void FillGradientBands(CDC *pDC, const RECT *pRect, COLORREF clrFrom, COLORREF clrTo, BOOL bHorz);
