/*
 * Sorts values into up, down and flat with strict comparisons, so a value exactly on a bound
 * counts as flat.
 */
#include "view/ValueColors.h"

COLORREF SignColor(double dValue, COLORREF clrUp, COLORREF clrDown, COLORREF clrNeutral) {
  if (dValue > FLAT_BOUND) return clrUp;
  if (dValue < -FLAT_BOUND) return clrDown;
  return clrNeutral;
}

COLORREF HeaderPriceColor(double dPrice, double dRefPrice, COLORREF clrUp, COLORREF clrDown, COLORREF clrFlat) {
  if (dPrice > 0.05) return SignColor(dPrice - dRefPrice, clrUp, clrDown, clrFlat);
  return clrFlat;
}

ChangeArrow ChooseChangeArrow(double dValue, double dPrevValue, int nChangeMark) {
  // If either value is NaN, both comparisons below fail and the stored mark decides, as it does
  // for a small move.
  double dChange = dValue - dPrevValue;
  if (dChange > FLAT_BOUND) return ArrowUp;
  if (dChange < -FLAT_BOUND) return ArrowDown;
  if (nChangeMark == 1) return ArrowUp;
  if (nChangeMark == 2) return ArrowDown;
  return ArrowNone;
}

BOOL IsShownValue(double dValue) { return dValue > MIN_SHOWN_VALUE; }
