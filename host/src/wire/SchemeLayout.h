// The colour and font scheme ZR_SetScheme hands a plug-in, as two blocks
// passed by value: forty 32-bit colour slots (160 bytes) and three 42-byte
// font entries, each a 40-byte GBK face name and a 16-bit height (126
// bytes). Every byte not named here is zero.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace varnel {

constexpr size_t kColourBlockBytes = 160;
constexpr size_t kFontBlockBytes = 126;

struct ColourBlock {
  BYTE abyData[kColourBlockBytes];
};
struct FontBlock {
  BYTE abyData[kFontBlockBytes];
};

// Colour slots the plug-in reads, 4 bytes each (COLORREF, little-endian).
constexpr int kSlotBack = 0;
constexpr int kSlotText = 2;
constexpr int kSlotUp = 5;
constexpr int kSlotDown = 7;
constexpr int kSlotFlat = 8;
constexpr int kSlotSelect = 11;
constexpr size_t kColourSlotBytes = 4;

// Font entries the plug-in reads: the matrix's and the order list's.
constexpr size_t kFontEntryBytes = 42;
constexpr size_t kFaceBytes = 40;
constexpr size_t kHeightOffset = 40;  // int16, within the entry
constexpr size_t kMatrixFontEntry = 0;
constexpr size_t kListFontEntry = 42;

constexpr char kSongTiFace[] = "\xCB\xCE\xCC\xE5";  // 宋体

// The fields of a scheme the plug-in reads.
struct SchemeFields {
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

// Writes both blocks whole (kColourBlockBytes and kFontBlockBytes bytes).
// Face names longer than 39 bytes are cut so that each keeps its NUL.
void EncodeScheme(const SchemeFields &scheme, unsigned char *pColours, unsigned char *pFonts);
void EncodeScheme(const SchemeFields &scheme, ColourBlock &colours, FontBlock &fonts);

}  // namespace varnel
