// The terminal's colour and font scheme and the two blocks ZR_SetScheme
// hands a plug-in: forty 32-bit colour slots (160 bytes) and three 42-byte
// font entries (126 bytes), every byte not named here zero.
#pragma once

#include <windows.h>

#include <string>

#include "PluginModule.h"

namespace varnel {

enum class SchemeKind { Dark, Light };

struct TerminalScheme {
  COLORREF clrBack = RGB(0, 0, 0);
  COLORREF clrText = RGB(192, 192, 192);
  COLORREF clrUp = RGB(255, 0, 0);
  COLORREF clrDown = RGB(0, 255, 0);
  COLORREF clrFlat = RGB(255, 255, 255);
  COLORREF clrSelect = RGB(0, 0, 128);
  std::string strMatrixFace;  // GBK
  short nMatrixHeight = -12;
  std::string strListFace;  // GBK
  short nListHeight = -12;
};

// Both presets follow the Chinese convention: red for a rise, green for a
// fall.
TerminalScheme MakeScheme(SchemeKind kind);

// The colours of kind with the faces and heights of scheme: the settings
// panel's scheme choice.
TerminalScheme WithColoursOf(const TerminalScheme &scheme, SchemeKind kind);

// Face names longer than 39 bytes are cut so that each keeps its NUL.
void EncodeScheme(const TerminalScheme &scheme, PluginColourBlock &colours, PluginFontBlock &fonts);

}  // namespace varnel
