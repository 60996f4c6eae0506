#include <gtest/gtest.h>

#include "rect_expect.h"

#include "view/OrderListLayout.h"

namespace {

TEST(ViewOrderListLayout, RowsOfAList250High) {
  RECT rcDraw = OrderListDrawRect(Rc(400, 0, 1215, 250));
  EXPECT_TRUE(SameRect(Rc(400, 0, 1200, 250), rcDraw));
  int nPageRows = OrderPageRows(rcDraw);
  ASSERT_EQ(11, nPageRows);
  for (int r = 0; r < nPageRows; ++r) {
    RECT rc = OrderRowRect(rcDraw, nPageRows, r);
    EXPECT_EQ(20 + 20 * r, rc.top) << r;
    EXPECT_EQ(r == 10 ? 250 : 40 + 20 * r, rc.bottom) << r;
    EXPECT_EQ(400, rc.left);
    EXPECT_EQ(1200, rc.right);
  }
  EXPECT_TRUE(SameRect(Rc(400, 220, 500, 250), OrderCellRect(rcDraw, nPageRows, 10, 0)));
  EXPECT_TRUE(SameRect(Rc(401, 40, 1100, 60), OrderHighlightRect(rcDraw, nPageRows, 1)));
}

TEST(ViewOrderListLayout, ColumnsAndButtonsOfAList815Wide) {
  RECT rcDraw = OrderListDrawRect(Rc(0, 0, 815, 100));
  ASSERT_EQ(100, OrderColumnWidth(rcDraw));
  for (int c = 0; c < ORDER_COLUMNS; ++c) {
    RECT rc = OrderColumnRect(rcDraw, c);
    EXPECT_EQ(100 * c, rc.left);
    EXPECT_EQ(100 * c + 100, rc.right);
  }
  EXPECT_TRUE(SameRect(Rc(300, 2, 400, 20), OrderTitleRect(rcDraw, 3)));
  EXPECT_TRUE(SameRect(Rc(700, 0, 800, 100), OrderButtonColumnRect(rcDraw)));
  RECT rcCell = OrderCellRect(rcDraw, OrderPageRows(rcDraw), 0, ORDER_BUTTON_COLUMN);
  EXPECT_TRUE(SameRect(Rc(700, 20, 800, 40), rcCell));
  EXPECT_EQ(750, ButtonColumnMid(rcCell.left, rcCell.right));
  EXPECT_TRUE(SameRect(Rc(720, 22, 746, 38), CloseButtonTextRect(rcCell)));
  EXPECT_TRUE(SameRect(Rc(754, 22, 780, 38), CancelButtonTextRect(rcCell)));

  // A width not divisible by 8 stretches the last column to the edge.
  RECT rcOdd = Rc(10, 0, 817, 100);
  EXPECT_EQ(100, OrderColumnWidth(rcOdd));
  EXPECT_TRUE(SameRect(Rc(710, 0, 817, 100), OrderButtonColumnRect(rcOdd)));
}

TEST(ViewOrderListLayout, ListsTooLowForARow) {
  for (LONG nHeight : {0, 20, 39}) EXPECT_LE(OrderPageRows(Rc(0, 0, 300, nHeight)), 0) << nHeight;
  EXPECT_EQ(1, OrderPageRows(Rc(0, 0, 300, 40)));
  // A list narrower than the scroll bar strip has negative columns, not a crash.
  EXPECT_LT(OrderColumnWidth(OrderListDrawRect(Rc(0, 0, 0, 100))), 1);
}

TEST(ViewOrderListLayout, RowToOrderRule) {
  struct Case {
    int nFirstRow, nOrderCount, nPageRows, nFirstShown;
  };
  const Case cases[] = {
      {20, 30, 10, 20},  // within the last page
      {20, 25, 10, 0},   // the count dropped: the first orders again
      {15, 25, 10, 15},  // exactly the last page
      {0, 0, 10, 0},
      {-3, 30, 10, 0},  // never before the first order
      {5, 30, 0, 5},    // no visible row
      {5, 3, -2, 5},
      {0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF - 1, 0x7FFFFFFF},
      {0x7FFFFFFF, -0x7FFFFFFF - 1, 0x7FFFFFFF, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.nFirstShown, FirstShownOrder(c.nFirstRow, c.nOrderCount, c.nPageRows))
        << c.nFirstRow << " " << c.nOrderCount << " " << c.nPageRows;

  EXPECT_EQ(29, OrderAtRow(9, 20, 30));
  EXPECT_EQ(-1, OrderAtRow(10, 20, 30));
  EXPECT_EQ(-1, OrderAtRow(0, 0, 0));
  EXPECT_EQ(-1, OrderAtRow(-1, 5, 30));
  EXPECT_EQ(-1, OrderAtRow(1, 0x7FFFFFFF, 0x7FFFFFFF));

  // The highlight follows the order, not the row.
  EXPECT_EQ(2, RowOfOrder(5, 3, 10));
  EXPECT_EQ(-1, RowOfOrder(2, 3, 10));
  EXPECT_EQ(-1, RowOfOrder(13, 3, 10));
  EXPECT_EQ(-1, RowOfOrder(-1, 0, 10));
  EXPECT_EQ(-1, RowOfOrder(0, 0, 0));
}

TEST(ViewOrderListLayout, ScrollingMovesTheFirstRowWithinTheOrders) {
  struct Case {
    int nFirstRow, nScrollPos, nNewPos, nOrderCount, nExpected;
  };
  const Case cases[] = {
      {0, 0, 7, 30, 7},
      {7, 7, 7, 30, 7},
      {7, 7, 3, 30, 3},
      {25, 0, 40, 30, 29},  // never beyond the last order
      {11, 20, 1, 12, 0},   // a count that dropped: never before the first
      {0, 5, 0, 0, 0},
      {0x7FFFFFFF, -0x7FFFFFFF - 1, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFE},
      {-0x7FFFFFFF - 1, 0x7FFFFFFF, -0x7FFFFFFF - 1, 100, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.nExpected, ScrolledFirstRow(c.nFirstRow, c.nScrollPos, c.nNewPos, c.nOrderCount))
        << c.nFirstRow << " " << c.nScrollPos << " " << c.nNewPos << " " << c.nOrderCount;

  EXPECT_EQ(20, OrderScrollMax(30, 10));
  EXPECT_EQ(-5, OrderScrollMax(5, 10));
  EXPECT_EQ(0x7FFFFFFF, OrderScrollMax(0x7FFFFFFF, -5));
}

TEST(ViewOrderListLayout, ButtonHitRectangles) {
  // The row of a list 815 wide: button column 700 to 800, mid 750.
  RECT rcRow = Rc(0, 20, 800, 40);
  struct Case {
    LONG x, y;
    OrderButton eButton;
  };
  const Case cases[] = {
      {719, 30, ButtonNone}, {720, 30, ButtonClose}, {745, 30, ButtonClose},  {746, 30, ButtonNone},
      {750, 30, ButtonNone}, {753, 30, ButtonNone},  {754, 30, ButtonCancel}, {779, 30, ButtonCancel},
      {780, 30, ButtonNone}, {720, 20, ButtonClose}, {720, 39, ButtonClose},  {720, 40, ButtonNone},
      {720, 19, ButtonNone}, {100, 30, ButtonNone},
  };
  for (const Case &c : cases) EXPECT_EQ(c.eButton, HitOrderButton(rcRow, 100, POINT{c.x, c.y})) << c.x << "," << c.y;
  // The mid of a button column at the far end of the coordinate range.
  EXPECT_EQ(0x7FFFFFFE, ButtonColumnMid(0x7FFFFFFE, 0x7FFFFFFF));
  EXPECT_EQ(ButtonNone, HitOrderButton(Rc(0, 0, 0x7FFFFFFF, 20), 0x7FFFFFFF, POINT{5, 5}));
}

}  // namespace
