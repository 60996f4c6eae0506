// The order list as the view paints it. The client area is 1150 x 250: the
// list is drawn from x = 335 to 1135 (the scroll bar strip beyond), eight
// columns of 100 pixels, 11 rows of 20 below the header band, the last one
// 30 high; the button column runs from 1035 to 1135 with its mid at 1085.
#include "view_fixture.h"

#include "data/ArbStatus.h"
#include "draw/DrawKit.h"
#include "view/OrderListLayout.h"
#include "view/ViewTexts.h"

namespace {

class ViewOrderList : public ViewWindow {
 protected:
  void SetUp() override { CreateView(1150, 250); }

  RECT Cell(int nRow, int nCol) {
    const RECT rcDraw = OrderListDrawRect(m_pView->m_rcList);
    return OrderCellRect(rcDraw, m_pView->m_nPageRows, nRow, nCol);
  }
  static RECT TextRect(const RECT &rc) { return RECT{rc.left, rc.top + 2, rc.right, rc.bottom - 2}; }
};

TEST_F(ViewOrderList, RowsColumnsAndHeaderBand) {
  LoadOrders(3);
  Paint();
  EXPECT_EQ(11, m_pView->m_nPageRows);
  ASSERT_EQ(11, m_pView->m_arrOrderRects.GetSize());
  for (int r = 0; r < 11; ++r) {
    const RECT &rc = m_pView->m_arrOrderRects[r];
    EXPECT_EQ(335, rc.left);
    EXPECT_EQ(1135, rc.right);
    EXPECT_EQ(20 + 20 * r, rc.top);
    EXPECT_EQ(r == 10 ? 250 : 40 + 20 * r, rc.bottom);
  }
  for (int x = 435; x <= 1035; x += 100) EXPECT_EQ(kGrid, Pixel(x, 45)) << x;
  EXPECT_EQ(kBack, Pixel(1085, 45));
  for (int y = 20; y <= 220; y += 20) EXPECT_EQ(kGrid, Pixel(340, y)) << y;
  EXPECT_EQ(kBack, Pixel(340, 240));  // the last row is 30 high
  EXPECT_EQ(kGrid, Pixel(335, 100));  // the outline
  EXPECT_EQ(kGrid, Pixel(1135, 100));
  EXPECT_EQ(Shade(), Pixel(336, 1));  // the header band
  for (int c = 0; c < 7; ++c)
    EXPECT_TRUE(ShowsText(RECT{335 + 100 * c, 2, 435 + 100 * c, 20}, ORDER_COLUMN_TITLES[c], TRUE, DT_CENTER, kText,
                          Shade(), 1))
        << c;
}

TEST_F(ViewOrderList, EveryStateItsTextFiguresAndButtons) {
  // Numbers 6 to 1 in states 6 to 1: row r shows state 6 - r.
  std::vector<answer_bytes::Order> orders;
  for (int k = 1; k <= 6; ++k)
    orders.push_back({k, (uint8_t)k, "L" + std::to_string(k), "S" + std::to_string(k), 0, -1.5, 0.004, 0.006});
  m_host.SetOrders(orders);
  m_pView->LoadOrders();
  Paint();
  const COLORREF clrDimmed = theDrawKit.DarkenColor(80, kText);
  for (int r = 0; r < 6; ++r) {
    const int nStatus = 6 - r;
    const BOOL bDimmed = nStatus == 4 || nStatus == 6;
    const BOOL bLive = nStatus <= 2;
    const std::string strNumber = std::to_string(nStatus);
    EXPECT_TRUE(ShowsText(TextRect(Cell(r, 0)), strNumber.c_str(), TRUE, DT_CENTER, kText, kBack, 1)) << r;
    EXPECT_TRUE(ShowsText(TextRect(Cell(r, 1)), GetArbStatusText((ArbStatus)nStatus), TRUE, DT_CENTER,
                          bDimmed ? clrDimmed : kText, kBack, 1))
        << r;
    EXPECT_TRUE(ShowsText(TextRect(Cell(r, 2)), ("L" + strNumber).c_str(), TRUE, DT_CENTER, kUp, kBack, 1)) << r;
    EXPECT_TRUE(ShowsText(TextRect(Cell(r, 3)), ("S" + strNumber).c_str(), TRUE, DT_CENTER, kDown, kBack, 1)) << r;
    EXPECT_TRUE(ShowsText(TextRect(Cell(r, 4)), "-1.50", TRUE, DT_CENTER, kDown, kBack, 1)) << r;
    if (bLive) {
      EXPECT_TRUE(ShowsText(TextRect(Cell(r, 5)), "0.00", TRUE, DT_CENTER, kText, kBack, 1)) << r;
      EXPECT_TRUE(ShowsText(TextRect(Cell(r, 6)), "0.01", TRUE, DT_CENTER, kUp, kBack, 1)) << r;
    } else {
      for (int c : {5, 6}) {
        const RECT rc = TextRect(Cell(r, c));
        EXPECT_EQ(0, CountColour(RECT{rc.left + 1, rc.top, rc.right, rc.bottom}, kText) + CountColour(rc, kUp))
            << r << "," << c;
      }
    }
    const RECT rcButtons = Cell(r, 7);
    EXPECT_TRUE(ShowsText(CloseButtonTextRect(rcButtons), TEXT_CLOSE_BUTTON, TRUE, DT_LEFT,
                          nStatus == 2 ? kText : Shade(), kBack))
        << r;
    EXPECT_TRUE(ShowsText(CancelButtonTextRect(rcButtons), TEXT_CANCEL_BUTTON, TRUE, DT_RIGHT,
                          nStatus == 1 || nStatus == 3 ? kText : Shade(), kBack))
        << r;
  }
}

TEST_F(ViewOrderList, HighlightFollowsTheOrderOverSevenColumns) {
  LoadOrders(30);
  m_pView->m_nFirstRow = 3;
  m_pView->m_nSelRow = 5;
  Paint();
  // Visible row 2 spans y = 60 to 80.
  EXPECT_EQ(kGrid, Pixel(335, 70));
  EXPECT_EQ(kSelect, Pixel(336, 70));
  EXPECT_EQ(kSelect, Pixel(1034, 70));
  EXPECT_EQ(kGrid, Pixel(1035, 70));  // separators stay visible
  EXPECT_EQ(kBack, Pixel(1040, 70));  // not the button column
  EXPECT_EQ(kGrid, Pixel(700, 80));   // nor the row lines
  EXPECT_EQ(kBack, Pixel(700, 50));

  // Scrolled so that the order is out of view: no highlight at all.
  m_pView->m_nFirstRow = 6;
  Paint();
  EXPECT_EQ(0, CountColour(RECT{335, 0, 1135, 250}, kSelect));

  // The count drops below the stored first row: the first orders again,
  // and the highlight on the row of order 5.
  LoadOrders(14);
  Paint();
  EXPECT_EQ(kSelect, Pixel(336, 130));
  EXPECT_TRUE(ShowsText(TextRect(Cell(0, 0)), "14", TRUE, DT_CENTER, kText, kBack, 1));

  // Fewer orders than the selected index: no order is highlighted.
  LoadOrders(4);
  Paint();
  EXPECT_EQ(0, CountColour(RECT{335, 0, 1135, 250}, kSelect));
}

TEST_F(ViewOrderList, TooLowForARowAndEmptyLists) {
  Paint();
  EXPECT_EQ(11, m_pView->m_arrOrderRects.GetSize());
  EXPECT_EQ(0, CountColour(RECT{336, 21, 1135, 250}, kText));  // an empty grid
  ::MoveWindow(m_pView->m_hWnd, 0, 0, 1150, 39, TRUE);
  LoadOrders(5);
  Paint();
  EXPECT_LE(m_pView->m_nPageRows, 0);
  EXPECT_EQ(0, m_pView->m_arrOrderRects.GetSize());
}

}  // namespace
