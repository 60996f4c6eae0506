// Text: the font height rule, DrawText's alignments, lines and clipping,
// background modes and GBK strings.
#include <windows.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <plathost.h>

#include "support/pixels.h"

using zrtest::Canvas;
using zrtest::InkBounds;

namespace {

const char kSongTi[] = "\xCB\xCE\xCC\xE5";                     // 宋体
const char kArbMatrix[] = "\xCC\xD7\xC0\xFB\xBE\xD8\xD5\xF3";  // 套利矩阵
const COLORREF kWhite = RGB(255, 255, 255);

// A canvas with a font selected; the font goes with it.
class FontCanvas : public Canvas {
 public:
  FontCanvas(int w, int h, int height, const char *face = kSongTi) : Canvas(w, h) {
    m_font = CreateFontA(height, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, face);
    m_old = SelectObject(dc(), m_font);
    SetBkMode(dc(), TRANSPARENT);
  }
  ~FontCanvas() {
    SelectObject(dc(), m_old);
    DeleteObject(m_font);
  }
  TEXTMETRICA Metrics() {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc(), &tm);
    return tm;
  }

 private:
  HFONT m_font;
  HGDIOBJ m_old;
};

class FontHeightTest : public ::testing::TestWithParam<const char *> {};

// The rules every face follows: negative heights are the em, positive ones
// the cell (one pixel more em no longer fits), 0 a default cell of 16.
TEST_P(FontHeightTest, NegativeIsTheEmPositiveIsTheCellZeroIsTheDefaultCell) {
  FontCanvas minus12(4, 4, -12, GetParam()), plus12(4, 4, 12, GetParam()), zero(4, 4, 0, GetParam()),
      plus16(4, 4, 16, GetParam());
  const TEXTMETRICA a = minus12.Metrics(), b = plus12.Metrics(), c = zero.Metrics(), d = plus16.Metrics();
  EXPECT_NEAR(a.tmHeight - a.tmInternalLeading, 12, 1);
  EXPECT_EQ(a.tmHeight, a.tmAscent + a.tmDescent);
  EXPECT_LE(b.tmHeight, 13);
  EXPECT_GT(b.tmHeight, 8);
  EXPECT_EQ(c.tmHeight, d.tmHeight);
  EXPECT_EQ(c.tmAveCharWidth, d.tmAveCharWidth);
}

INSTANTIATE_TEST_SUITE_P(Text, FontHeightTest,
                         ::testing::Values(kSongTi, "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA" /* 微软雅黑 */, "Arial",
                                           "Tahoma", ""));

// TrueType cells as GDI realises them from OS/2 usWinAscent/usWinDescent,
// each scaled and rounded on its own; the files' bitmap strikes and their
// own line metrics play no part.
TEST(TextFonts, CellsComeFromTheWindowsAscentAndDescent) {
  struct Case {
    const char *face;
    int height, cell, ascent, descent, internalLeading, externalLeading, ave, max, weight;
  } cases[] = {
      {"WenQuanYi Zen Hei Sharp", -12, 16, 12, 4, 3, 1, 5, 14, 500},
      {"WenQuanYi Zen Hei Sharp", -14, 17, 13, 4, 4, 1, 6, 16, 500},
      {"WenQuanYi Zen Hei Sharp", -16, 20, 15, 5, 4, 1, 7, 19, 500},
      {"WenQuanYi Zen Hei Sharp", 16, 17, 13, 4, 3, 1, 6, 15, 500},  // em 13: a cell of 16.4, rounded 16
      {"WenQuanYi Zen Hei Sharp", 12, 12, 9, 3, 2, 1, 4, 11, 500},   // em 10 gives 12.6: one less
      {"AR PL UMing CN", -12, 13, 11, 2, 1, 0, 6, 13, 300},
      {"AR PL UMing CN", -16, 16, 14, 2, 1, 0, 8, 17, 300},
      {"AR PL UMing CN", 24, 24, 21, 3, 1, 0, 12, 25, 300},
      {"DejaVu Sans", -12, 14, 11, 3, 2, 0, 6, 34, 400},
  };
  for (const Case &k : cases) {
    FontCanvas c(4, 4, k.height, k.face);
    const TEXTMETRICA tm = c.Metrics();
    const int got[] = {tm.tmHeight,          tm.tmAscent,       tm.tmDescent,      tm.tmInternalLeading,
                       tm.tmExternalLeading, tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmWeight};
    const int want[] = {k.cell, k.ascent, k.descent, k.internalLeading, k.externalLeading, k.ave, k.max, k.weight};
    for (size_t i = 0; i < sizeof want / sizeof want[0]; ++i)
      EXPECT_EQ(got[i], want[i]) << k.face << " " << k.height << " field " << i;
  }
}

