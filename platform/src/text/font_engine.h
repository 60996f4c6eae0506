// Realised fonts: FreeType faces chosen by fontconfig, at one pixel size,
// with their glyphs rendered once and kept. Kept apart from windows.h: this
// interface uses plain types only.
//
// Glyphs are rendered monochrome (no antialiasing, no subpixel rendering), so
// text pixels are exactly the text colour and the same on every machine with
// the same font files. Chinese faces use the bitmap strikes of the CJK face
// where it has them (12 to 16 pixels).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::text {

struct Glyph {
  int left = 0;  // first column, from the pen position
  int top = 0;   // first row, upwards from the baseline
  int width = 0;
  int height = 0;
  int advance = 0;  // pixels to the next pen position
  // The ink as horizontal runs [x0, x1) of row y, rows top down.
  struct Run {
    int y, x0, x1;
  };
  std::vector<Run> runs;
};

struct FontMetrics {
  int height = 0;  // ascent + descent: the cell height
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;  // about height - em size (rounded on its own)
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  int emPixels = 0;
  int weight = 400;
  int family = 0;  // FF_* of wingdi.h
  bool fixedPitch = false;
  int firstChar = 0x1E, lastChar = 0xFF, defaultChar = 0x1F, breakChar = 0x20;
  bool coversGbk = false;  // the face declares code page 936
};

struct FontRequest {
  std::string faceUtf8;  // "" for the default face
  int height = 0;        // as LOGFONT: < 0 character height, > 0 cell height, 0 default
  int weight = 400;
  bool italic = false;
  bool fixedPitch = false;
};

class RealFont {
 public:
  virtual ~RealFont() = default;
  virtual const FontMetrics &Metrics() const = 0;
  // The glyph of a Unicode code point; the primary face's missing-glyph box
  // when no face has it.
  virtual const Glyph &GlyphOf(uint32_t codePoint) = 0;
  virtual const std::string &FamilyName() const = 0;
};

// A font of height 0 is realised as one of this cell height.
constexpr int kDefaultCellHeight = 16;

// A realised font for the request; the same object for the same request.
// Null only when no font at all is installed.
std::shared_ptr<RealFont> Realise(const FontRequest &request);

}  // namespace plat::text
