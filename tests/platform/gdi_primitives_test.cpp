// Fills, frames, lines, pixels and blits, probed pixel by pixel on small bitmaps.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <climits>

#include "support/pixels.h"

using zrtest::Canvas;
using zrtest::Picture;

namespace {

// Draws on small canvases and checks the outcome either as a text picture, one character per pixel
// and one line per row, or by reading pixels back with GetPixel. Parameterised suites hold the
// coordinates beside the expected picture or work the expected pixel out from them. Tests of
// copying first give each pixel a colour made from its position, so a copied pixel tells where it
// came from. Pens and brushes are selected out of the canvas before they are deleted, since a
// selected object cannot be.
const COLORREF kInk = RGB(10, 20, 30);
// A colour missing from the legend shows as '?', as pixels outside the clip do in the blit test
// below.
const std::map<COLORREF, char> kLegend{{RGB(255, 255, 255), '.'}, {kInk, '#'}};

// Draws one line with a one-pixel pen on a fresh 6 x 6 canvas and returns the whole canvas as
// text. The end point goes to LineTo as given, so a picture that lacks it shows GDI's rule and not
// an adjustment made here.
std::string LinePicture(int x0, int y0, int x1, int y1) {
  Canvas c(6, 6);
  HPEN pen = CreatePen(PS_SOLID, 1, kInk);
  HGDIOBJ old = SelectObject(c.dc(), pen);
  MoveToEx(c.dc(), x0, y0, NULL);
  LineTo(c.dc(), x1, y1);
  SelectObject(c.dc(), old);
  DeleteObject(pen);
  return Picture(c.dc(), RECT{0, 0, 6, 6}, kLegend);
}

// The picture has six rows of six characters, top row first, each closed by a newline.
struct LineCase {
  const char *name;
  int x0, y0, x1, y1;
  const char *picture;
};

class LineTest : public ::testing::TestWithParam<LineCase> {};

// From (1, 5) to (4, 5) columns 1, 2 and 3 light up, and 4 stays clear. For a tie, take (0, 0) to
// (4, 2): at column 1 the exact height is 0.5 and row 0 wins, at column 3 it is 1.5 and row 1
// wins.
TEST_P(LineTest, LightsThePixelsOfTheDiamondRuleWithoutTheEndPoint) {
  const LineCase &c = GetParam();
  EXPECT_EQ(LinePicture(c.x0, c.y0, c.x1, c.y1), c.picture) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Gdi, LineTest,
    ::testing::Values(
        LineCase{"horizontal", 1, 5, 4, 5, "......\n......\n......\n......\n......\n.###..\n"},
        LineCase{"horizontal leftwards", 4, 1, 1, 1, "......\n..###.\n......\n......\n......\n......\n"},
        LineCase{"vertical upwards", 2, 4, 2, 0, "......\n..#...\n..#...\n..#...\n..#...\n......\n"},
        LineCase{"a point", 3, 3, 3, 3, "......\n......\n......\n......\n......\n......\n"},
        LineCase{"45 degrees", 0, 0, 4, 4, "#.....\n.#....\n..#...\n...#..\n......\n......\n"},
        LineCase{"45 degrees up and left", 5, 5, 1, 1, "......\n......\n..#...\n...#..\n....#.\n.....#\n"},
        // Halfway pixels: the upper one in a column, the left one in a row.
        LineCase{"flat with ties", 0, 0, 4, 2, "##....\n..##..\n......\n......\n......\n......\n"},
        LineCase{"steep with ties", 0, 0, 2, 4, "#.....\n#.....\n.#....\n.#....\n......\n......\n"},
        LineCase{"clipped at the edges", -2, 3, 9, 3, "......\n......\n......\n######\n......\n......\n"}),
    [](const ::testing::TestParamInfo<LineCase> &info) {
      // GoogleTest accepts only letters, digits and underscores here, so "45 degrees" becomes
      // "45_degrees". Names must still differ after the change. The cast is needed because isalnum
      // is undefined for a negative char other than EOF.
      std::string n = info.param.name;
      for (char &ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(GdiLine, ExtremeCoordinatesAreClippedNotWalkedAndNeverOverflow) {
  Canvas c(6, 6);
  HPEN pen = CreatePen(PS_SOLID, 1, kInk);
  HGDIOBJ old = SelectObject(c.dc(), pen);
  // The two ends lie 4,000,000,000 apart, more than a 32-bit int holds, so their difference needs
  // a wider type. Walking the line pixel by pixel would also take billions of steps for six
  // visible pixels.
  MoveToEx(c.dc(), -2000000000, 2, NULL);
  LineTo(c.dc(), 2000000000, 2);
  MoveToEx(c.dc(), 3, INT_MAX, NULL);
  LineTo(c.dc(), 3, INT_MIN);
  SelectObject(c.dc(), old);
  DeleteObject(pen);
  EXPECT_EQ(Picture(c.dc(), RECT{0, 0, 6, 6}, kLegend), "...#..\n...#..\n######\n...#..\n...#..\n...#..\n");
  // A rectangle five wide and three high at the corner of the coordinate range: adding a text
  // width or line height to its edges can leave the range of int. The call must still report a
  // height.
  RECT far{INT_MAX - 5, INT_MIN, INT_MAX, INT_MIN + 3};
  EXPECT_GT(DrawTextA(c.dc(), "12\n34", -1, &far, DT_CENTER), 0);
  EXPECT_TRUE(DrawIcon(c.dc(), INT_MAX, INT_MIN, LoadIconA(NULL, IDI_APPLICATION)));
  // Here x plus width exceeds INT_MAX and the source starts at INT_MIN. Nothing can be copied, yet
  // the call succeeds, as a fully clipped blit is no error.
  EXPECT_TRUE(BitBlt(c.dc(), INT_MAX - 1, 0, INT_MAX, 4, c.dc(), INT_MIN, 0, SRCCOPY));
}

TEST(GdiLine, MovesTheCurrentPositionToTheEndPoint) {
  Canvas c(4, 4);
  // Starting from -1 shows that the zeros checked below were written by the call: a new DC's
  // position is (0, 0).
  POINT prev{-1, -1};
  MoveToEx(c.dc(), 1, 2, &prev);
  EXPECT_EQ(prev.x, 0);
  EXPECT_EQ(prev.y, 0);
  // The end pixel is not drawn, but the position still moves there, so a following LineTo would
  // start on it.
  LineTo(c.dc(), 3, 3);
  POINT now{};
  GetCurrentPositionEx(c.dc(), &now);
  EXPECT_EQ(now.x, 3);
  EXPECT_EQ(now.y, 3);
}

TEST(GdiFill, FillRectTakesLeftAndTopAndLeavesRightAndBottom) {
  Canvas c(5, 4);
  HBRUSH b = CreateSolidBrush(kInk);
  // Right and bottom are left out: columns 1 to 3 and rows 1 and 2.
  RECT r{1, 1, 4, 3};
  EXPECT_EQ(FillRect(c.dc(), &r, b), 1);
  EXPECT_EQ(Picture(c.dc(), RECT{0, 0, 5, 4}, kLegend), ".....\n.###.\n.###.\n.....\n");
  // Empty rectangles paint nothing; one far outside is cut to the bitmap.
  c.Fill(RGB(255, 255, 255));
  // The first has no width. The second is 4,000,000,000 wide, too much for an int, and its rows -5
  // to 0 leave just row 0 on the canvas.
  RECT empty{2, 2, 2, 3}, huge{-2000000000, -5, 2000000000, 1};
  FillRect(c.dc(), &empty, b);
  FillRect(c.dc(), &huge, b);
  EXPECT_EQ(Picture(c.dc(), RECT{0, 0, 5, 4}, kLegend), "#####\n.....\n.....\n.....\n");
  DeleteObject(b);
}

TEST(GdiFill, FillRectOfAnInvertedRectangleFillsFromEachSwappedEdgeMovedByOne) {
  // As PatBlt with a negative width and height: right 1 and left 4 cover
  // columns 2 to 4, bottom 0 and top 2 rows 1 and 2.
  Canvas c(6, 4);
  HBRUSH b = CreateSolidBrush(kInk);
  // The width is 1 - 4 = -3, counted back from column 4 over 4, 3 and 2; the height is 0 - 2 = -2,
  // over rows 2 and 1.
  RECT inverted{4, 2, 1, 0};
  EXPECT_EQ(FillRect(c.dc(), &inverted, b), 1);
  EXPECT_EQ(Picture(c.dc(), RECT{0, 0, 6, 4}, kLegend), "......\n..###.\n..###.\n......\n");
  DeleteObject(b);
}

TEST(GdiFill, FrameRectDrawsAOnePixelBorderInsideTheRectangle) {
  Canvas c(5, 5);
  HBRUSH b = CreateSolidBrush(kInk);
  // The second rectangle is one row high, so its top and bottom borders fall on the same pixels
  // and a plain run of three remains.
  RECT r{0, 0, 4, 3}, line{1, 4, 4, 5};
  EXPECT_EQ(FrameRect(c.dc(), &r, b), 1);
  EXPECT_EQ(FrameRect(c.dc(), &line, b), 1);
  EXPECT_EQ(Picture(c.dc(), RECT{0, 0, 5, 5}, kLegend), "####.\n#..#.\n####.\n.....\n.###.\n");
  DeleteObject(b);
}

TEST(GdiFill, FrameRectOfAnEmptyOrInvertedRectangleDrawsNothingAndFails) {
  Canvas c(6, 6);
  HBRUSH b = CreateSolidBrush(kInk);
  // The first three have no width, no height or neither; the last three are inverted across, down
  // and both ways. FillRect does paint an inverted rectangle, so the two calls must not share one
  // rule.
  const RECT cases[] = {{2, 1, 2, 5}, {1, 3, 5, 3}, {3, 3, 3, 3}, {4, 1, 1, 5}, {1, 5, 5, 1}, {4, 4, 3, 3}};
  for (const RECT &r : cases) {
    EXPECT_EQ(FrameRect(c.dc(), &r, b), 0) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    // The canvas is not cleared between cases, so ink from one would also show in those after it.
    EXPECT_EQ(zrtest::InkBounds(c.dc(), RECT{0, 0, 6, 6}, RGB(255, 255, 255)).right, 0) << r.left << "," << r.top;
  }
  DeleteObject(b);
}

TEST(GdiFill, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  Canvas c(5, 5);
  HPEN pen = CreatePen(PS_SOLID, 1, kInk);
  HGDIOBJ oldPen = SelectObject(c.dc(), pen);
  HGDIOBJ oldBrush = SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
  // The right and bottom edges are left out, so the outline runs along rows and columns 0 and 3
  // and the brush gets the 2 x 2 pixels between.
  Rectangle(c.dc(), 0, 0, 4, 4);
  // The outline is a closed figure of lines: one of a single pixel has none.
  EXPECT_TRUE(Rectangle(c.dc(), 4, 4, 5, 5));
  SelectObject(c.dc(), oldPen);
  SelectObject(c.dc(), oldBrush);
  DeleteObject(pen);
  EXPECT_EQ(Picture(c.dc(), RECT{0, 0, 5, 5}, {{RGB(255, 255, 255), '.'}, {kInk, '#'}, {0, 'b'}}),
            "####.\n#bb#.\n#bb#.\n####.\n.....\n");
}

TEST(GdiPixel, SetAndGetInsideTheClipOnly) {
  Canvas c(3, 3);
  EXPECT_EQ(SetPixel(c.dc(), 2, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(c.dc(), 2, 1), RGB(1, 2, 3));
  EXPECT_EQ(SetPixel(c.dc(), 3, 0, kInk), CLR_INVALID);
  EXPECT_EQ(GetPixel(c.dc(), -1, 0), CLR_INVALID);
  // The call can only narrow the clip. Pixel (2, 1), set above, now lies outside it and can be
  // neither read nor written, though the bitmap still holds it.
  EXPECT_EQ(IntersectClipRect(c.dc(), 0, 0, 2, 2), SIMPLEREGION);
  EXPECT_EQ(GetPixel(c.dc(), 2, 1), CLR_INVALID);
  EXPECT_EQ(SetPixel(c.dc(), 2, 1, kInk), CLR_INVALID);
  RECT box{};
  EXPECT_EQ(GetClipBox(c.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.right, 2);
  // Corners in any order name the same rectangle; a clip cut to nothing is a null region.
  EXPECT_EQ(IntersectClipRect(c.dc(), 2, 2, 1, 0), SIMPLEREGION);
  // The corners (2, 2) and (1, 0) name the rectangle 1, 0, 2, 2; cut with the clip 0, 0, 2, 2 it
  // leaves column 1, rows 0 and 1.
  EXPECT_EQ(GetClipBox(c.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 1);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 2);
  EXPECT_EQ(box.bottom, 2);
  EXPECT_EQ(IntersectClipRect(c.dc(), 5, 5, 6, 6), NULLREGION);
  // A new memory DC holds a 1 x 1 bitmap of its own.
  HDC fresh = CreateCompatibleDC(NULL);
  EXPECT_NE(GetPixel(fresh, 0, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(fresh, 1, 0), CLR_INVALID);
  DeleteDC(fresh);
}

TEST(GdiDeviceCaps, EveryDcReportsTheDisplayWhateverItsBitmap) {
  HDC fresh = CreateCompatibleDC(NULL);
  Canvas c(7, 5);
  // One DC holds its initial 1 x 1 bitmap and the other a 7 x 5 one; both must give the screen's
  // size.
  for (HDC dc : {fresh, c.dc()}) {
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  }
  EXPECT_EQ(GetDeviceCaps(NULL, BITSPIXEL), 0);
  DeleteDC(fresh);
}

TEST(GdiFill, FillSolidRectLeavesTheBackgroundColourAtTheFillColour) {
  Canvas c(3, 3);
  // FromHandle gives a temporary wrapper that does not own the DC, so it must not be deleted here.
  CDC *dc = CDC::FromHandle(c.dc());
  RECT r{0, 0, 2, 1};
  dc->FillSolidRect(&r, kInk);
  EXPECT_EQ(dc->GetBkColor(), kInk);
  EXPECT_EQ(Picture(c.dc(), RECT{0, 0, 3, 2}, kLegend), "##.\n...\n");
}

// Each pixel of a w x h canvas gets a value of its own.
void Number(Canvas &c) {
  // Pixel (3, 2) becomes RGB(3, 2, 7); the fixed 7 keeps these values apart from white and black.
  // SetPixel obeys the clip, so number a canvas before narrowing it.
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) SetPixel(c.dc(), x, y, RGB(x, y, 7));
}

// x, y, w and h give the target rectangle, sx and sy the source's top left corner.
struct BlitCase {
  const char *name;
  int x, y, w, h, sx, sy;
};

class SelfBlitTest : public ::testing::TestWithParam<BlitCase> {};

TEST_P(SelfBlitTest, OverlappingCopyReadsTheSourceAsItWasBefore) {
  const BlitCase &b = GetParam();
  // The second canvas is numbered alike and never blitted to, so it keeps the source as it was.
  Canvas c(8, 6), before(8, 6);
  Number(c);
  Number(before);
  ASSERT_TRUE(BitBlt(c.dc(), b.x, b.y, b.w, b.h, c.dc(), b.sx, b.sy, SRCCOPY));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      // Maps each target pixel back to its source. In down_right, pixel (4, 2) comes from (4 - 2 +
      // 0, 2 - 1 + 0) = (2, 1) and must read RGB(2, 1, 7).
      const bool inside = x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
      const int fx = inside ? x - b.x + b.sx : x, fy = inside ? y - b.y + b.sy : y;
      // Where the source falls off the bitmap the target keeps its old value: in
      // source_past_edges, pixel (5, 0) would come from column 9 of 8.
      const bool sourced = fx >= 0 && fx < 8 && fy >= 0 && fy < 6;
      EXPECT_EQ(GetPixel(c.dc(), x, y), sourced ? GetPixel(before.dc(), fx, fy) : GetPixel(before.dc(), x, y))
          << "at " << x << ", " << y;
    }
}

// The moves go both ways so that no single copying order passes: left to right smears a move to
// the right, and bottom to top spoils a move upwards. These names are used unchanged, so they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gdi, SelfBlitTest,
                         ::testing::Values(BlitCase{"down_right", 2, 1, 5, 4, 0, 0},
                                           BlitCase{"up_left", 0, 0, 5, 4, 2, 1},
                                           BlitCase{"right_within_rows", 1, 0, 6, 6, 0, 0},
                                           BlitCase{"target_before_edges", -3, -2, 8, 6, 0, 0},
                                           BlitCase{"target_past_edges", 3, 2, 8, 6, 0, 0},
                                           BlitCase{"source_past_edges", 0, 0, 8, 6, 4, 3}),
                         [](const ::testing::TestParamInfo<BlitCase> &i) { return std::string(i.param.name); });

TEST(GdiBlit, CopiesBetweenBitmapsAndHonoursTheTargetClip) {
  Canvas src(4, 4, kInk), dst(6, 6);
  IntersectClipRect(dst.dc(), 0, 0, 3, 6);
  EXPECT_TRUE(BitBlt(dst.dc(), 1, 1, 4, 4, src.dc(), 0, 0, SRCCOPY));
  // The copy covers columns 1 to 4, and the clip lets 1 and 2 through. Columns 3 to 5 read as '?'
  // because GetPixel also refuses pixels outside the clip.
  EXPECT_EQ(Picture(dst.dc(), RECT{0, 0, 6, 6}, kLegend), "...???\n.##???\n.##???\n.##???\n.##???\n...???\n");
  EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 1, 1, reinterpret_cast<HDC>(0x1234), 0, 0, SRCCOPY));
}

// The picture has four rows of seven characters; it serves PatBlt directly and BitBlt as a map of
// which pixels must change.
struct ExtentCase {
  const char *name;
  int x, y, w, h;
  const char *picture;
};

class NegativeExtentTest : public ::testing::TestWithParam<ExtentCase> {};

// A negative extent runs back from the origin's own pixel: x 5, width -3
// covers columns 3 to 5. PatBlt and BitBlt agree, and BitBlt moves its source
// by the same amount, so nothing is mirrored.
TEST_P(NegativeExtentTest, CoversTheOriginPixelAndThoseBeforeIt) {
  const ExtentCase &e = GetParam();
  Canvas pat(7, 4);
  HBRUSH ink = CreateSolidBrush(kInk);
  HGDIOBJ old = SelectObject(pat.dc(), ink);
  EXPECT_TRUE(PatBlt(pat.dc(), e.x, e.y, e.w, e.h, PATCOPY));
  SelectObject(pat.dc(), old);
  DeleteObject(ink);
  EXPECT_EQ(Picture(pat.dc(), RECT{0, 0, 7, 4}, kLegend), e.picture) << "PatBlt";

  Canvas src(7, 4), blt(7, 4);
  Number(src);
  // Source and target use the same origin and extent, so each copied pixel must keep its own
  // number; a mirrored or unshifted source would show at once.
  EXPECT_TRUE(BitBlt(blt.dc(), e.x, e.y, e.w, e.h, src.dc(), e.x, e.y, SRCCOPY));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) {
      // A row takes eight characters, seven pixels and a newline, so pixel (2, 1) is at index 10.
      const bool inked = e.picture[y * 8 + x] == '#';
      EXPECT_EQ(GetPixel(blt.dc(), x, y), inked ? RGB(x, y, 7) : RGB(255, 255, 255)) << "BitBlt at " << x << "," << y;
    }
}

// In past_the_left_edge, x 1 and width -5 cover columns -3 to 1, of which 0 and 1 are on the
// canvas.
INSTANTIATE_TEST_SUITE_P(Gdi, NegativeExtentTest,
                         ::testing::Values(ExtentCase{"width", 5, 1, -3, 2, ".......\n...###.\n...###.\n.......\n"},
                                           ExtentCase{"height", 1, 2, 2, -2, ".......\n.##....\n.##....\n.......\n"},
                                           ExtentCase{"both", 2, 3, -2, -3, ".......\n.##....\n.##....\n.##....\n"},
                                           ExtentCase{"minus_one", 6, 0, -1, 1, "......#\n.......\n.......\n.......\n"},
                                           ExtentCase{"past_the_left_edge", 1, 0, -5, 1,
                                                      "##.....\n.......\n.......\n.......\n"}),
                         [](const ::testing::TestParamInfo<ExtentCase> &i) { return std::string(i.param.name); });

TEST(GdiBlit, EveryRasterOperationCombinesPatternSourceAndTargetByItsIndex) {
  // Channels 0xF0, 0xCC and 0xAA hold every combination of pattern, source
  // and target bits, so each result channel is the operation's index.
  Canvas dst(1, 1), src(1, 1, RGB(0xCC, 0xCC, 0xCC));
  HBRUSH pattern = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
  HGDIOBJ old = SelectObject(dst.dc(), pattern);
  for (int i = 0; i < 256; ++i) {
    // The operation's index sits in bits 16 to 23 of the code.
    const DWORD rop = static_cast<DWORD>(i) << 16;
    // The target is an operand, so it must be set afresh before each operation.
    SetPixel(dst.dc(), 0, 0, RGB(0xAA, 0xAA, 0xAA));
    ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, rop)) << i;
    EXPECT_EQ(GetPixel(dst.dc(), 0, 0), RGB(i, i, i)) << "BitBlt " << i;
    // PatBlt takes exactly the operations that read no source.
    SetPixel(dst.dc(), 0, 0, RGB(0xAA, 0xAA, 0xAA));
    // Source bits are clear at positions 0, 1, 4 and 5 (mask 0x33) and set two places higher. An
    // operation ignores the source when both groups match: 0xF0 gives 0x30 and 0x30, while 0xCC
    // gives 0x33 and 0.
    const bool sourceFree = ((i >> 2) & 0x33) == (i & 0x33);
    EXPECT_EQ(PatBlt(dst.dc(), 0, 0, 1, 1, rop), sourceFree ? TRUE : FALSE) << i;
    EXPECT_EQ(GetPixel(dst.dc(), 0, 0), sourceFree ? RGB(i, i, i) : RGB(0xAA, 0xAA, 0xAA)) << "PatBlt " << i;
  }
  // The named codes carry more than the index; only the index counts.
  SetPixel(dst.dc(), 0, 0, RGB(0xAA, 0xAA, 0xAA));
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, MERGEPAINT));
  // MERGEPAINT joins the inverted source with the target: 0x33 | 0xAA = 0xBB.
  EXPECT_EQ(GetPixel(dst.dc(), 0, 0), RGB(0xBB, 0xBB, 0xBB));
  EXPECT_TRUE(PatBlt(dst.dc(), 0, 0, 1, 1, PATINVERT));
  // The target is now the 0xBB left by the line before, and 0xF0 ^ 0xBB = 0x4B.
  EXPECT_EQ(GetPixel(dst.dc(), 0, 0), RGB(0x4B, 0x4B, 0x4B));
  SelectObject(dst.dc(), old);
  DeleteObject(pattern);
}

