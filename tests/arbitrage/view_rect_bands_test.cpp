#include <gtest/gtest.h>

#include "view/RectBands.h"
#include "view/ViewGeometry.h"

namespace {

// Every pixel of a small board: covered by exactly one band when it lies in
// rc and outside the cut, by none otherwise.
TEST(ViewRectBands, BandsTileTheRectangleOutsideTheCut) {
  const RECT rc = {2, 3, 12, 10};
  const struct {
    RECT rcCut;
    int nBands;
  } cases[] = {
      {{4, 5, 8, 7}, 4},     // inside: a band on every side
      {{0, 0, 20, 20}, 0},   // covers all
      {{2, 3, 12, 10}, 0},   // the same rectangle
      {{0, 0, 7, 20}, 1},    // the left part, full height
      {{7, 0, 20, 6}, 2},    // the top right corner
      {{12, 3, 15, 10}, 1},  // touching on the right: no overlap
      {{5, 5, 5, 8}, 1},     // empty
      {{8, 6, 4, 4}, 1},     // inverted
  };
  for (const auto &c : cases) {
    RECT arcBands[4];
    const int nBands = RectMinusRect(rc, c.rcCut, arcBands);
    EXPECT_EQ(c.nBands, nBands) << c.rcCut.left << "," << c.rcCut.top;
    for (LONG y = 0; y < 16; ++y) {
      for (LONG x = 0; x < 16; ++x) {
        const POINT pt = {x, y};
        int nCovering = 0;
        for (int i = 0; i < nBands; ++i) nCovering += PointInRect(arcBands[i], pt) ? 1 : 0;
        const bool bBare = PointInRect(rc, pt) &&
                           !(c.rcCut.left < c.rcCut.right && c.rcCut.top < c.rcCut.bottom && PointInRect(c.rcCut, pt));
        ASSERT_EQ(bBare ? 1 : 0, nCovering) << "cut " << c.rcCut.left << "," << c.rcCut.top << " at " << x << "," << y;
      }
    }
  }
}

TEST(ViewRectBands, EmptyRectangleHasNoBands) {
  RECT arcBands[4];
  EXPECT_EQ(0, RectMinusRect(RECT{5, 5, 5, 9}, RECT{0, 0, 1, 1}, arcBands));
  EXPECT_EQ(0, RectMinusRect(RECT{5, 9, 8, 2}, RECT{0, 0, 1, 1}, arcBands));
}

}  // namespace
