// Replays a frame through cairo as a developer would draw the same view with
// it: an image surface the size of the frame, the operations (aliased, as
// GDI's), the text in the same font file at the same pixel size through
// cairo's FreeType backend, and one copy to a second image surface.
#pragma once

#include <string>
#include <vector>

#include "FrameRecord.h"

struct _cairo_surface;
struct _cairo_scaled_font;
struct _cairo_font_face;

namespace frame {

class CairoReplay {
 public:
  CairoReplay(int width, int height, const std::string &fontFile, const std::vector<int> &fontPixels);
  ~CairoReplay();
  CairoReplay(const CairoReplay &) = delete;
  CairoReplay &operator=(const CairoReplay &) = delete;

  bool Ok() const { return m_ok; }
  void Draw(const Frame &f);
  void FillAndCopy(Colour c);
  // One string in font 0 at (x, y), the top of its cell, on a scratch surface.
  void ShowText(const std::string &utf8, int x, int y);

 private:
  bool m_ok = false;
  int m_width, m_height;
  void *m_library = nullptr;  // FT_Library
  void *m_face = nullptr;     // FT_Face
  _cairo_font_face *m_fontFace = nullptr;
  std::vector<_cairo_scaled_font *> m_fonts;
  std::vector<double> m_ascent;
  _cairo_surface *m_target = nullptr;
  _cairo_surface *m_floor = nullptr;
  _cairo_surface *m_scratch = nullptr;
  _cairo_surface *m_icon = nullptr;
};

// The file fontconfig gives for a family, "" when there is none.
std::string FontFileOf(const char *family);

}  // namespace frame
