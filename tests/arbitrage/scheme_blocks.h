// Hands the module a display scheme as a terminal would: the six colours the
// view reads in their slots of the colour block, and both font entries set
// to the given face and height. Shared by the view's tests and benchmarks.
#pragma once

#include <windows.h>

#include <string.h>

#include "module/DisplayScheme.h"

struct SchemeColours {
  COLORREF clrBack, clrText, clrUp, clrDown, clrFlat, clrSelect;
};

inline void ApplyTestScheme(const SchemeColours &c, const char *pszFace = "\xCB\xCE\xCC\xE5" /* 宋体 */,
                            short nHeight = -12) {
  SchemeColourBlock colours = {};
  SchemeFontBlock fonts = {};
  const COLORREF slots[][2] = {{0, c.clrBack}, {2, c.clrText}, {5, c.clrUp},
                               {7, c.clrDown}, {8, c.clrFlat}, {11, c.clrSelect}};
  for (const auto &slot : slots) memcpy(&colours.abyData[4 * slot[0]], &slot[1], 4);
  const size_t nFace = strnlen(pszFace, 39);
  for (int nOffset : {0, 42}) {
    memcpy(&fonts.abyData[nOffset], pszFace, nFace);
    memcpy(&fonts.abyData[nOffset + 40], &nHeight, 2);
  }
  SetDisplayScheme(colours, fonts);
}
