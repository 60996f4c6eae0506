// FreeType and fontconfig live only in this file.
#include "text/font_engine.h"
#include "text/sfnt_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>

namespace plat::text {
namespace {

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

struct FaceFile {
  std::string path;
  int index = 0;
  std::string family;
};

// The family that stands in for the Hei (sans) Chinese faces, the default
// and any name not installed, and draws the Chinese characters a Latin face
// lacks: its bitmap strikes give the crisp 12 to 16 pixel look of a classic
// Chinese screen.
const char kCjkFamily[] = "WenQuanYi Zen Hei Sharp";
// The family for the Song (Ming) faces, with bitmap strikes at 11 to 16 pixels.
const char kSongFamily[] = "AR PL UMing CN";

enum class ChineseKind { kNone, kHei, kSong };

// Names of Chinese faces (UTF-8, Latin letters in lower case) and the empty
// name of the default font, by the kind of face that draws them.
ChineseKind ChineseFaceKind(const std::string &lower) {
  static const struct {
    const char *name;
    ChineseKind kind;
  } names[] = {
      {"", ChineseKind::kHei},
      {"\xE5\xAE\x8B\xE4\xBD\x93" /* 宋体 */, ChineseKind::kSong},
      {"\xE6\x96\xB0\xE5\xAE\x8B\xE4\xBD\x93" /* 新宋体 */, ChineseKind::kSong},
      {"simsun", ChineseKind::kSong},
      {"nsimsun", ChineseKind::kSong},
      {"\xE9\xBB\x91\xE4\xBD\x93" /* 黑体 */, ChineseKind::kHei},
      {"\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91" /* 微软雅黑 */, ChineseKind::kHei},
      {"simhei", ChineseKind::kHei},
      {"microsoft yahei", ChineseKind::kHei},
      {"\xE6\xA5\xB7\xE4\xBD\x93" /* 楷体 */, ChineseKind::kHei},
      {"\xE4\xBB\xBF\xE5\xAE\x8B" /* 仿宋 */, ChineseKind::kHei},
      {"\xE9\x9A\xB6\xE4\xB9\xA6" /* 隶书 */, ChineseKind::kHei},
      {"\xE5\xB9\xBC\xE5\x9C\x86" /* 幼圆 */, ChineseKind::kHei},
      {"kaiti", ChineseKind::kHei},
      {"fangsong", ChineseKind::kHei},
      {"system", ChineseKind::kHei},
      {"fixedsys", ChineseKind::kHei},
  };
  for (const auto &n : names)
    if (lower == n.name) return n.kind;
  return ChineseKind::kNone;
}

// Our own configuration, held for the life of the process: the system's
// font folders and caches, none of its substitution rules, so that a face
// name maps the same way on every machine with the same fonts.
FcConfig *Config() {
  static FcConfig *config = [] {
    static const char xml[] =
        "<?xml version=\"1.0\"?><fontconfig>"
        "<dir>/usr/share/fonts</dir><dir>/usr/local/share/fonts</dir>"
        "<cachedir>/var/cache/fontconfig</cachedir>"
        "</fontconfig>";
    FcConfig *c = FcConfigCreate();
    if (c && (!FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8 *>(xml), FcTrue) ||
              !FcConfigBuildFonts(c))) {
      FcConfigDestroy(c);
      c = nullptr;
    }
    return c;
  }();
  return config;
}

bool Match(const std::string &family, bool chinese, bool fixed, FaceFile &out) {
  FcConfig *config = Config();
  if (!config) return false;
  FcPattern *pat = FcPatternCreate();
  if (!pat) return false;
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.c_str()));
  if (chinese) FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8 *>("zh-cn"));
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern *m = FcFontMatch(config, pat, &result);
  FcPatternDestroy(pat);
  if (!m) return false;
  FcChar8 *file = nullptr, *fam = nullptr;
  int index = 0;
  bool ok = FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    out.path = reinterpret_cast<const char *>(file);
    if (FcPatternGetInteger(m, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
    if (FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch) out.family = reinterpret_cast<const char *>(fam);
  }
  FcPatternDestroy(m);
  return ok;
}

