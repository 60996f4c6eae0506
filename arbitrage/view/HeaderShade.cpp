/*
 * Lightens a dark background and darkens any other, so the shade stands out.
 */
#include "view/HeaderShade.h"

#include "draw/DrawKit.h"

COLORREF HeaderShade(COLORREF clrBack) {
  if (IsDarkColor(clrBack)) return theDrawKit.LightenColor(25, clrBack);
  return theDrawKit.DarkenColor(25, clrBack);
}
