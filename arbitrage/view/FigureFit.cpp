/*
 * Chooses the text or alignment for a given width by measuring candidates through the caller's
 * TextMeasure, so nothing here touches a DC. A text exactly as wide as the space fits, and so does
 * one whose measure failed with 0.
 */
#include "view/FigureFit.h"

#include <math.h>
#include <string.h>

static BOOL Fits(LPCSTR pszText, int nWidth, const TextMeasure &measure) {
  return measure.Width(pszText, (int)strlen(pszText)) <= nWidth;
}

// As many marks as fit nWidth, at least one.
static NumberText FigureMark(int nWidth, const TextMeasure &measure) {
  NumberText text;
  const int nMaxMarks = NUMBER_TEXT_SIZE - 1;
  const int nOne = measure.Width(&FIGURE_MARK_CHAR, 1);
  // 30 pixels and a mark of 7 give 30 / 7 = 4 marks. A failed measure gives one mark and no
  // division by zero.
  int nMarks = nOne > 0 && nWidth > nOne ? nWidth / nOne : 1;
  if (nMarks > nMaxMarks) nMarks = nMaxMarks;
  memset(text.sz, FIGURE_MARK_CHAR, (size_t)nMarks);
  // Kerning or rounding may make a run wider than its marks one by one.
  while (nMarks > 1 && measure.Width(text.sz, nMarks) > nWidth) --nMarks;
  text.sz[nMarks] = '\0';
  return text;
}

NumberText FitFigure(double dValue, int nDecimals, int nWidth, const TextMeasure &measure) {
  const NumberText full = FormatFixed(nDecimals, dValue);
  if (Fits(full.sz, nWidth, measure)) return full;
  if (isfinite(dValue)) {
    for (int nFewer = nDecimals - 1; nFewer >= 0; --nFewer) {
      // Rounds dValue itself, not the text tried before: 1.46 becomes "1.5", then "1", not "2".
      const NumberText rounded = FormatFixed(nFewer, dValue);
      if (Fits(rounded.sz, nWidth, measure)) return rounded;
    }
  }
  return FigureMark(nWidth, measure);
}

NumberText FitWholeFigure(LPCSTR pszText, int nWidth, const TextMeasure &measure) {
  if (Fits(pszText, nWidth, measure)) {
    NumberText text;
    // Text beyond the buffer is cut, leaving room for the terminator.
    const size_t cch = strnlen(pszText, sizeof(text.sz) - 1);
    memcpy(text.sz, pszText, cch);
    text.sz[cch] = '\0';
    return text;
  }
  return FigureMark(nWidth, measure);
}

LPCSTR FitLabel(LPCSTR pszLabel, LPCSTR pszShort, int nWidth, const TextMeasure &measure) {
  // The short form is returned unmeasured.
  return Fits(pszLabel, nWidth, measure) ? pszLabel : pszShort;
}

UINT FitCodeFormat(LPCSTR pszCode, int cch, UINT nFormat, int nWidth, const TextMeasure &measure) {
  if (measure.Width(pszCode, cch) <= nWidth) return nFormat;
  // Other flags in nFormat are kept.
  return (nFormat & ~(UINT)(DT_CENTER | DT_RIGHT)) | DT_RIGHT;
}
