// How GDI realises a TrueType font from its tables: the em size for a
// LOGFONT height and the TEXTMETRIC values at that size. Pure functions of
// table values, kept apart from FreeType.
//
// GDI takes the cell from OS/2 usWinAscent and usWinDescent, not from the
// embedded bitmap strikes (EBLC line metrics) nor from hhea; each value is
// scaled to the em on its own and rounded, so the internal leading is not
// always the cell height less the em.
#pragma once

#include <cstdint>

#include "text/font_engine.h"

namespace plat::text {

// Values of the font's head, hhea, OS/2 and post tables, in font units.
struct FaceTables {
  int unitsPerEm = 0;
  int winAscent = 0;
  int winDescent = 0;
  int hheaAscender = 0;
  int hheaDescender = 0;  // negative below the baseline, as stored
  int hheaLineGap = 0;
  int avgCharWidth = 0;   // OS/2 xAvgCharWidth
  int bboxWidth = 0;      // head xMax - xMin
  int weightClass = 400;  // OS/2 usWeightClass
  int firstCharIndex = 0x20;
  int lastCharIndex = 0xFFFF;
  uint8_t panoseFamily = 0;
  uint8_t panoseSerif = 0;
  uint8_t panoseProportion = 0;
  bool postFixedPitch = false;
  uint32_t codePageRange1 = 0;  // OS/2 ulCodePageRange1
};

// units scaled to ppem pixels to the em, rounded to nearest with halves up;
// negative units give 0.
int ScaleUnits(long long units, int ppem, int unitsPerEm);

// The em size for a positive LOGFONT height (the cell height): the nearest
// em whose scaled cell, rounded as a whole, is not taller than asked. The
// realised cell (ascent and descent rounded apart) can still be one pixel
// taller.
int EmForCellHeight(const FaceTables &t, int cellHeight);

// The metrics at ppem pixels to the em. Advances are the glyphs' own and not
// part of this.
FontMetrics MetricsAt(const FaceTables &t, int ppem);

}  // namespace plat::text
