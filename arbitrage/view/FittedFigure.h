// Figures and labels drawn on a DC so that the text shown is whole: the
// rule of FigureFit, measured with the DC's own text extent in the font
// selected, and drawn with DrawText into the same rectangle, with the same
// format, as a text that fits.
#pragma once

#include <afxwin.h>

// dValue with nDecimals decimals, or what FitFigure makes of it for rc.
void DrawFittedFigure(CDC *pDC, double dValue, int nDecimals, const RECT &rc, UINT nFormat);

// A text that is one figure (an order's number), or the mark.
void DrawFittedWholeFigure(CDC *pDC, LPCSTR pszText, const RECT &rc, UINT nFormat);

// pszLabel, or pszShort when the whole label does not fit rc.
void DrawFittedLabel(CDC *pDC, LPCSTR pszLabel, LPCSTR pszShort, const RECT &rc, UINT nFormat);

// A contract code of cch bytes, right-aligned when it does not fit rc.
void DrawFittedCode(CDC *pDC, LPCSTR pszCode, int cch, const RECT &rc, UINT nFormat);