TEST(TextFonts, PitchFamilyCharacterRangeAndCharsetOfTheFace) {
  struct Case {
    const char *face;
    BYTE charset, pitchAndFamily, realisedCharset;
    int first, def, brk;
  } cases[] = {
      // Variable pitch (the bit set), no PANOSE serif style: FF_DONTCARE.
      {"WenQuanYi Zen Hei Sharp", DEFAULT_CHARSET, 0x07, GB2312_CHARSET, 1, 2, 3},
      {"WenQuanYi Zen Hei Sharp", ANSI_CHARSET, 0x07, ANSI_CHARSET, 1, 2, 3},
      // Monospaced by PANOSE: fixed pitch, FF_MODERN.
      {"AR PL UMing CN", DEFAULT_CHARSET, 0x36, GB2312_CHARSET, 30, 31, 32},
      // A sans face without code page 936.
      {"DejaVu Sans", DEFAULT_CHARSET, 0x27, ANSI_CHARSET, 30, 31, 32},
  };
  for (const Case &k : cases) {
    Canvas canvas(4, 4);
    HFONT font = CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, k.charset, 0, 0, 0, FF_ROMAN, k.face);
    HGDIOBJ old = SelectObject(canvas.dc(), font);
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &tm));
    EXPECT_EQ(tm.tmPitchAndFamily, k.pitchAndFamily) << k.face;
    EXPECT_EQ(tm.tmCharSet, k.realisedCharset) << k.face;
    EXPECT_EQ((BYTE)tm.tmFirstChar, k.first) << k.face;
    EXPECT_EQ((BYTE)tm.tmDefaultChar, k.def) << k.face;
    EXPECT_EQ((BYTE)tm.tmBreakChar, k.brk) << k.face;
    EXPECT_EQ((BYTE)tm.tmLastChar, 0xFF) << k.face;
    SelectObject(canvas.dc(), old);
    DeleteObject(font);
  }
}

// At the sizes of a face's bitmap strikes the glyphs advance by the strike's
// own widths, and what is measured is what is drawn: '0' of WenQuanYi Zen
// Hei Sharp is 6 pixels in its 12-pixel strike (its outline would give 7).
// An empty string has no extent at all.
TEST(TextFonts, StrikeGlyphsAreMeasuredByTheAdvancesTheyAreDrawnWith) {
  FontCanvas c(100, 30, -12, "WenQuanYi Zen Hei Sharp");
  SIZE one{}, ten{}, empty{-1, -1};
  ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), "0", 1, &one));
  ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), "0000000000", 10, &ten));
  EXPECT_EQ(one.cx, 6);
  EXPECT_EQ(ten.cx, 60);
  TextOutA(c.dc(), 10, 5, "0", 1);
  const RECT first = InkBounds(c.dc(), RECT{0, 0, 100, 30}, kWhite);
  FontCanvas d(100, 30, -12, "WenQuanYi Zen Hei Sharp");
  TextOutA(d.dc(), 10, 5, "00", 2);
  const RECT both = InkBounds(d.dc(), RECT{0, 0, 100, 30}, kWhite);
  EXPECT_EQ(both.right - first.right, one.cx);
  ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), "", 0, &empty));
  EXPECT_EQ(empty.cx, 0);
  EXPECT_EQ(empty.cy, 0);
}

