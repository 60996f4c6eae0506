// The module-wide copy of the host's colour and font scheme, stored byte for
// byte as ZR_SetScheme receives it; all zero until then.
#pragma once

#include <windows.h>

// The colour block: forty 32-bit slots, slot i at offset 4 * i.
struct SchemeColourBlock {
  BYTE abyData[160];
};
// The font block: two 42-byte font entries (a 40-byte GBK face name, a
// 16-bit signed height), then 42 bytes the module does not read. On the
// stack of an i386 call it takes a 128-byte slot.
struct SchemeFontBlock {
  BYTE abyData[126];
};
static_assert(sizeof(SchemeColourBlock) == 160, "colour block is 160 bytes");
static_assert(sizeof(SchemeFontBlock) == 126, "font block is 126 bytes");

// One font entry as read from the block. The face is always terminated,
// also when the host filled all 40 bytes.
struct SchemeFont {
  char szFaceName[41];
  short nHeight;  // negative: character height in pixels; positive: cell height; 0: default
};

class DisplayScheme {
 public:
  DisplayScheme();

  void Store(const SchemeColourBlock &colours, const SchemeFontBlock &fonts);
  const SchemeColourBlock &Colours() const { return m_colours; }
  const SchemeFontBlock &Fonts() const { return m_fonts; }

  COLORREF BackColor() const { return ColourSlot(0); }
  COLORREF TextColor() const { return ColourSlot(2); }
  COLORREF UpColor() const { return ColourSlot(5); }
  COLORREF DownColor() const { return ColourSlot(7); }
  COLORREF FlatColor() const { return ColourSlot(8); }
  COLORREF SelectColor() const { return ColourSlot(11); }

  SchemeFont MatrixFont() const { return FontEntry(0); }
  SchemeFont ListFont() const { return FontEntry(42); }

 private:
  COLORREF ColourSlot(int nSlot) const;
  SchemeFont FontEntry(int nOffset) const;

  SchemeColourBlock m_colours;
  SchemeFontBlock m_fonts;
};

const DisplayScheme &GetDisplayScheme();
void SetDisplayScheme(const SchemeColourBlock &colours, const SchemeFontBlock &fonts);

// The font rule every painting step uses: the entry's height (sign-extended),
// width, escapement and orientation 0, weight 400, not italic, underlined or
// struck out, character set 0, output, clipping and quality 0, pitch and
// family 0x20 (FF_SWISS, default pitch), the entry's face. The caller deletes
// the font at the end of its painting step.
HFONT CreateSchemeFont(const SchemeFont &font);
