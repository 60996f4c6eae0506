#include "util/MouseInput.h"

namespace varnel {

LONG NormalisedMouseCoordinate(int nPixel, int nExtent) {
  if (nExtent <= 0) return 0;
  if (nPixel < 0) nPixel = 0;
  if (nPixel >= nExtent) nPixel = nExtent - 1;
  return static_cast<LONG>((static_cast<LONGLONG>(2 * nPixel + 1) * 65536) / (2 * static_cast<LONGLONG>(nExtent)));
}

INPUT MouseInputAt(DWORD dwButtons, POINT ptScreen, DWORD dwTime) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = NormalisedMouseCoordinate(ptScreen.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = NormalisedMouseCoordinate(ptScreen.y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = dwButtons | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input.mi.time = dwTime;
  return input;
}

}  // namespace varnel