// The two faces the terminal offers are two faces: 宋体 a Song (Ming) face,
// monospaced in its Latin letters; 微软雅黑 a Hei one.
TEST(TextFonts, SongAndHeiNamesRealiseDifferentFaces) {
  FontCanvas song(4, 4, -12, kSongTi), hei(4, 4, -12, "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA" /* 微软雅黑 */);
  const TEXTMETRICA s = song.Metrics(), h = hei.Metrics();
  EXPECT_EQ(s.tmPitchAndFamily & 0xF0, FF_MODERN);
  EXPECT_EQ(s.tmWeight, 300);
  EXPECT_EQ(h.tmWeight, 500);
  SIZE songDigits{}, heiDigits{};
  GetTextExtentPoint32A(song.dc(), "0123456789", 10, &songDigits);
  GetTextExtentPoint32A(hei.dc(), "0123456789", 10, &heiDigits);
  EXPECT_EQ(songDigits.cx, 60);  // half an em each
  for (const char *name : {"\xD0\xC2\xCB\xCE\xCC\xE5" /* 新宋体 */, "SimSun"}) {
    FontCanvas other(4, 4, -12, name);
    EXPECT_EQ(other.Metrics().tmWeight, 300) << name;
  }
  FontCanvas simhei(4, 4, -12, "\xBA\xDA\xCC\xE5" /* 黑体 */);
  EXPECT_EQ(simhei.Metrics().tmWeight, 500);
}

// The order list's rows are 20 pixels with 2 pixels kept free above and
// below the text: 仓, whose bottom stroke tells it from 仑, must fit
// whole in the 16 between (平 may lose the tip of its stem).
TEST(TextFonts, ButtonTextsFitTheOrderRowsAtTheOfferedSizes) {
  for (const char *face : {kSongTi, "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA" /* 微软雅黑 */})
    for (int height : {-12, -14, -16}) {
      FontCanvas c(80, 40, height, face);
      RECT r{0, 10, 80, 26};
      DrawTextA(c.dc(), "\xB2\xD6", -1, &r, DT_LEFT | DT_NOCLIP);
      const RECT ink = InkBounds(c.dc(), RECT{0, 0, 80, 40}, kWhite);
      EXPECT_GE(ink.top, r.top) << face << " " << height;
      EXPECT_LE(ink.bottom, r.bottom) << face << " " << height;
    }
}

TEST(TextFonts, ChineseFacesDrawChineseFullWidth) {
  for (const char *face : {kSongTi, "Arial"}) {
    FontCanvas c(80, 20, -12, face);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), kArbMatrix, 4, &size));  // 套利
    EXPECT_EQ(size.cx, 24) << face;
    EXPECT_EQ(size.cy, c.Metrics().tmHeight);
    RECT r{0, 0, 80, 20};
    DrawTextA(c.dc(), kArbMatrix, -1, &r, DT_LEFT);
    RECT ink = InkBounds(c.dc(), r, kWhite);
    EXPECT_GT(ink.right - ink.left, 40) << face;
    EXPECT_GT(ink.bottom - ink.top, 8) << face;
  }
}

struct AlignCase {
  UINT format;
  const char *name;
};

class DrawTextAlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(DrawTextAlignTest, TextLandsInsideItsRectangleAtTheTop) {
  FontCanvas c(140, 60, -12);
  const RECT r{10, 10, 130, 50};
  SetTextColor(c.dc(), RGB(200, 0, 0));
  RECT rc = r;
  const int height = DrawTextA(c.dc(), kArbMatrix, -1, &rc, GetParam().format);
  EXPECT_EQ(height, c.Metrics().tmHeight);
  const RECT ink = InkBounds(c.dc(), RECT{0, 0, 140, 60}, kWhite);
  ASSERT_NE(ink.right, 0);
  EXPECT_GE(ink.left, r.left);
  EXPECT_LE(ink.right, r.right);
  EXPECT_GE(ink.top, r.top);
  EXPECT_LE(ink.bottom, r.top + height);
  const int textWidth = 48, slack = 3;  // four full-width characters; side bearings
  switch (GetParam().format) {
    case DT_LEFT: EXPECT_LE(ink.left, r.left + slack); break;
    case DT_RIGHT: EXPECT_GE(ink.right, r.right - slack); break;
    case DT_CENTER:
      EXPECT_NEAR(ink.left - r.left, (r.right - r.left - textWidth) / 2, slack);
      EXPECT_NEAR(r.right - ink.right, (r.right - r.left - textWidth) / 2, slack);
      break;
  }
  // Monochrome glyphs: every pixel is either untouched or exactly the text colour.
  int other = 0;
  for (int y = ink.top; y < ink.bottom; ++y)
    for (int x = ink.left; x < ink.right; ++x) {
      const COLORREF px = GetPixel(c.dc(), x, y);
      other += px != kWhite && px != RGB(200, 0, 0);
    }
  EXPECT_EQ(other, 0);
}

INSTANTIATE_TEST_SUITE_P(Text, DrawTextAlignTest,
                         ::testing::Values(AlignCase{DT_LEFT, "left"}, AlignCase{DT_CENTER, "center"},
                                           AlignCase{DT_RIGHT, "right"}),
                         [](const ::testing::TestParamInfo<AlignCase> &i) { return std::string(i.param.name); });

TEST(TextDraw, ClipsToTheRectangleUnlessNoClip) {
  for (UINT format : {UINT(DT_LEFT), UINT(DT_CENTER), UINT(DT_RIGHT)}) {
    FontCanvas c(120, 40, -12);
    RECT r{40, 5, 60, 9};  // narrower and lower than the text
    DrawTextA(c.dc(), kArbMatrix, -1, &r, format);
    const RECT ink = InkBounds(c.dc(), RECT{0, 0, 120, 40}, kWhite);
    EXPECT_GE(ink.left, r.left);
    EXPECT_LE(ink.right, r.right);
    EXPECT_GE(ink.top, r.top);
    EXPECT_LE(ink.bottom, r.bottom);
  }
  FontCanvas c(120, 40, -12);
  RECT r{40, 5, 60, 9};
  DrawTextA(c.dc(), kArbMatrix, -1, &r, DT_CENTER | DT_NOCLIP);
  const RECT ink = InkBounds(c.dc(), RECT{0, 0, 120, 40}, kWhite);
  // Centred although wider than its rectangle: it spills out on both sides.
  EXPECT_LT(ink.left, r.left);
  EXPECT_GT(ink.right, r.right);
  EXPECT_GT(ink.bottom, r.bottom);
}

TEST(TextDraw, BreaksLinesAtCrLfAndCrLfOnly) {
  struct Case {
    const char *text;
    UINT format;
    int lines;
  } cases[] = {{"12\n34", DT_LEFT, 2},
               {"12\r34", DT_LEFT, 2},
               {"12\r\n34", DT_LEFT, 2},
               {"12\n\n34", DT_LEFT, 3},
               {"12 34 56 78 90 12 34", DT_LEFT, 1},
               {"12\n34", DT_SINGLELINE, 1}};
  for (const Case &k : cases) {
    FontCanvas c(60, 80, -12);
    RECT r{0, 0, 30, 80};
    const int h = c.Metrics().tmHeight;
    EXPECT_EQ(DrawTextA(c.dc(), k.text, -1, &r, k.format), h * k.lines) << k.text;
    RECT calc{0, 0, 0, 0};
    DrawTextA(c.dc(), k.text, -1, &calc, k.format | DT_CALCRECT);
    EXPECT_EQ(calc.bottom, h * k.lines) << k.text;
  }
  // The second line starts at the left edge again, one line height lower.
  FontCanvas c(60, 80, -12);
  RECT r{0, 0, 60, 80};
  DrawTextA(c.dc(), "1\n1", -1, &r, DT_LEFT);
  const int h = c.Metrics().tmHeight;
  const RECT first = InkBounds(c.dc(), RECT{0, 0, 60, h}, kWhite);
  const RECT second = InkBounds(c.dc(), RECT{0, h, 60, 2 * h}, kWhite);
  EXPECT_EQ(second.left, first.left);
  EXPECT_EQ(second.top, first.top + h);
}

