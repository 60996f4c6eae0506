// The drawing toolkit: colour arithmetic, the dark test, both gradient
// paths with their exact colours, and pen lines.
#include <afxwin.h>
#include <plathost.h>
#include <gtest/gtest.h>

#include "draw/DrawKit.h"
#include "support/gui_resources.h"
#include "support/pixels.h"

using zrtest::Canvas;

namespace {

// The result is compared as a whole COLORREF, so a top byte carried over from the input fails the
// case.
struct ShadeCase {
  bool lighten;
  int amount;
  COLORREF in, out;
};

TEST(DrawKitColors, LightenAndDarkenMoveEachChannelByAShareOf255) {
  // Amount 0 keeps the channels but still clears the top byte 0xAB; amount 255 reaches white or
  // black from any colour. Small channels round as well: darkening 1 by 100 gives 1 * 155 / 255 =
  // 0.61, which becomes 1.
  const ShadeCase cases[] = {
      {true, 0, 0xAB123456, 0x00123456},
      {false, 0, 0xAB123456, 0x00123456},
      {true, 255, RGB(1, 2, 3), 0xFFFFFF},
      {false, 255, RGB(250, 2, 3), 0},
      {true, 60, RGB(0, 0, 0), RGB(60, 60, 60)},
      {false, 100, RGB(255, 255, 255), RGB(155, 155, 155)},
      // Halves round up: 100 + 155 * 50 / 255 = 130.39; 200 * 155 / 255 = 121.57.
      {true, 50, RGB(100, 255, 0), RGB(130, 255, 50)},
      {false, 100, RGB(200, 0, 1), RGB(122, 0, 1)},
  };
  for (const ShadeCase &c : cases) {
    const COLORREF got = c.lighten ? theDrawKit.LightenColor(c.amount, c.in) : theDrawKit.DarkenColor(c.amount, c.in);
    EXPECT_EQ(got, c.out) << (c.lighten ? "lighten " : "darken ") << c.amount << " of " << std::hex << c.in;
  }
}

TEST(DrawKitColors, DarkMeansEveryChannelBelow100) {
  EXPECT_TRUE(IsDarkColor(RGB(99, 99, 99)));
  EXPECT_TRUE(IsDarkColor(0xFF000000));  // the top byte is not a channel
  // One channel at 100 is enough to make a colour not dark, so each channel is tried alone.
  EXPECT_FALSE(IsDarkColor(RGB(100, 0, 0)));
  EXPECT_FALSE(IsDarkColor(RGB(0, 100, 0)));
  EXPECT_FALSE(IsDarkColor(RGB(0, 0, 100)));
}

// The colour of each row (vertical) or column (horizontal) of a filled rectangle.
std::vector<COLORREF> Stripes(HDC dc, const RECT &r, bool horizontal) {
  std::vector<COLORREF> out;
  const int n = horizontal ? r.right - r.left : r.bottom - r.top;
  for (int i = 0; i < n; ++i) {
    // Two probes stand for a stripe: its first pixel and the one at the opposite edge. The right
    // and bottom of the rectangle are exclusive, hence the - 1 for the far probe.
    const int x = horizontal ? r.left + i : r.left, y = horizontal ? r.top : r.top + i;
    const COLORREF c = GetPixel(dc, x, y);
    // Every pixel across the gradient has the same colour.
    const int x2 = horizontal ? x : r.right - 1, y2 = horizontal ? r.bottom - 1 : y;
    EXPECT_EQ(GetPixel(dc, x2, y2), c) << "stripe " << i;
    out.push_back(c);
  }
  return out;
}

// The length runs along the gradient, and stripes holds one colour per pixel of it, so its size
// has to equal length.
struct BandCase {
  const char *name;
  int length;
  bool horizontal;
  COLORREF from, to;
  std::vector<COLORREF> stripes;
};

class BandedFillTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandedFillTest, FillsFourPixelBandsOverTheEndColour) {
  const BandCase &b = GetParam();
  // No case paints (1, 1, 1), so untouched pixels stand apart even from black bands.
  Canvas c(30, 30, RGB(1, 1, 1));
  // The rectangle starts away from the origin and differs in size across the gradient, 5 pixels
  // when horizontal and 6 when vertical, so swapped axes or an ignored offset show up.
  const RECT r = b.horizontal ? RECT{3, 2, 3 + b.length, 7} : RECT{3, 2, 9, 2 + b.length};
  // Counted before and after the fill: whatever GDI objects it creates must be gone when it
  // returns.
  const DWORD objects = zrtest::GdiObjectCount();
  FillGradientBands(CDC::FromHandle(c.dc()), &r, b.from, b.to, b.horizontal);
  EXPECT_EQ(zrtest::GdiObjectCount(), objects);
  EXPECT_EQ(Stripes(c.dc(), r, b.horizontal), b.stripes);
  // Nothing outside the rectangle changes.
  EXPECT_EQ(zrtest::InkBounds(c.dc(), RECT{0, 0, 30, 30}, RGB(1, 1, 1)).right, r.right);
  EXPECT_EQ(zrtest::InkBounds(c.dc(), RECT{0, 0, 30, 30}, RGB(1, 1, 1)).bottom, r.bottom);
}

