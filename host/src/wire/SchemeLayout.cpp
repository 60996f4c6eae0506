/*
 * Encodes a scheme into its colour and font blocks, zeroing each whole block before filling the
 * entries in use. The block overload only hands its arrays to the pointer overload.
 */
#include "wire/SchemeLayout.h"

#include <cstdint>

#include "wire/ByteWriter.h"

namespace varnel {

namespace {

// nSlot counts colours, not bytes: slot 11 lands at byte 44.
void PutColour(ByteWriter &out, int nSlot, COLORREF clr) {
  out.I32(kColourSlotBytes * nSlot, static_cast<int32_t>(clr));
}

// nEntry is already a byte offset, unlike nSlot: the entry at 42 has its height at 82.
void PutFont(ByteWriter &out, size_t nEntry, const std::string &strFace, short nHeight) {
  out.Text(nEntry, kFaceBytes, strFace);
  out.I16(nEntry + kHeightOffset, nHeight);
}

}  // namespace

void EncodeScheme(const SchemeFields &scheme, unsigned char *pColours, unsigned char *pFonts) {
  ByteWriter colours(pColours, kColourBlockBytes);
  colours.Zero();
  PutColour(colours, kSlotBack, scheme.clrBack);
  PutColour(colours, kSlotText, scheme.clrText);
  PutColour(colours, kSlotUp, scheme.clrUp);
  PutColour(colours, kSlotDown, scheme.clrDown);
  PutColour(colours, kSlotFlat, scheme.clrFlat);
  PutColour(colours, kSlotSelect, scheme.clrSelect);
  ByteWriter fonts(pFonts, kFontBlockBytes);
  fonts.Zero();
  PutFont(fonts, kMatrixFontEntry, scheme.strMatrixFace, scheme.nMatrixHeight);
  PutFont(fonts, kListFontEntry, scheme.strListFace, scheme.nListHeight);
}

void EncodeScheme(const SchemeFields &scheme, ColourBlock &colours, FontBlock &fonts) {
  EncodeScheme(scheme, colours.abyData, fonts.abyData);
}

}  // namespace varnel
