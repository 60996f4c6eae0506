// cairo, FreeType and fontconfig meet here only, never windows.h.
#include "CairoReplay.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace frame {

std::string FontFileOf(const char *family) {
  std::string path;
  FcPattern *pat = FcNameParse(reinterpret_cast<const FcChar8 *>(family));
  if (!pat) return path;
  // Substitution fills in the configured aliases and defaults that the match relies on. The match
  // is the nearest font, so an uninstalled family can still yield another font's file.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern *m = FcFontMatch(nullptr, pat, &result);
  FcChar8 *file = nullptr;
  // The string belongs to the matched pattern, so it is copied before that pattern is destroyed.
  if (m && FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char *>(file);
  if (m) FcPatternDestroy(m);
  FcPatternDestroy(pat);
  return path;
}

namespace {

void SetColour(cairo_t *cr, Colour c) {
  // Red is in the low byte, as in a COLORREF: 0x0000FF gives (1, 0, 0).
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

// The up arrow's look: 8 x 9 pixels of red in the top-left of a transparent 32 x 32 image.
cairo_surface_t *MakeIcon() {
  cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
  cairo_t *cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_move_to(cr, 4, 0);
  cairo_line_to(cr, 8, 5);
  cairo_line_to(cr, 6, 5);
  cairo_line_to(cr, 6, 9);
  cairo_line_to(cr, 2, 9);
  cairo_line_to(cr, 2, 5);
  cairo_line_to(cr, 0, 5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

}  // namespace

// Each early return leaves m_ok false and the later members null or empty, which the destructor
// accepts. The fonts are stored in the order of fontPixels, so an operation's font number is an
// index into that list.
CairoReplay::CairoReplay(int width, int height, const std::string &fontFile, const std::vector<int> &fontPixels)
    : m_width(width), m_height(height) {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return;
  m_library = lib;
  if (fontFile.empty() || FT_New_Face(lib, fontFile.c_str(), 0, &face) != 0) return;
  m_face = face;
  // The monochrome load target, together with antialiasing switched off below, gives one-bit
  // glyphs.
  m_fontFace = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_TARGET_MONO);
  cairo_font_options_t *options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  for (int px : fontPixels) {
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, px, px);
    cairo_matrix_init_identity(&identity);
    cairo_scaled_font_t *f = cairo_scaled_font_create(m_fontFace, &size, &identity, options);
    cairo_font_extents_t e;
    cairo_scaled_font_extents(f, &e);
    m_fonts.push_back(f);
    // Cairo places text by its baseline while the boxes give the top of the text, so the ascent is
    // kept to convert one into the other.
    m_ascent.push_back(e.ascent);
  }
  cairo_font_options_destroy(options);
  m_target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  m_floor = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  m_scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 40);
  m_icon = MakeIcon();
  m_ok = true;
}

// Cairo's fonts use the FreeType face without owning it, so they are released first, then the
// face, and the library last.
CairoReplay::~CairoReplay() {
  for (cairo_surface_t *s : {m_target, m_floor, m_scratch, m_icon})
    if (s) cairo_surface_destroy(s);
  for (cairo_scaled_font_t *f : m_fonts) cairo_scaled_font_destroy(f);
  if (m_fontFace) cairo_font_face_destroy(m_fontFace);
  if (m_face) FT_Done_Face(static_cast<FT_Face>(m_face));
  if (m_library) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

void CairoReplay::FillAndCopy(Colour c) {
  cairo_t *cr = cairo_create(m_floor);
  SetColour(cr, c);
  cairo_paint(cr);
  cairo_destroy(cr);
  cr = cairo_create(m_target);
  // SOURCE replaces the destination pixels instead of blending with them, which makes this a plain
  // copy.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, m_floor, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

// Needs a successfully constructed object with at least one font size, since it indexes font 0
// unchecked.
void CairoReplay::ShowText(const std::string &utf8, int x, int y) {
  cairo_t *cr = cairo_create(m_scratch);
  cairo_set_scaled_font(cr, m_fonts[0]);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, x, y + m_ascent[0]);
  cairo_show_text(cr, utf8.c_str());
  cairo_destroy(cr);
}

// Each call makes and frees its own image, so the cost of an off-screen surface is part of every
// replay. Operations run in list order and later ones cover earlier ones; the target is touched
// only by the final copy.
void CairoReplay::Draw(const Frame &f) {
  cairo_surface_t *image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, f.width, f.height);
  cairo_t *cr = cairo_create(image);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, 1);
  for (const Op &op : f.ops) {
    const Box &b = op.box;
    switch (op.kind) {
      case Op::Fill:
        SetColour(cr, op.colour);
        cairo_rectangle(cr, b.left, b.top, b.right - b.left, b.bottom - b.top);
        cairo_fill(cr);
        break;
      case Op::Frame:
        SetColour(cr, op.colour);
        // The frame is four one-pixel strips inside the box. The side strips leave out the
        // corners: in a box 8 high they are 6 high.
        cairo_rectangle(cr, b.left, b.top, b.right - b.left, 1);
        cairo_rectangle(cr, b.left, b.bottom - 1, b.right - b.left, 1);
        cairo_rectangle(cr, b.left, b.top + 1, 1, b.bottom - b.top - 2);
        cairo_rectangle(cr, b.right - 1, b.top + 1, 1, b.bottom - b.top - 2);
        cairo_fill(cr);
        break;
      case Op::Line:
        SetColour(cr, op.colour);
        // Half a pixel moves the line onto pixel centres, so a horizontal line at y = 20 with
        // width 1 covers exactly row 20.
        cairo_move_to(cr, b.left + 0.5, b.top + 0.5);
        cairo_line_to(cr, b.right + 0.5, b.bottom + 0.5);
        cairo_stroke(cr);
        break;
      case Op::Text: {
        const size_t font = static_cast<size_t>(op.font);
        cairo_set_scaled_font(cr, m_fonts[font]);
        double x = b.left;
        if (op.align != Align::Left) {
          cairo_text_extents_t e;
          cairo_text_extents(cr, op.utf8.c_str(), &e);
          // With a box 100 wide and an advance of 40, room is 60: centred text moves by 30,
          // right-aligned text by 60. Text wider than the box makes room negative and starts left
          // of it, where the clip cuts it.
          const double room = (b.right - b.left) - e.x_advance;
          x += op.align == Align::Centre ? room / 2 : room;
        }
        // As DrawText without DT_NOCLIP: the text is clipped to its rectangle.
        cairo_save(cr);
        cairo_rectangle(cr, b.left, b.top, b.right - b.left, b.bottom - b.top);
        cairo_clip(cr);
        SetColour(cr, op.colour);
        // The cast drops the fraction, so that glyphs start on a whole pixel.
        cairo_move_to(cr, static_cast<int>(x), b.top + m_ascent[font]);
        cairo_show_text(cr, op.utf8.c_str());
        cairo_restore(cr);
        break;
      }
      case Op::Icon:
        // The source offset puts the icon's own corner at the box's corner; the box's right and
        // bottom are not read.
        cairo_set_source_surface(cr, m_icon, b.left, b.top);
        cairo_rectangle(cr, b.left, b.top, 32, 32);
        cairo_fill(cr);
        break;
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(image);
  cr = cairo_create(m_target);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(image);
}

}  // namespace frame