TEST(TextDraw, OpaqueModeFillsTheTextCellTransparentLeavesIt) {
  FontCanvas c(60, 30, -12);
  SetBkColor(c.dc(), RGB(0, 0, 255));
  SetBkMode(c.dc(), OPAQUE);
  TextOutA(c.dc(), 5, 5, "1", 1);
  SIZE size{};
  GetTextExtentPoint32A(c.dc(), "1", 1, &size);
  EXPECT_EQ(GetPixel(c.dc(), 5, 5), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(c.dc(), 5 + size.cx - 1, 5 + size.cy - 1), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(c.dc(), 5 + size.cx, 5), kWhite);
  EXPECT_EQ(InkBounds(c.dc(), RECT{0, 0, 60, 30}, kWhite).top, 5);
  SetBkMode(c.dc(), TRANSPARENT);
  TextOutA(c.dc(), 30, 5, "1", 1);
  EXPECT_EQ(GetPixel(c.dc(), 30, 5), kWhite);
}

TEST(TextDraw, PrefixesAndMeasuresAgree) {
  FontCanvas c(100, 30, -12);
  RECT single{0, 0, 0, 0}, doubled{0, 0, 0, 0}, raw{0, 0, 0, 0};
  DrawTextA(c.dc(), "A&B", -1, &single, DT_CALCRECT);
  DrawTextA(c.dc(), "A&&B", -1, &doubled, DT_CALCRECT);
  DrawTextA(c.dc(), "A&B", -1, &raw, DT_CALCRECT | DT_NOPREFIX);
  SIZE ab{}, amp{};
  GetTextExtentPoint32A(c.dc(), "AB", 2, &ab);
  GetTextExtentPoint32A(c.dc(), "A&B", 3, &amp);
  EXPECT_EQ(single.right, ab.cx);
  EXPECT_EQ(doubled.right, amp.cx);
  EXPECT_EQ(raw.right, amp.cx);
}

// Each call starts afresh: an underline or a wide line of the call before
// leaves nothing behind.
TEST(TextDraw, NothingCarriesOverFromTheCallBefore) {
  FontCanvas c(100, 60, -12);
  RECT marked{0, 0, 50, 30}, plain{50, 0, 100, 30};
  DrawTextA(c.dc(), "&1", -1, &marked, DT_LEFT);
  DrawTextA(c.dc(), "1", -1, &plain, DT_LEFT);
  const RECT withMark = InkBounds(c.dc(), marked, kWhite), without = InkBounds(c.dc(), plain, kWhite);
  EXPECT_GT(withMark.bottom, without.bottom);

  RECT wide{0, 0, 0, 0}, narrow{0, 0, 0, 0};
  DrawTextA(c.dc(), "1111111\n1", -1, &wide, DT_CALCRECT);
  DrawTextA(c.dc(), "1", -1, &narrow, DT_CALCRECT);
  SIZE one{};
  GetTextExtentPoint32A(c.dc(), "1", 1, &one);
  EXPECT_EQ(narrow.right, one.cx);
  EXPECT_EQ(narrow.bottom, c.Metrics().tmHeight);
}