TEST(GdiBlit, AnOverlappingCopyWithAnyOperationReadsTheSourceAsItWasBefore) {
  Canvas c(6, 1), before(6, 1);
  Number(c);
  Number(before);
  // Moving right by one makes each written pixel the next one's source. Pixel 2 must be ~0x070001
  // | 0x070002, masked to 0xFFFFFE; read after pixel 1 was overwritten with 0xFFFFFF, it would
  // come out as 0x070002. The mask below drops the top byte, which the inversion sets.
  ASSERT_TRUE(BitBlt(c.dc(), 1, 0, 5, 1, c.dc(), 0, 0, MERGEPAINT));
  for (int x = 1; x < 6; ++x)
    EXPECT_EQ(GetPixel(c.dc(), x, 0), (~GetPixel(before.dc(), x - 1, 0) | GetPixel(before.dc(), x, 0)) & 0xFFFFFF) << x;
}

TEST(GdiIcon, DrawsTheImageWhereTheMaskIsClearAndKeepsTheRest) {
  HICON icon = static_cast<HICON>(
      LoadImageA(NULL, ZR_SOURCE_DIR "/arbitrage/res/arrow_up.ico", IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(icon, nullptr);
  const COLORREF blue = RGB(0, 0, 200);
  Canvas c(40, 40, blue);
  // The icon's corner is at (3, 2), so the checks below add an image column to 3 and an image row
  // to 2.
  ASSERT_TRUE(DrawIcon(c.dc(), 3, 2, icon));
  // The head's first row is columns 4 and 5 of row 1; the shaft ends in row 9.
  EXPECT_EQ(GetPixel(c.dc(), 3 + 4, 2 + 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(c.dc(), 3 + 3, 2 + 1), blue);
  EXPECT_EQ(GetPixel(c.dc(), 3 + 1, 2 + 4), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(c.dc(), 3 + 5, 2 + 9), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(c.dc(), 3 + 5, 2 + 10), blue);
  EXPECT_EQ(GetPixel(c.dc(), 3 + 31, 2 + 31), blue);
  // The right bound is exclusive: the last red column of the image is 8.
  EXPECT_EQ(zrtest::InkBounds(c.dc(), RECT{0, 0, 40, 40}, blue).right, 3 + 9);
  // Drawing half off the bitmap is clipped, not refused.
  EXPECT_TRUE(DrawIcon(c.dc(), -4, 35, icon));
  // With the corner at (-4, 35), canvas pixel (0, 36) is column 4 of image row 1, where the head
  // begins.
  EXPECT_EQ(GetPixel(c.dc(), 0, 36), RGB(255, 0, 0));
  // Cut at any column, each row shows what the whole image has there.
  Canvas whole(40, 40, blue);
  ASSERT_TRUE(DrawIcon(whole.dc(), 0, 0, icon));
  // An icon's mask has one bit per pixel, so cuts of 1 to 7 start drawing at each position inside
  // a mask byte; one that began at a whole byte would shift the image.
  for (int cut = 1; cut <= 7; ++cut) {
    Canvas part(40, 40, blue);
    ASSERT_TRUE(DrawIcon(part.dc(), -cut, 0, icon));
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32 - cut; ++x)
        ASSERT_EQ(GetPixel(part.dc(), x, y), GetPixel(whole.dc(), x + cut, y)) << cut << ": " << x << "," << y;
  }
  // An icon loaded from a file without LR_SHARED is the caller's to destroy, and its handle then
  // draws nothing.
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(DrawIcon(c.dc(), 0, 0, icon));
}

}  // namespace
