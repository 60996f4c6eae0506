#include "util/MouseInput.h"

namespace varnel {

LONG NormalisedMouseCoordinate(int nPixel, int nExtent) {
  if (nExtent <= 0) return 0;
  if (nPixel < 0) nPixel = 0;
  if (nPixel >= nExtent) nPixel = nExtent - 1;
  return static_cast<LONG>((static_cast<LONGLONG>(2 * nPixel + 1) * 65536) / (2 * static_cast<LONGLONG>(nExtent)));
}

}  // namespace varnel