TEST(TextDraw, BrokenGbkDrawsWithoutReadingPastTheCount) {
  FontCanvas c(100, 30, -12);
  // A lone lead byte, a lead byte with a bad trail, and a count that stops
  // inside a character.
  const char bad[] = {'\x81', '1', '\xCC', '\x7F', '\xCC', '\xD7'};
  RECT r{0, 0, 100, 30};
  EXPECT_GT(DrawTextA(c.dc(), bad, 5, &r, DT_LEFT), 0);
  SIZE size{};
  EXPECT_TRUE(GetTextExtentPoint32A(c.dc(), bad, 5, &size));
  EXPECT_TRUE(TextOutA(c.dc(), 0, 0, bad, 0));
  EXPECT_FALSE(TextOutA(c.dc(), 0, 0, bad, -1));
}

}  // namespace

namespace {

TEST(TextFonts, ExtremeHeightsGiveCappedFontsThatStillDraw) {
  for (int height : {INT_MIN, -32768, 32767, INT_MAX}) {
    FontCanvas c(50, 50, height);
    const TEXTMETRICA tm = c.Metrics();
    EXPECT_GT(tm.tmHeight, 0) << height;
    EXPECT_LE(tm.tmHeight - tm.tmInternalLeading, 513) << height;  // the leading is rounded on its own
    RECT r{0, 0, 50, 50};
    EXPECT_EQ(DrawTextA(c.dc(), "1", 1, &r, DT_LEFT), tm.tmHeight) << height;
  }
}

}  // namespace

namespace {

// What DrawText returns and measures, case by case: the return value is the
// offset from the rectangle's top to the bottom of the text, so with
// DT_VCENTER or DT_BOTTOM it counts the space above the line too, and
// DT_CALCRECT's bottom follows it.
TEST(TextDraw, ReturnsTheOffsetToTheBottomOfTheTextAndMeasuresTheSame) {
  FontCanvas c(160, 90, -12, "WenQuanYi Zen Hei Sharp");
  const int line = c.Metrics().tmHeight;  // 16
  ASSERT_EQ(line, 16);
  struct Case {
    const char *text;
    int count, top, bottom;
    UINT format;
    int ret, calcBottom;
  } cases[] = {
      {"\xCC\xD7", -1, 10, 70, DT_LEFT, 16, 26},
      {"\xCC\xD7", -1, 10, 70, DT_SINGLELINE | DT_VCENTER, 38, 48},  // (10 + 70 - 16) / 2 = 32
      {"\xCC\xD7", -1, 10, 70, DT_SINGLELINE | DT_BOTTOM, 60, 70},
      {"\xCC\xD7", -1, 10, 15, DT_SINGLELINE | DT_VCENTER, 10, 20},  // 9 / 2 = 4: six rows above the top
      {"\xCC\xD7", -1, 10, 33, DT_SINGLELINE | DT_VCENTER, 19, 29},
      {"\xCC\xD7", -1, 10, 70, DT_VCENTER, 16, 26},  // without DT_SINGLELINE: at the top
      {"1\n2\n3\n4", -1, 10, 25, DT_LEFT, 16, 74},   // the lines below the bottom are not drawn
      {"1\n2\n3\n4", -1, 10, 27, DT_LEFT, 32, 74},
      {"1\n2\n3\n4", -1, 10, 25, DT_NOCLIP, 64, 74},
      {"", -1, 10, 70, DT_LEFT, 16, 10},  // empty: a line high, measured empty
      {"", -1, 10, 70, DT_SINGLELINE | DT_BOTTOM, 16, 26},
      {"\xCC\xD7", 0, 10, 70, DT_LEFT, 0, 70},    // a count of 0: nothing, the rectangle kept
      {"\xCC\xD7", -7, 10, 70, DT_LEFT, 16, 26},  // any negative count reads up to the NUL
  };
  for (const Case &k : cases) {
    RECT r{20, k.top, 140, k.bottom};
    EXPECT_EQ(DrawTextA(c.dc(), k.text, k.count, &r, k.format), k.ret) << k.text << " " << k.format << " " << k.bottom;
    RECT calc{20, k.top, 140, k.bottom};
    DrawTextA(c.dc(), k.text, k.count, &calc, k.format | DT_CALCRECT);
    EXPECT_EQ(calc.bottom, k.calcBottom) << k.text << " " << k.format << " " << k.bottom;
  }
}

// Centred text starts at (left + right - width) / 2, the half rounded
// towards zero, also when that lands left of zero.
TEST(TextDraw, CentredTextWiderThanItsRectangleRoundsTowardsZero) {
  const char text[] = "\xCC\xD7\xC0\xFB\xBE\xD8\xD5\xF3";  // 48 pixels
  FontCanvas ref(100, 30, -12, "WenQuanYi Zen Hei Sharp");
  RECT at10{10, 0, 100, 30};
  DrawTextA(ref.dc(), text, -1, &at10, DT_LEFT);
  const int inkRightFromPen = InkBounds(ref.dc(), RECT{0, 0, 100, 30}, kWhite).right - 10;
  struct Case {
    int left, right, pen;
  } cases[] = {{-7, 14, -20}, {-7, 13, -21}, {-8, 13, -21}, {1, 20, -13}, {0, 21, -13}};
  for (const Case &k : cases) {
    FontCanvas c(100, 30, -12, "WenQuanYi Zen Hei Sharp");
    RECT r{k.left, 0, k.right, 30};
    DrawTextA(c.dc(), text, -1, &r, DT_CENTER | DT_NOCLIP);
    EXPECT_EQ(InkBounds(c.dc(), RECT{0, 0, 100, 30}, kWhite).right, k.pen + inkRightFromPen)
        << k.left << " " << k.right;
  }
}

}  // namespace

