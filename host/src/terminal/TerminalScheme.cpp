/*
 * Builds schemes from two fixed colour sets that share one font face; MakeScheme leaves the font
 * heights as a newly made SchemeFields has them.
 */
#include "terminal/TerminalScheme.h"

namespace varnel {

TerminalScheme MakeScheme(SchemeKind kind) {
  TerminalScheme scheme;
  scheme.strMatrixFace = kSongTiFace;
  scheme.strListFace = kSongTiFace;
  if (kind == SchemeKind::Dark) {
    scheme.clrBack = RGB(0, 0, 0);
    scheme.clrText = RGB(200, 200, 200);
    scheme.clrUp = RGB(255, 60, 60);
    scheme.clrDown = RGB(0, 220, 0);
    scheme.clrFlat = RGB(255, 255, 255);
    scheme.clrSelect = RGB(0, 0, 128);
  } else {
    scheme.clrBack = RGB(255, 255, 255);
    scheme.clrText = RGB(0, 0, 0);
    scheme.clrUp = RGB(210, 0, 0);
    scheme.clrDown = RGB(0, 140, 0);
    scheme.clrFlat = RGB(64, 64, 64);
    scheme.clrSelect = RGB(190, 210, 255);
  }
  return scheme;
}

TerminalScheme WithColoursOf(const TerminalScheme &scheme, SchemeKind kind) {
  // Starting from the preset means that a field not copied back below takes the preset's value, so
  // a new font field needs its own line here.
  TerminalScheme colours = MakeScheme(kind);
  colours.strMatrixFace = scheme.strMatrixFace;
  colours.strListFace = scheme.strListFace;
  colours.nMatrixHeight = scheme.nMatrixHeight;
  colours.nListHeight = scheme.nListHeight;
  return colours;
}

}  // namespace varnel