const FaceFile *CjkFace() {
  static FaceFile face;
  static bool found = Match(kCjkFamily, true, false, face);
  return found ? &face : nullptr;
}

// The Song family where it is installed, else the Hei one.
const FaceFile *SongFace() {
  static FaceFile face;
  static bool found = Match(kSongFamily, true, false, face) && face.family == kSongFamily;
  return found ? &face : CjkFace();
}

// Latin faces of Windows and the installed family drawn for each.
const char *LatinStandIn(const std::string &lower) {
  static const struct {
    const char *name, *family;
  } table[] = {
      {"arial", "DejaVu Sans"},
      {"tahoma", "DejaVu Sans"},
      {"verdana", "DejaVu Sans"},
      {"ms sans serif", "DejaVu Sans"},
      {"microsoft sans serif", "DejaVu Sans"},
      {"segoe ui", "DejaVu Sans"},
      {"helvetica", "DejaVu Sans"},
      {"sans-serif", "DejaVu Sans"},
      {"times new roman", "DejaVu Serif"},
      {"times", "DejaVu Serif"},
      {"georgia", "DejaVu Serif"},
      {"serif", "DejaVu Serif"},
      {"courier new", "DejaVu Sans Mono"},
      {"courier", "DejaVu Sans Mono"},
      {"consolas", "DejaVu Sans Mono"},
      {"lucida console", "DejaVu Sans Mono"},
      {"monospace", "DejaVu Sans Mono"},
  };
  for (const auto &e : table)
    if (lower == e.name) return e.family;
  return nullptr;
}

std::string Lower(const std::string &s) {
  std::string out = s;
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c); });
  return out;
}

// The installed files faces resolve to, one entry per file and index.
const FaceFile *KeepFile(const FaceFile &f) {
  static std::map<std::pair<std::string, int>, FaceFile> files;
  return &files.emplace(std::make_pair(f.path, f.index), f).first->second;
}

// Face names map to files: the same name always gives the same face.
// Song names get the Song family; the other Chinese names, the empty name
// and any name not installed the CJK (Hei) family; known Latin names their stand-in; other names the installed
// family of that name. Resolutions are remembered for a bounded number of
// names, since a host may send any bytes as a face name; the names past
// the bound are resolved each time, to the same files.
const FaceFile *ResolveFace(const std::string &name, bool fixed) {
  static std::map<std::pair<std::string, bool>, const FaceFile *> cache;
  const size_t kMaxNames = 256;
  const std::string lower = Lower(name);
  const char *family = lower.empty() && fixed ? "DejaVu Sans Mono" : LatinStandIn(lower);
  if (!family) {
    const ChineseKind kind = ChineseFaceKind(lower);
    if (kind == ChineseKind::kSong) return SongFace();
    if (kind == ChineseKind::kHei) return CjkFace();
  }
  auto key = std::make_pair(lower, fixed);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  FaceFile f;
  const std::string wanted = family ? family : name;
  const FaceFile *file = !Match(wanted, false, fixed, f) || Lower(f.family) != Lower(wanted) ? CjkFace() : KeepFile(f);
  if (cache.size() < kMaxNames) cache.emplace(key, file);
  return file;
}

// One FreeType face per file, index and pixel size; never closed.
FT_Face OpenFace(const FaceFile &file, int ppem) {
  static std::map<std::tuple<std::string, int, int>, FT_Face> faces;
  auto key = std::make_tuple(file.path, file.index, ppem);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  FT_Face face = nullptr;
  if (!Library() || FT_New_Face(Library(), file.path.c_str(), file.index, &face) != 0) face = nullptr;
  if (face && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem)) != 0) {
    FT_Done_Face(face);
    face = nullptr;
  }
  faces.emplace(key, face);
  return face;
}

