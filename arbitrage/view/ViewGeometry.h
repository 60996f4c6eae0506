// Integer helpers shared by the view's geometry: sums and products of pixel
// coordinates are formed in 64 bits and brought back into the range of LONG,
// so that no window size the terminal can ask for overflows a coordinate.
#pragma once

#include <windows.h>

inline LONG ClampToLong(long long nValue) {
  if (nValue > 0x7FFFFFFFLL) return 0x7FFFFFFF;
  if (nValue < -0x7FFFFFFFLL - 1) return -0x7FFFFFFF - 1;
  return (LONG)nValue;
}

inline RECT MakeRect(long long nLeft, long long nTop, long long nRight, long long nBottom) {
  RECT rc = {ClampToLong(nLeft), ClampToLong(nTop), ClampToLong(nRight), ClampToLong(nBottom)};
  return rc;
}

// PtInRect's rule: the left and top edges are inside, the right and bottom
// edges outside.
inline BOOL PointInRect(const RECT &rc, POINT pt) {
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}
