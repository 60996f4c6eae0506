#include "terminal/TerminalScheme.h"

#include <cstring>

namespace varnel {

namespace {

// Slots of the colour block, 4 bytes each.
constexpr int kSlotBack = 0;
constexpr int kSlotText = 2;
constexpr int kSlotUp = 5;
constexpr int kSlotDown = 7;
constexpr int kSlotFlat = 8;
constexpr int kSlotSelect = 11;

// A font entry: a 40-byte face name, then a 16-bit height.
constexpr size_t kFaceBytes = 40;
constexpr size_t kMatrixEntry = 0;
constexpr size_t kListEntry = 42;

const char kSongTi[] = "\xCB\xCE\xCC\xE5";  // 宋体

void PutColour(PluginColourBlock &colours, int nSlot, COLORREF clr) {
  const DWORD dw = clr;
  std::memcpy(colours.abyData + 4 * nSlot, &dw, 4);
}

void PutFont(PluginFontBlock &fonts, size_t nEntry, const std::string &strFace, short nHeight) {
  std::memcpy(fonts.abyData + nEntry, strFace.data(), strFace.size() < kFaceBytes ? strFace.size() : kFaceBytes - 1);
  std::memcpy(fonts.abyData + nEntry + kFaceBytes, &nHeight, 2);
}

}  // namespace

TerminalScheme MakeScheme(SchemeKind kind) {
  TerminalScheme scheme;
  scheme.strMatrixFace = kSongTi;
  scheme.strListFace = kSongTi;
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
  TerminalScheme colours = MakeScheme(kind);
  colours.strMatrixFace = scheme.strMatrixFace;
  colours.strListFace = scheme.strListFace;
  colours.nMatrixHeight = scheme.nMatrixHeight;
  colours.nListHeight = scheme.nListHeight;
  return colours;
}

void EncodeScheme(const TerminalScheme &scheme, PluginColourBlock &colours, PluginFontBlock &fonts) {
  std::memset(&colours, 0, sizeof colours);
  std::memset(&fonts, 0, sizeof fonts);
  PutColour(colours, kSlotBack, scheme.clrBack);
  PutColour(colours, kSlotText, scheme.clrText);
  PutColour(colours, kSlotUp, scheme.clrUp);
  PutColour(colours, kSlotDown, scheme.clrDown);
  PutColour(colours, kSlotFlat, scheme.clrFlat);
  PutColour(colours, kSlotSelect, scheme.clrSelect);
  PutFont(fonts, kMatrixEntry, scheme.strMatrixFace, scheme.nMatrixHeight);
  PutFont(fonts, kListEntry, scheme.strListFace, scheme.nListHeight);
}

}  // namespace varnel
