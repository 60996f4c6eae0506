// The matrix as the view paints it, probed on the view's own surface. The
// client area is 1150 x 300: the list starts at x = 400, the matrix ends at
// 400 (five columns, cells 80 x 60) or 485 (six, cells 80 x 50).
#include "view_fixture.h"

#include "view/MatrixLayout.h"
#include "view/ViewTexts.h"

namespace {

using ViewMatrixPaint = ViewWindow;

RECT Inside(const RECT &rc) { return RECT{rc.left + 1, rc.top + 1, rc.right, rc.bottom}; }

// The longest run of '#' no wider than nWidth in the matrix font, at least one.
std::string MarksThatFit(int nWidth) {
  zrtest::Canvas canvas(1, 1);
  HFONT hFont = CreateSchemeFont(GetDisplayScheme().MatrixFont());
  HGDIOBJ hOld = ::SelectObject(canvas.dc(), hFont);
  std::string strMarks = "#";
  SIZE size = {0, 0};
  while (::GetTextExtentPoint32(canvas.dc(), (strMarks + "#").c_str(), (int)strMarks.size() + 1, &size) &&
         size.cx <= nWidth)
    strMarks += "#";
  ::SelectObject(canvas.dc(), hOld);
  ::DeleteObject(hFont);
  return strMarks;
}

TEST_F(ViewMatrixPaint, SplitAt300PixelsHighInBothModes) {
  LoadContracts({350, 352, 348, 351});
  Paint();
  EXPECT_EQ(400, m_pView->m_rcMatrix.right);
  EXPECT_EQ(400, m_pView->m_rcList.left);
  EXPECT_EQ(kGrid, Pixel(80, 5));     // column line
  EXPECT_EQ(kGrid, Pixel(2, 60));     // row line
  EXPECT_EQ(Shade(), Pixel(82, 5));   // a column header
  EXPECT_EQ(kGrid, Pixel(400, 100));  // the list's outline
  EXPECT_EQ(Shade(), Pixel(450, 1));  // the list's header band
  EXPECT_EQ(kBack, Pixel(450, 50));

  LoadContracts({350, 352, 348, 351, 349});
  Paint();
  EXPECT_EQ(485, m_pView->m_rcMatrix.right);
  EXPECT_EQ(400, m_pView->m_rcList.left);
  EXPECT_EQ(kGrid, Pixel(2, 50));
  EXPECT_EQ(Shade(), Pixel(2, 55));  // a row header
  // The sixth column lies under the list, which covers its grid too.
  EXPECT_EQ(kBack, Pixel(450, 50));
  EXPECT_EQ(kBack, Pixel(484, 110));
  EXPECT_EQ(kGrid, Pixel(400, 100));
}

TEST_F(ViewMatrixPaint, SpreadFormatsAndColours) {
  LoadContracts({350, 352, 348, 351});
  struct Case {
    int nCell;
    double dValue;
    const char *pszText;
    COLORREF clr;
  };
  const Case cases[] = {
      {7, 99.99, "99.99", kUp},   {8, 100.0, "100", kUp},    {9, 250.7, "251", kUp},
      {13, 0.003, "0.00", kFlat}, {14, 1e308, nullptr, kUp},
  };
  for (const Case &c : cases) m_pView->m_arrCells[c.nCell].dValue = c.dValue;
  m_pView->m_arrCells[16].dValue = 0.0001;
  Paint();
  for (const Case &c : cases) {
    const RECT rcText = SpreadTextRect(m_pView->m_arrCellRects[c.nCell]);
    // 309 digits do not fit: as many marks as fit the text's place instead.
    const std::string strText = c.pszText ? c.pszText : MarksThatFit(rcText.right - rcText.left);
    EXPECT_TRUE(ShowsText(rcText, strText.c_str(), FALSE, DT_RIGHT, c.clr, kBack, 1)) << c.nCell;
  }
  const RECT rcBlank = Inside(m_pView->m_arrCellRects[16]);
  EXPECT_EQ((rcBlank.right - rcBlank.left) * (rcBlank.bottom - rcBlank.top), CountColour(rcBlank, kBack));
}

TEST_F(ViewMatrixPaint, HeaderPricesAgainstTheirReference) {
  LoadContracts({350, 352, 348, 351});
  struct Case {
    int nCell;
    double dPrice, dRef;
    const char *pszText;
    COLORREF clr;
  };
  const Case cases[] = {
      {1, 350.0, 349.0, "350.0", kUp},
      {2, 350.0, 350.004, "350.0", kFlat},
      {3, 0.03, 100.0, "0.0", kFlat},
  };
  for (const Case &c : cases) {
    m_pView->m_arrCells[c.nCell].dValue = c.dPrice;
    m_pView->m_arrCells[c.nCell].dRefPrice = c.dRef;
  }
  Paint();
  for (const Case &c : cases) {
    const RECT rcCell = m_pView->m_arrCellRects[c.nCell];
    EXPECT_TRUE(ShowsText(CellBottomHalf(rcCell), c.pszText, FALSE, DT_CENTER, c.clr, Shade(), 1)) << c.nCell;
    const char szCode[2] = {(char)('A' + c.nCell - 1), 0};
    EXPECT_TRUE(ShowsText(HeaderCodeRect(rcCell), szCode, FALSE, DT_CENTER, kText, Shade(), 1)) << c.nCell;
  }
}

TEST_F(ViewMatrixPaint, UnavailableContractShowsItsCodeOnlyAndItsSpreadsAreMarked) {
  m_host.SetContracts(4, {{"A", 1, 0}, {"N/A", 2, 0}, {"C", 3, 0}, {"D", 4, 0}}, {350, 352, 348, 351});
  ASSERT_TRUE(m_pView->LoadMatrix(TRUE));
  m_pView->LayoutMatrix();
  Paint();
  const RECT rcHeader = m_pView->m_arrCellRects[2];
  EXPECT_TRUE(ShowsText(HeaderCodeRect(rcHeader), "N/A", FALSE, DT_CENTER, kText, Shade(), 1));
  const RECT rcPrice = Inside(CellBottomHalf(rcHeader));
  EXPECT_EQ((rcPrice.right - rcPrice.left) * (rcPrice.bottom - rcPrice.top), CountColour(rcPrice, Shade()));
  // Cell 7 (long A, short N/A) has a spread of 2 and is marked; cell 11 (a
  // spread of -2) is blank anyway and stays unmarked.
  EXPECT_EQ(1, m_pView->m_nNAMark[7]);
  EXPECT_EQ(0, m_pView->m_nNAMark[11]);
  EXPECT_EQ(0, m_pView->m_nNAMark[8]);
  const RECT rcMarked = Inside(m_pView->m_arrCellRects[7]);
  EXPECT_EQ((rcMarked.right - rcMarked.left) * (rcMarked.bottom - rcMarked.top), CountColour(rcMarked, kBack));
}

TEST_F(ViewMatrixPaint, CornerIsFilledAndLabelledWithoutAnyRecordValue) {
  LoadContracts({0, 0, 0, 0});
  Paint();
  // Cell 0 is 80 x 60: the diagonal runs from (0, 0) to (80, 60).
  EXPECT_EQ(kGrid, Pixel(40, 30));
  EXPECT_EQ(Shade(), Pixel(40, 25));
  EXPECT_TRUE(ShowsText(RECT{50, 3, 78, 30}, TEXT_SHORT_LEG, TRUE, DT_RIGHT, kDown, Shade()));
  EXPECT_TRUE(ShowsText(RECT{10, 34, 40, 60}, TEXT_LONG_LEG, TRUE, DT_LEFT, kUp, Shade()));
  // The headers of contracts without a price stay blank.
  EXPECT_EQ(kBack, Pixel(82, 5));
}

TEST_F(ViewMatrixPaint, SelectionHighlightsADataCellWithItsHeaders) {
  LoadContracts({350, 352, 348, 351});
  m_pView->m_nSelCell = 7;  // long A, short B: a spread of 2
  Paint();
  EXPECT_EQ(kSelect, Pixel(163, 3));  // column header B
  EXPECT_EQ(kSelect, Pixel(3, 63));   // row header A
  EXPECT_EQ(kGrid, Pixel(161, 100));  // the inner frame
  EXPECT_EQ(kSelect, Pixel(163, 100));
  EXPECT_EQ(Shade(), Pixel(83, 3));  // other headers keep their shade

  // A blank data cell is highlighted all the same, without the inner frame.
  m_pView->m_nSelCell = 11;
  Paint();
  EXPECT_EQ(kSelect, Pixel(81, 150));
  EXPECT_EQ(kSelect, Pixel(83, 3));
  EXPECT_EQ(kSelect, Pixel(3, 123));

  // A header, the corner or a diagonal cell highlights nothing.
  for (int nCell : {2, 0, 6}) {
    m_pView->m_nSelCell = nCell;
    Paint();
    EXPECT_EQ(Shade(), Pixel(163, 3)) << nCell;
    EXPECT_EQ(0, CountColour(m_pView->m_rcMatrix, kSelect)) << nCell;
  }
}

TEST_F(ViewMatrixPaint, ArrowsAppearOnlyOnceAQuoteRefreshHasComparedValues) {
  UsePluginResources();
  LoadContracts({350, 352, 348, 351});
  Paint();
  const RECT rcMatrix = m_pView->m_rcMatrix;
  EXPECT_EQ(0, CountColour(rcMatrix, RGB(255, 0, 0)));
  EXPECT_EQ(0, CountColour(rcMatrix, RGB(0, 255, 0)));

  // B rises by 3: spreads with B as the short leg rise, with B long fall.
  m_host.SetPrice("B", 355);
  ASSERT_TRUE(m_pView->LoadMatrix(FALSE));
  Paint();
  const POINT ptUp = ChangeArrowOrigin(m_pView->m_arrCellRects[7]);
  const POINT ptDown = ChangeArrowOrigin(m_pView->m_arrCellRects[13]);  // long B, short D: 351 - 355 < 0: blank
  EXPECT_GT(CountColour(RECT{ptUp.x, ptUp.y, ptUp.x + 10, ptUp.y + 10}, RGB(255, 0, 0)), 0);
  EXPECT_EQ(0, CountColour(RECT{ptDown.x, ptDown.y, ptDown.x + 10, ptDown.y + 10}, RGB(0, 255, 0)));
  // Long C, short B: 355 - 348 rose as well; long B, short A: blank.
  const POINT ptRise = ChangeArrowOrigin(m_pView->m_arrCellRects[17]);
  EXPECT_GT(CountColour(RECT{ptRise.x, ptRise.y, ptRise.x + 10, ptRise.y + 10}, RGB(255, 0, 0)), 0);
  // Long A, short D did not move and has no mark: no arrow.
  const POINT ptStill = ChangeArrowOrigin(m_pView->m_arrCellRects[9]);
  EXPECT_EQ(0, CountColour(RECT{ptStill.x, ptStill.y, ptStill.x + 10, ptStill.y + 10}, RGB(255, 0, 0)));

  // D falls: long A, short D (351 - 350) falls to 349.5 - 350 < 0 (blank);
  // long C, short D (351 - 348 = 3) falls to 1.5 and gets the fall arrow.
  m_host.SetPrice("D", 349.5);
  ASSERT_TRUE(m_pView->LoadMatrix(FALSE));
  Paint();
  const POINT ptFall = ChangeArrowOrigin(m_pView->m_arrCellRects[19]);
  EXPECT_GT(CountColour(RECT{ptFall.x, ptFall.y, ptFall.x + 10, ptFall.y + 10}, RGB(0, 255, 0)), 0);
}

TEST_F(ViewMatrixPaint, FewerRecordsThanCellsPaintBlankCells) {
  LoadContracts({350, 352, 348, 351});
  m_pView->m_arrCells.SetSize(3);
  m_pView->m_nSelCell = 7;
  Paint();
  EXPECT_EQ(kGrid, Pixel(80, 5));
  EXPECT_EQ(kSelect, Pixel(163, 100));
  const RECT rcMissing = Inside(m_pView->m_arrCellRects[8]);
  EXPECT_EQ((rcMissing.right - rcMissing.left) * (rcMissing.bottom - rcMissing.top), CountColour(rcMissing, kBack));

  // No grid at all: only the background and the list.
  m_pView->m_nDim = 0;
  m_pView->LayoutMatrix();
  Paint();
  EXPECT_EQ(0, m_pView->m_arrCellRects.GetSize());
  EXPECT_EQ(kBack, Pixel(80, 5));
  EXPECT_EQ(kGrid, Pixel(400, 100));
}

}  // namespace
