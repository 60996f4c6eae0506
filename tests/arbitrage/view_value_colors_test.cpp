/*
 * Checks how the view picks a colour for a signed value or a header price, an arrow for a change,
 * and whether a value is shown at all. The tests pass plain numbers to free functions, so they
 * need no window, and they dwell on the limits and on NaN and infinity.
 */
#include <gtest/gtest.h>

#include <math.h>

#include "view/ValueColors.h"

namespace {

const COLORREF kUp = RGB(255, 0, 0);
const COLORREF kDown = RGB(0, 255, 0);
const COLORREF kFlat = RGB(200, 200, 200);

TEST(ViewValueColors, SignColourRule) {
  struct Case {
    double dValue;
    COLORREF clr;
  };
  // The flat band includes its ends: 0.005 and -0.005 stay flat, 0.006 and -0.006 take a colour.
  // NaN compares false with both limits, so it must come out flat.
  const Case cases[] = {
      {0.006, kUp},  {0.005, kFlat}, {0.004, kFlat},  {0.0, kFlat},       {-0.005, kFlat}, {-0.006, kDown},
      {-1.5, kDown}, {250.7, kUp},   {INFINITY, kUp}, {-INFINITY, kDown}, {NAN, kFlat},
  };
  for (const Case &c : cases) EXPECT_EQ(c.clr, SignColor(c.dValue, kUp, kDown, kFlat)) << c.dValue;
}

TEST(ViewValueColors, HeaderPriceAgainstItsReference) {
  EXPECT_EQ(kFlat, HeaderPriceColor(0.03, 0.0, kUp, kDown, kFlat));
  // The price is 100.03 above its reference, yet flat: a price this low gets no rise colour, and
  // 0.05 still counts as low.
  EXPECT_EQ(kFlat, HeaderPriceColor(0.03, -100.0, kUp, kDown, kFlat));
  EXPECT_EQ(kFlat, HeaderPriceColor(0.05, -100.0, kUp, kDown, kFlat));
  EXPECT_EQ(kUp, HeaderPriceColor(350, 349, kUp, kDown, kFlat));
  EXPECT_EQ(kFlat, HeaderPriceColor(350, 350.004, kUp, kDown, kFlat));
  EXPECT_EQ(kDown, HeaderPriceColor(350, 351, kUp, kDown, kFlat));
  // Infinity minus infinity is NaN, which is neither a rise nor a fall.
  EXPECT_EQ(kFlat, HeaderPriceColor(INFINITY, INFINITY, kUp, kDown, kFlat));
  EXPECT_EQ(kFlat, HeaderPriceColor(NAN, 0, kUp, kDown, kFlat));
}

TEST(ViewValueColors, ChangeArrowByMoveThenByStoredMark) {
  struct Case {
    double dValue, dPrev;
    int nMark;
    ChangeArrow eArrow;
  };
  // A move beyond 0.005 overrides the mark: 9.990 - 10.007 = -0.017 gives a fall despite mark 1.
  // Smaller or NaN moves fall back to the mark, where 1 is up, 2 is down and 0, 3 or -1 give no
  // arrow.
  const Case cases[] = {
      {10.010, 10.004, 0, ArrowUp}, {9.990, 10.007, 1, ArrowDown},      {0.005, 0.0, 2, ArrowDown},
      {0.005, 0.0, 1, ArrowUp},  // a move of exactly 0.005
      {0.0, 0.005, 0, ArrowNone},   {3.0, 3.0, 3, ArrowNone},           {3.0, 3.0, -1, ArrowNone},
      {NAN, 1.0, 1, ArrowUp},       {INFINITY, INFINITY, 0, ArrowNone},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.eArrow, ChooseChangeArrow(c.dValue, c.dPrev, c.nMark)) << c.dValue << " " << c.dPrev << " " << c.nMark;
}

TEST(ViewValueColors, OnlyValuesAboveATenThousandthAreShown) {
  // The bound itself is excluded.
  EXPECT_FALSE(IsShownValue(0.0001));
  EXPECT_TRUE(IsShownValue(0.00011));
  EXPECT_FALSE(IsShownValue(0.0));
  EXPECT_FALSE(IsShownValue(-3.0));
  EXPECT_FALSE(IsShownValue(NAN));
  EXPECT_TRUE(IsShownValue(INFINITY));
}

}  // namespace