// The tables GDI realises a TrueType face from; false for faces without
// them (bitmap-only or other formats).
bool ReadTables(FT_Face face, FaceTables &t) {
  if (!FT_IS_SFNT(face) || face->units_per_EM == 0) return false;
  const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto *hhea = static_cast<const TT_HoriHeader *>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  const auto *head = static_cast<const TT_Header *>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
  const auto *post = static_cast<const TT_Postscript *>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
  if (!os2 || os2->version == 0xFFFF || !hhea || !head) return false;
  t.unitsPerEm = face->units_per_EM;
  t.winAscent = os2->usWinAscent;
  t.winDescent = os2->usWinDescent;
  t.hheaAscender = hhea->Ascender;
  t.hheaDescender = hhea->Descender;
  t.hheaLineGap = hhea->Line_Gap;
  t.avgCharWidth = os2->xAvgCharWidth;
  t.bboxWidth = static_cast<int>(head->xMax) - static_cast<int>(head->xMin);
  t.weightClass = os2->usWeightClass;
  t.firstCharIndex = os2->usFirstCharIndex;
  t.lastCharIndex = os2->usLastCharIndex;
  t.panoseFamily = os2->panose[0];
  t.panoseSerif = os2->panose[1];
  t.panoseProportion = os2->panose[3];
  t.postFixedPitch = post && post->isFixedPitch != 0;
  t.codePageRange1 = static_cast<uint32_t>(os2->ulCodePageRange1);
  return t.winAscent + t.winDescent > 0;
}

FontMetrics MeasureFace(FT_Face face, int ppem) {
  FaceTables tables;
  if (ReadTables(face, tables)) return MetricsAt(tables, ppem);
  FontMetrics m;
  const FT_Size_Metrics &sm = face->size->metrics;
  m.emPixels = ppem;
  m.ascent = static_cast<int>((sm.ascender + 63) >> 6);
  m.descent = static_cast<int>((-sm.descender + 63) >> 6);
  if (m.ascent + m.descent < ppem) m.ascent = ppem - m.descent;
  m.height = m.ascent + m.descent;
  m.internalLeading = m.height - ppem;
  m.maxCharWidth = static_cast<int>((sm.max_advance + 63) >> 6);
  m.fixedPitch = FT_IS_FIXED_WIDTH(face);
  m.aveCharWidth = -1;  // measured from the glyphs
  return m;
}

class FtFont : public RealFont {
 public:
  FtFont(FT_Face primary, FT_Face fallback, int ppem, bool bold, bool italic, std::string family)
      : m_primary(primary), m_fallback(fallback), m_bold(bold), m_italic(italic), m_family(std::move(family)) {
    m_metrics = MeasureFace(primary, ppem);
    if (m_metrics.aveCharWidth < 0) m_metrics.aveCharWidth = GlyphOf('x').advance;
    if (m_bold) m_metrics.weight = std::max(m_metrics.weight, 700);
  }

  const FontMetrics &Metrics() const override { return m_metrics; }
  const std::string &FamilyName() const override { return m_family; }

  const Glyph &GlyphOf(uint32_t cp) override {
    if (cp < 0x80 && m_ascii[cp]) return *m_ascii[cp];
    auto it = m_glyphs.find(cp);
    if (it == m_glyphs.end()) it = m_glyphs.emplace(cp, Render(cp)).first;
    // Elements of an unordered_map stay where they are when it grows.
    if (cp < 0x80) m_ascii[cp] = &it->second;
    return it->second;
  }