namespace {
struct SeenText {
  std::string strText;
  RECT rc;
  UINT nFormat;
  COLORREF clrText;
};
void RecordText(void *pContext, HDC hdc, LPCSTR pszText, int nCount, const RECT *pRect, UINT nFormat) {
  std::string strText = pszText ? (nCount < 0 ? std::string(pszText) : std::string(pszText, nCount)) : "(null)";
  static_cast<std::vector<SeenText> *>(pContext)->push_back({strText, *pRect, nFormat, GetTextColor(hdc)});
}
}  // namespace

// The host's text hook sees each DrawTextA call with its arguments and the
// DC's state before the text is drawn; a measuring call (DT_CALCRECT), or
// one without a rectangle, is not seen.
TEST(TextDraw, TheTextHookSeesEveryTextBeforeItIsDrawn) {
  FontCanvas canvas(60, 20, -12);
  SetTextColor(canvas.dc(), RGB(1, 2, 3));
  std::vector<SeenText> seen;
  PlatSetTextHooks(&RecordText, nullptr, &seen);
  RECT rc = {0, 0, 60, 20};
  DrawTextA(canvas.dc(), "12.50x", 5, &rc, DT_RIGHT);
  DrawTextA(canvas.dc(), kArbMatrix, -1, &rc, DT_CALCRECT);
  DrawTextA(NULL, "none", -1, &rc, 0);
  DrawTextA(canvas.dc(), "none", -1, NULL, 0);
  PlatSetTextHooks(nullptr, nullptr, nullptr);
  DrawTextA(canvas.dc(), "after", -1, &rc, 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].strText, "12.50");
  EXPECT_EQ(seen[0].nFormat, static_cast<UINT>(DT_RIGHT));
  EXPECT_EQ(seen[0].rc.right, 60);
  EXPECT_EQ(seen[0].clrText, RGB(1, 2, 3));
  EXPECT_EQ(seen[1].strText, "none");  // a call the module made, though it draws nothing
}
