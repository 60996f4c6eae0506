// What a figure shows in a rectangle narrower than its text. Clipping would
// show another number (26.00 cut to "6.00") or drop its sign, so a figure
// that does not fit is shown rounded to fewer decimals (26.00 as "26.0",
// then "26"; 3523.0 as "3523"), and when even its whole part with its sign
// does not fit, as a run of '#': as many as fit, at least one, which
// nobody reads as a number. A figure that fits is shown as it is. Labels
// and contract codes that do not fit have rules of their own below.
#pragma once

#include <windows.h>

#include "view/NumberFormat.h"

// The width in pixels that a text of cch bytes takes when drawn: the view
// answers with the extent on its DC in the font selected. A measure that
// fails answers 0, and the text is then taken as it is.
typedef int (*PFN_TEXTWIDTH)(LPCSTR pszText, int cch, void *pContext);

struct TextMeasure {
  PFN_TEXTWIDTH pfnWidth;
  void *pContext;
  int Width(LPCSTR pszText, int cch) const { return pfnWidth(pszText, cch, pContext); }
};

const char FIGURE_MARK_CHAR = '#';

// dValue with nDecimals decimals ("%.*f") when that fits nWidth pixels,
// else the same value rounded to the most decimals that fit, else the mark.
// NaN and infinities have no decimals: their text or the mark.
NumberText FitFigure(double dValue, int nDecimals, int nWidth, const TextMeasure &measure);

// A text that is a figure all of it (an order's number): itself when it
// fits nWidth pixels, else the mark.
NumberText FitWholeFigure(LPCSTR pszText, int nWidth, const TextMeasure &measure);

// A label with a shorter form (a button's "平仓" and "平"): the whole label
// when it fits nWidth pixels, else the short one.
LPCSTR FitLabel(LPCSTR pszLabel, LPCSTR pszShort, int nWidth, const TextMeasure &measure);

// The alignment of a contract code of cch bytes: nFormat when it fits nWidth
// pixels, else DT_RIGHT, so that its end, the delivery month that tells the
// contracts of one product apart, stays whole and only its start is clipped.
UINT FitCodeFormat(LPCSTR pszCode, int cch, UINT nFormat, int nWidth, const TextMeasure &measure);
