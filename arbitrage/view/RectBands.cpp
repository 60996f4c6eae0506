/*
 * Splits what remains of a rectangle after a cut into at most four bands that do not overlap:
 * full-width ones above and below, then side ones as high as the clipped cut.
 */
#include "view/RectBands.h"

int RectMinusRect(const RECT &rc, const RECT &rcCut, RECT arcOut[4]) {
  if (rc.left >= rc.right || rc.top >= rc.bottom) return 0;
  const LONG nLeft = rcCut.left > rc.left ? rcCut.left : rc.left;
  const LONG nTop = rcCut.top > rc.top ? rcCut.top : rc.top;
  const LONG nRight = rcCut.right < rc.right ? rcCut.right : rc.right;
  const LONG nBottom = rcCut.bottom < rc.bottom ? rcCut.bottom : rc.bottom;
  // A cut that misses rc or merely touches its edge leaves it whole, as one band.
  if (nLeft >= nRight || nTop >= nBottom) {
    arcOut[0] = rc;
    return 1;
  }
  int nBands = 0;
  if (rc.top < nTop) arcOut[nBands++] = {rc.left, rc.top, rc.right, nTop};
  if (nBottom < rc.bottom) arcOut[nBands++] = {rc.left, nBottom, rc.right, rc.bottom};
  if (rc.left < nLeft) arcOut[nBands++] = {rc.left, nTop, nLeft, nBottom};
  if (nRight < rc.right) arcOut[nBands++] = {nRight, nTop, rc.right, nBottom};
  return nBands;
}