 private:
  Glyph Render(uint32_t cp) {
    Glyph g;
    FT_Face face = m_primary;
    FT_UInt index = FT_Get_Char_Index(face, cp);
    if (index == 0 && m_fallback) {
      FT_UInt other = FT_Get_Char_Index(m_fallback, cp);
      if (other != 0) {
        face = m_fallback;
        index = other;
      }
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    if (m_italic && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_GlyphSlot_Oblique(slot);
    if (m_bold) FT_GlyphSlot_Embolden(slot);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return g;
    const FT_Bitmap &bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    std::vector<uint8_t> mask(size_t(g.width) * size_t(g.height), 0);  // 1 = ink
    for (int y = 0; y < g.height; ++y) {
      const unsigned char *row = bm.buffer + y * bm.pitch;
      for (int x = 0; x < g.width; ++x) {
        bool ink = bm.pixel_mode == FT_PIXEL_MODE_MONO   ? (row[x >> 3] & (0x80 >> (x & 7))) != 0
                   : bm.pixel_mode == FT_PIXEL_MODE_GRAY ? row[x] >= 128
                                                         : false;
        mask[size_t(y) * g.width + x] = ink ? 1 : 0;
      }
    }
    for (int y = 0; y < g.height; ++y) {
      const uint8_t *row = mask.data() + size_t(y) * g.width;
      for (int x = 0; x < g.width;) {
        if (!row[x]) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < g.width && row[x]) ++x;
        g.runs.push_back(Glyph::Run{y, start, x});
      }
    }
    return g;
  }

  FT_Face m_primary;
  FT_Face m_fallback;
  bool m_bold;
  bool m_italic;
  std::string m_family;
  FontMetrics m_metrics;
  std::unordered_map<uint32_t, Glyph> m_glyphs;
  const Glyph *m_ascii[0x80] = {};  // the ASCII entries of m_glyphs, once rendered
};

// Fonts are made no larger than this many pixels to the em: heights beyond
// it, which no screen text needs, are taken as this.
constexpr int kMaxEmPixels = 512;

// The em size for a LOGFONT height: negative is the character height itself;
// positive is the cell height (TrueType faces: by their tables; others: the
// largest size whose cell is not taller); 0 is the default cell height.
int EmPixelsFor(const FaceFile &file, int height) {
  if (height == 0) height = kDefaultCellHeight;
  if (height < 0) return height < -kMaxEmPixels ? kMaxEmPixels : -height;
  height = std::min(height, kMaxEmPixels);
  FT_Face probe = OpenFace(file, height);
  if (!probe) return height;
  FaceTables tables;
  if (ReadTables(probe, tables)) return std::min(EmForCellHeight(tables, height), kMaxEmPixels);
  int ppem = height;
  while (ppem > 1) {
    if (FT_Set_Pixel_Sizes(probe, 0, static_cast<FT_UInt>(ppem)) == 0 && MeasureFace(probe, ppem).height <= height)
      break;
    --ppem;
  }
  FT_Set_Pixel_Sizes(probe, 0, static_cast<FT_UInt>(height));  // the cached face keeps its own size
  return ppem;
}

}  // namespace

// Realised fonts are kept by the file and size they are drawn from, not by
// the name asked for, so that any number of names costs no more fonts than
// the installed files and sizes allow.
std::shared_ptr<RealFont> Realise(const FontRequest &rq) {
  struct Key {
    const FaceFile *file;
    int ppem, weight;
    bool italic;
    bool operator<(const Key &o) const {
      return std::tie(file, ppem, weight, italic) < std::tie(o.file, o.ppem, o.weight, o.italic);
    }
  };
  static std::map<Key, std::shared_ptr<RealFont>> fonts;
  const FaceFile *file = ResolveFace(rq.faceUtf8, rq.fixedPitch);
  if (!file) return nullptr;
  const int ppem = EmPixelsFor(*file, rq.height);
  Key key{file, ppem, rq.weight >= 600 ? 700 : 400, rq.italic};
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;

  std::shared_ptr<RealFont> font;
  FT_Face primary = OpenFace(*file, ppem);
  const FaceFile *cjk = CjkFace();
  FT_Face fallback = cjk && cjk != file ? OpenFace(*cjk, ppem) : nullptr;
  if (!primary && fallback) std::swap(primary, fallback);
  if (primary)
    font = std::make_shared<FtFont>(primary, fallback, ppem,
                                    key.weight >= 700 && !(primary->style_flags & FT_STYLE_FLAG_BOLD),
                                    rq.italic && !(primary->style_flags & FT_STYLE_FLAG_ITALIC), file->family);
  fonts.emplace(key, font);
  return font;
}

}  // namespace plat::text
