#include "text/sfnt_metrics.h"

#include <algorithm>

namespace plat::text {

namespace {

// The pitch-and-family values of wingdi.h, kept here without it.
constexpr int kFamilyDontCare = 0x00, kFamilyRoman = 0x10, kFamilySwiss = 0x20, kFamilyModern = 0x30,
              kFamilyScript = 0x40, kFamilyDecorative = 0x50;

// Fixed-pitch faces are modern; otherwise the PANOSE classification says:
// script and decorative family kinds, then serif styles 2 to 10 roman and
// the sans styles (11 and up) swiss.
int FamilyOf(const FaceTables &t, bool fixed) {
  if (fixed) return kFamilyModern;
  if (t.panoseFamily == 3) return kFamilyScript;
  if (t.panoseFamily == 4) return kFamilyDecorative;
  if (t.panoseFamily == 2) {
    if (t.panoseSerif >= 2 && t.panoseSerif <= 10) return kFamilyRoman;
    if (t.panoseSerif >= 11) return kFamilySwiss;
  }
  return kFamilyDontCare;
}

}  // namespace

int ScaleUnits(long long units, int ppem, int unitsPerEm) {
  if (units <= 0 || ppem <= 0 || unitsPerEm <= 0) return 0;
  return static_cast<int>((2 * units * ppem + unitsPerEm) / (2LL * unitsPerEm));
}

int EmForCellHeight(const FaceTables &t, int cellHeight) {
  const long long cell = static_cast<long long>(t.winAscent) + t.winDescent;
  if (cell <= 0 || t.unitsPerEm <= 0) return std::max(cellHeight, 1);
  int ppem = ScaleUnits(t.unitsPerEm, cellHeight, static_cast<int>(std::min<long long>(cell, 1 << 30)));
  while (ppem > 1 && ScaleUnits(cell, ppem, t.unitsPerEm) > cellHeight) --ppem;
  return std::max(ppem, 1);
}

FontMetrics MetricsAt(const FaceTables &t, int ppem) {
  FontMetrics m;
  const int upem = t.unitsPerEm;
  m.emPixels = ppem;
  m.ascent = ScaleUnits(t.winAscent, ppem, upem);
  m.descent = ScaleUnits(t.winDescent, ppem, upem);
  m.height = m.ascent + m.descent;
  const long long cell = static_cast<long long>(t.winAscent) + t.winDescent;
  m.internalLeading = ScaleUnits(cell - upem, ppem, upem);
  // The line spacing hhea asks for beyond the cell.
  m.externalLeading =
      ScaleUnits(static_cast<long long>(t.hheaAscender) - t.hheaDescender + t.hheaLineGap - cell, ppem, upem);
  m.aveCharWidth = ScaleUnits(t.avgCharWidth, ppem, upem);
  m.maxCharWidth = ScaleUnits(t.bboxWidth, ppem, upem);
  m.weight = t.weightClass > 0 ? t.weightClass : 400;
  m.fixedPitch = t.postFixedPitch || t.panoseProportion == 9;
  m.family = FamilyOf(t, m.fixedPitch);
  // The single-byte range: from the space (less two, for the default
  // character and one before it) when the font starts there, else from its
  // first character.
  const int first = std::clamp(t.firstCharIndex, 0, 0xFF);
  if (first >= 0x20) {
    m.firstChar = first - 2;
    m.defaultChar = first - 1;
    m.breakChar = first;
  } else {
    m.firstChar = first;
    m.defaultChar = first + 1;
    m.breakChar = first + 2;
  }
  m.lastChar = std::clamp(t.lastCharIndex, 0, 0xFF);
  m.coversGbk = (t.codePageRange1 & (1u << 18)) != 0;  // code page 936
  return m;
}

}  // namespace plat::text