// The middle band of a length of 10 starts at offset 4, and the colour runs over 10 - 4 = 6
// pixels: 200 * 4 / 6 = 133, 100 * 4 / 6 = 67 and 50 * 4 / 6 = 33, rounded.
const COLORREF kEnd = RGB(200, 100, 50), kMid = RGB(133, 67, 33);
// A length of 3 has no room for a band, so only the end colour shows; a length of 4 is one band in
// the start colour, and the end colour never appears.
INSTANTIATE_TEST_SUITE_P(
    DrawKit, BandedFillTest,
    ::testing::Values(BandCase{"ten_high", 10, false, 0, kEnd, {0, 0, 0, 0, kMid, kMid, kMid, kMid, kEnd, kEnd}},
                      BandCase{"ten_wide", 10, true, 0, kEnd, {0, 0, 0, 0, kMid, kMid, kMid, kMid, kEnd, kEnd}},
                      BandCase{"three_long", 3, false, 0, kEnd, {kEnd, kEnd, kEnd}},
                      BandCase{"four_long", 4, true, 0, kEnd, {0, 0, 0, 0}},
                      // D = 8 is a multiple of 4: the band at D is exactly the end colour. Red falls
                      // by MulDiv(-255, 4, 8) = -128: halves round away from zero.
                      BandCase{"twelve_long",
                               12,
                               false,
                               RGB(255, 0, 10),
                               RGB(0, 255, 0),
                               {RGB(255, 0, 10), RGB(255, 0, 10), RGB(255, 0, 10), RGB(255, 0, 10), RGB(127, 128, 5),
                                RGB(127, 128, 5), RGB(127, 128, 5), RGB(127, 128, 5), RGB(0, 255, 0), RGB(0, 255, 0),
                                RGB(0, 255, 0), RGB(0, 255, 0)}}),
    [](const ::testing::TestParamInfo<BandCase> &i) { return std::string(i.param.name); });

TEST(DrawKitGradient, TheSystemGradientRunsFromTheStartColourAcross) {
  Canvas c(40, 10);
  const RECT h{5, 1, 25, 4}, v{30, 0, 34, 10};
  theDrawKit.FillGradient(CDC::FromHandle(c.dc()), &h, RGB(0, 0, 0), RGB(200, 100, 50), TRUE);
  theDrawKit.FillGradient(CDC::FromHandle(c.dc()), &v, RGB(0, 0, 0), RGB(200, 100, 50), FALSE);
  const std::vector<COLORREF> across = Stripes(c.dc(), h, true), down = Stripes(c.dc(), v, false);
  // Column by column, not in bands: the first is the start colour, each next one is new.
  EXPECT_EQ(across.front(), RGB(0, 0, 0));
  // Red rises by 200 / 20 = 10 a column; blue rises by 2.5, and the fraction is cut off.
  EXPECT_EQ(across[1], RGB(10, 5, 2));
  // The end colour belongs to the excluded right edge, so column 19 stops one step short: 19 * 10
  // = 190. Downwards the step is 200 / 10 = 20, and row 9 has 180.
  EXPECT_EQ(across.back(), RGB(190, 95, 47));
  EXPECT_EQ(down.front(), RGB(0, 0, 0));
  EXPECT_EQ(down.back(), RGB(180, 90, 45));
  EXPECT_EQ(GetPixel(c.dc(), 25, 1), RGB(255, 255, 255));
}

TEST(DrawKitGradient, WithoutMsimg32TheKitFillsInBands) {
  ASSERT_TRUE(PlatSetLibraryMissing("msimg32.dll", TRUE));
  {
    // A new kit is needed, since the global one was made with the library present and keeps the
    // system gradient.
    CDrawKit kit;
    Canvas c(12, 12);
    const RECT r{0, 0, 10, 12};
    kit.FillGradient(CDC::FromHandle(c.dc()), &r, 0, kEnd, TRUE);
    // The same split as the ten_wide case: x = 3 ends the first band, x = 4 starts the middle one,
    // and x = 9 has the end colour.
    EXPECT_EQ(GetPixel(c.dc(), 3, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(c.dc(), 4, 5), kMid);
    EXPECT_EQ(GetPixel(c.dc(), 9, 11), kEnd);
  }
  // The checks above do not stop the test when they fail, so the library is restored for later
  // tests either way.
  ASSERT_TRUE(PlatSetLibraryMissing("msimg32.dll", FALSE));
  // A kit made with the library again takes the system gradient, and the
  // global kit kept its own all along.
  CDrawKit kit;
  Canvas c(12, 2);
  const RECT r{0, 0, 10, 2};
  kit.FillGradient(CDC::FromHandle(c.dc()), &r, 0, kEnd, TRUE);
  // Column 1 tells the two paths apart: the system gradient has already moved by 200 / 10 = 20,
  // while a band would still show the start colour.
  EXPECT_EQ(GetPixel(c.dc(), 1, 0), RGB(20, 10, 5));
}

TEST(DrawKitLine, PaintsUpToTheEndPointAndLeavesTheDcAsItWas) {
  Canvas c(8, 8);
  CDC *dc = CDC::FromHandle(c.dc());
  const HGDIOBJ pen = GetCurrentObject(c.dc(), OBJ_PEN);
  const DWORD objects = zrtest::GdiObjectCount();
  const COLORREF ink = RGB(0x33, 0x33, 0x33);
  // The end point is left out, as with LineTo: from 1 to 4 paints x = 1, 2 and 3.
  theDrawKit.DrawLine(dc, 1, 5, 4, 5, ink, PS_SOLID, 1);
  // A line of no length paints nothing but still moves the current position.
  theDrawKit.DrawLine(dc, 6, 6, 6, 6, ink, PS_SOLID, 1);
  EXPECT_EQ(zrtest::Picture(c.dc(), RECT{0, 4, 8, 7}, {{RGB(255, 255, 255), '.'}, {ink, '#'}}),
            "........\n.###....\n........\n");
  // The position is not put back; it stays at the end of the last line.
  EXPECT_EQ(dc->GetCurrentPosition().x, 6);
  // The old pen must be selected again before the new one is deleted, as a pen still selected into
  // a DC cannot be freed.
  EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_PEN), pen);
  EXPECT_EQ(zrtest::GdiObjectCount(), objects);
}

}  // namespace
