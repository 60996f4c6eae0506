#include <gtest/gtest.h>

#include "rect_expect.h"

#include "view/MatrixLayout.h"

namespace {

TEST(ViewMatrixLayout, SplitOfAClient300High) {
  RECT rcClient = Rc(0, 0, 900, 300);
  EXPECT_EQ(485, MatrixFullWidth(rcClient));
  EXPECT_TRUE(SameRect(Rc(0, 0, 485, 300), MatrixAreaRect(rcClient, TRUE)));
  EXPECT_TRUE(SameRect(Rc(0, 0, 400, 300), MatrixAreaRect(rcClient, FALSE)));
  EXPECT_TRUE(SameRect(Rc(400, 0, 900, 300), OrderListAreaRect(rcClient)));

  RECT rcSix = MatrixAreaRect(rcClient, TRUE);
  EXPECT_TRUE(SameRect(Rc(0, 0, 80, 50), MatrixCellRect(rcSix, 6, 0)));
  EXPECT_TRUE(SameRect(Rc(400, 0, 485, 50), MatrixCellRect(rcSix, 6, 5)));
  EXPECT_TRUE(SameRect(Rc(400, 250, 485, 300), MatrixCellRect(rcSix, 6, 35)));
  RECT rcFive = MatrixAreaRect(rcClient, FALSE);
  EXPECT_TRUE(SameRect(Rc(80, 60, 160, 120), MatrixCellRect(rcFive, 5, 6)));
  EXPECT_TRUE(SameRect(Rc(320, 240, 400, 300), MatrixCellRect(rcFive, 5, 24)));
}

TEST(ViewMatrixLayout, SplitFollowsTheClientOriginAndDegenerateHeights) {
  // An offset client keeps its left edge as the origin of both areas.
  RECT rcOffset = Rc(10, 5, 700, 305);
  EXPECT_TRUE(SameRect(Rc(10, 5, 410, 305), MatrixAreaRect(rcOffset, FALSE)));
  EXPECT_TRUE(SameRect(Rc(410, 5, 700, 305), OrderListAreaRect(rcOffset)));

  EXPECT_EQ(0, MatrixFullWidth(Rc(0, 0, 500, 0)));
  EXPECT_EQ(1, MatrixFullWidth(Rc(0, 0, 500, 1)));
  EXPECT_EQ(0, MatrixFullWidth(Rc(0, 10, 500, 0)));
  // The largest heights saturate instead of overflowing the width.
  RECT rcHuge = Rc(0, 0, 0x7FFFFFFF, 0x7FFFFFFF);
  EXPECT_EQ(0x7FFFFFFF, MatrixFullWidth(rcHuge));
  EXPECT_EQ(0x7FFFFFFF, MatrixAreaRect(Rc(100, 0, 0, 0x7FFFFFFF), TRUE).right);
  EXPECT_EQ(1789569705, OrderListAreaRect(rcHuge).left);
}

TEST(ViewMatrixLayout, EveryPointOfTheMatrixLiesInExactlyOneCell) {
  const RECT areas[] = {Rc(0, 0, 485, 300), Rc(0, 0, 400, 300), Rc(3, 7, 101, 59), Rc(0, 0, 7, 4)};
  for (const RECT &rcMatrix : areas) {
    for (int nDim : {5, 6}) {
      for (int y = rcMatrix.top; y < rcMatrix.bottom; ++y) {
        for (int x = rcMatrix.left; x < rcMatrix.right; ++x) {
          int nHits = 0;
          for (int a = 0; a < nDim * nDim; ++a) {
            RECT rc = MatrixCellRect(rcMatrix, nDim, a);
            if (x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom) ++nHits;
          }
          ASSERT_EQ(1, nHits) << "dim " << nDim << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(ViewMatrixLayout, NoGridOrACellOutsideItHasAnEmptyRectangle) {
  RECT rcMatrix = Rc(0, 0, 400, 300);
  for (int nDim : {0, -1}) EXPECT_TRUE(SameRect(Rc(0, 0, 0, 0), MatrixCellRect(rcMatrix, nDim, 0)));
  EXPECT_TRUE(SameRect(Rc(0, 0, 0, 0), MatrixCellRect(rcMatrix, 5, 25)));
  EXPECT_TRUE(SameRect(Rc(0, 0, 0, 0), MatrixCellRect(rcMatrix, 5, -1)));
}

TEST(ViewMatrixLayout, CellClassesOfBothGrids) {
  struct Case {
    int nCell, nDim;
    BOOL bSixWide;
    MatrixCellClass eClass;
  };
  const Case cases[] = {
      {0, 5, FALSE, CellCorner},    {1, 5, FALSE, CellColumnHeader}, {4, 5, FALSE, CellColumnHeader},
      {5, 5, FALSE, CellRowHeader}, {20, 5, FALSE, CellRowHeader},   {6, 5, FALSE, CellDiagonal},
      {24, 5, FALSE, CellDiagonal}, {7, 5, FALSE, CellData},         {9, 5, FALSE, CellData},
      {23, 5, FALSE, CellData},     {25, 5, FALSE, CellOutside},     {-1, 5, FALSE, CellOutside},
      {0, 0, FALSE, CellOutside},   {0, 6, TRUE, CellCorner},        {5, 6, TRUE, CellHidden},
      {11, 6, TRUE, CellHidden},    {35, 6, TRUE, CellHidden},       {4, 6, TRUE, CellColumnHeader},
      {30, 6, TRUE, CellRowHeader}, {7, 6, TRUE, CellDiagonal},      {28, 6, TRUE, CellDiagonal},
      {8, 6, TRUE, CellData},       {34, 6, TRUE, CellData},         {36, 6, TRUE, CellOutside},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.eClass, ClassifyMatrixCell(c.nCell, c.nDim, c.bSixWide)) << "cell " << c.nCell << " dim " << c.nDim;
}

TEST(ViewMatrixLayout, EligibleDataCellsExcludeHiddenAndMarkedCells) {
  int nMarks[MATRIX_MAX_CELLS] = {};
  nMarks[8] = 1;
  nMarks[9] = 2;  // only 1 marks a cell unavailable
  // Spread cells (the selection test) include the hidden column.
  EXPECT_TRUE(IsSpreadCell(11, 6));
  EXPECT_FALSE(IsEligibleDataCell(11, 6, TRUE, nMarks));
  EXPECT_FALSE(IsEligibleDataCell(8, 6, TRUE, nMarks));
  EXPECT_TRUE(IsEligibleDataCell(9, 6, TRUE, nMarks));
  EXPECT_TRUE(IsEligibleDataCell(10, 6, TRUE, nMarks));
  for (int nCell : {0, 3, 6, 7, 12, 14, 36, -6}) EXPECT_FALSE(IsEligibleDataCell(nCell, 6, TRUE, nMarks)) << nCell;
  // Five-column mode has no hidden column.
  EXPECT_TRUE(IsEligibleDataCell(9, 5, FALSE, nMarks));
  EXPECT_FALSE(IsEligibleDataCell(7, 0, FALSE, nMarks));
}

TEST(ViewMatrixLayout, TextRectanglesInsideACell) {
  // Even and odd heights: halves and quarters truncate.
  RECT rcEven = Rc(80, 50, 160, 100);
  EXPECT_TRUE(SameRect(Rc(80, 50, 160, 75), CellTopHalf(rcEven)));
  EXPECT_TRUE(SameRect(Rc(80, 75, 160, 100), CellBottomHalf(rcEven)));
  EXPECT_TRUE(SameRect(Rc(80, 62, 160, 88), CellMiddle(rcEven)));
  RECT rcOdd = Rc(0, 0, 85, 51);
  EXPECT_TRUE(SameRect(Rc(0, 0, 85, 26), CellTopHalf(rcOdd)));
  EXPECT_TRUE(SameRect(Rc(0, 25, 85, 51), CellBottomHalf(rcOdd)));
  EXPECT_TRUE(SameRect(Rc(0, 12, 85, 39), CellMiddle(rcOdd)));

  EXPECT_TRUE(SameRect(Rc(80, 53, 158, 75), CornerShortLabelRect(rcEven)));
  EXPECT_TRUE(SameRect(Rc(90, 79, 160, 100), CornerLongLabelRect(rcEven)));
  EXPECT_TRUE(SameRect(Rc(80, 52, 160, 73), HeaderCodeRect(rcEven)));
  // Middle 80 wide: the text ends 80 / 5 + 2 = 18 pixels before the right
  // edge and the arrow starts at 4 * 80 / 5 + 2 = 66 from the left.
  EXPECT_TRUE(SameRect(Rc(80, 62, 142, 88), SpreadTextRect(rcEven)));
  POINT pt = ChangeArrowOrigin(rcEven);
  EXPECT_EQ(146, pt.x);
  EXPECT_EQ(64, pt.y);
}

TEST(ViewMatrixLayout, TextsOfALowCellKeepTheirFiguresWholeInsideTheGridLines) {
  // A cell 50 high keeps every Part rectangle for lines up to 21 pixels.
  const RECT rcTall = Rc(80, 50, 160, 100);
  const CellTextLines fit = {21, 17, 3};
  EXPECT_TRUE(SameRect(HeaderCodeRect(rcTall), HeaderCodeRectForFont(rcTall, fit)));
  EXPECT_TRUE(SameRect(CellBottomHalf(rcTall), HeaderPriceRectForFont(rcTall, fit)));
  EXPECT_TRUE(SameRect(SpreadTextRect(rcTall), SpreadTextRectForFont(rcTall, fit)));
  // A line of 22: only the code moves: its characters, 3 rows below the
  // line's top, start at 51, just below the grid line at 50.
  const CellTextLines tall = {22, 17, 3};
  EXPECT_TRUE(SameRect(Rc(80, 48, 160, 75), HeaderCodeRectForFont(rcTall, tall)));
  EXPECT_TRUE(SameRect(CellBottomHalf(rcTall), HeaderPriceRectForFont(rcTall, tall)));

  // A cell 21 high (a slot 128 high), lines of 16 with an ascent of 14.
  const RECT rcLow = Rc(0, 0, 41, 21);
  const CellTextLines low = {16, 14, 1};
  // The price's digits end on row 20; the code above it, from row 1.
  EXPECT_TRUE(SameRect(Rc(0, 7, 41, 21), HeaderPriceRectForFont(rcLow, low)));
  EXPECT_TRUE(SameRect(Rc(0, 0, 41, 7), HeaderCodeRectForFont(rcLow, low)));
  // The spread: 20 rows inside the grid lines, its 14 centred.
  EXPECT_TRUE(SameRect(Rc(0, 4, 31, 21), SpreadTextRectForFont(rcLow, low)));
  // Lines taller than the whole cell start below its top grid line.
  const CellTextLines huge = {40, 30, -2};
  EXPECT_TRUE(SameRect(Rc(0, 1, 41, 21), HeaderPriceRectForFont(rcLow, huge)));
  EXPECT_TRUE(SameRect(Rc(0, 1, 41, 1), HeaderCodeRectForFont(rcLow, huge)));
  EXPECT_TRUE(SameRect(Rc(0, 1, 31, 21), SpreadTextRectForFont(rcLow, huge)));
}

}  // namespace
