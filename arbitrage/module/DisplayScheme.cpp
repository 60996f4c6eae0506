/*
 * Holds the scheme as raw bytes in one shared object and decodes a colour or font on each read, so
 * values read after SetDisplayScheme are the new ones.
 */
#include "module/DisplayScheme.h"

namespace {
DisplayScheme g_scheme;
}

DisplayScheme::DisplayScheme() {
  ZeroMemory(&m_colours, sizeof m_colours);
  ZeroMemory(&m_fonts, sizeof m_fonts);
}

void DisplayScheme::Store(const SchemeColourBlock &colours, const SchemeFontBlock &fonts) {
  CopyMemory(&m_colours, &colours, sizeof m_colours);
  CopyMemory(&m_fonts, &fonts, sizeof m_fonts);
}

COLORREF DisplayScheme::ColourSlot(int nSlot) const {
  // Lowest byte first: bytes 10 20 30 00 (hex) give 0x00302010, with red in the low byte. nSlot
  // must be 0 to 39 to stay inside the block.
  const BYTE *p = m_colours.abyData + 4 * nSlot;
  return static_cast<COLORREF>(p[0]) | (static_cast<COLORREF>(p[1]) << 8) | (static_cast<COLORREF>(p[2]) << 16) |
         (static_cast<COLORREF>(p[3]) << 24);
}

SchemeFont DisplayScheme::FontEntry(int nOffset) const {
  SchemeFont font;
  CopyMemory(font.szFaceName, m_fonts.abyData + nOffset, 40);
  font.szFaceName[40] = '\0';
  const BYTE *pHeight = m_fonts.abyData + nOffset + 40;
  // Going through short keeps the sign: bytes F4 FF make 0xFFF4, which is -12.
  font.nHeight = static_cast<short>(static_cast<WORD>(pHeight[0] | (pHeight[1] << 8)));
  return font;
}

const DisplayScheme &GetDisplayScheme() { return g_scheme; }

void SetDisplayScheme(const SchemeColourBlock &colours, const SchemeFontBlock &fonts) {
  g_scheme.Store(colours, fonts);
}

HFONT CreateSchemeFont(const SchemeFont &font) {
  return ::CreateFontA(font.nHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, font.szFaceName);
}
