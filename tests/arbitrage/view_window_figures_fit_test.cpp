// Every figure the view draws fits the rectangle it is clipped to, at the
// slot sizes a terminal gives and in small slots, for both matrix modes and
// three font heights: each DrawText is recorded with its rectangle, the DC's
// extent of its text and its font's ascent, so what is checked is what is
// drawn.
#include "support/drawn_text.h"
#include "view_fixture.h"

#include <math.h>
#include <stdlib.h>

#include <set>

#include "view/MatrixLayout.h"
#include "view/NumberFormat.h"
#include "view/OrderListLayout.h"
#include "view/ViewTexts.h"

namespace {

struct DrawnText {
  std::string strText;
  RECT rc;
  UINT nFormat;
  SIZE extent;
  LONG nAscent;  // of the DC's font
};

// Records the DrawText calls made while it lives.
class DrawnTextRecorder {
 public:
  DrawnTextRecorder() { ::zrtest::SetDrawnTextObserver(&Record, this); }
  ~DrawnTextRecorder() { ::zrtest::SetDrawnTextObserver(NULL, NULL); }
  std::vector<DrawnText> m_texts;

 private:
  static void Record(HDC hdc, LPCSTR pszText, int cch, const RECT *prc, UINT nFormat, void *pContext) {
    DrawnText drawn = {std::string(pszText, (size_t)cch), *prc, nFormat, {0, 0}, 0};
    ::GetTextExtentPoint32A(hdc, pszText, cch, &drawn.extent);
    TEXTMETRIC tm;
    if (::GetTextMetrics(hdc, &tm)) drawn.nAscent = tm.tmAscent;
    static_cast<DrawnTextRecorder *>(pContext)->m_texts.push_back(drawn);
  }
};

bool IsFigure(const std::string &str) {
  return !str.empty() && str.find_first_not_of("0123456789.-#") == std::string::npos;
}

bool IsMark(const std::string &str) { return str.find_first_not_of('#') == std::string::npos; }

// Slot sizes of the terminal stand-in's grid on its default 1280 x 800
// screen (1280 x 780 below its status bar) for 1 to 9 slots, and small
// single slots.
const SIZE kSlotSizes[] = {{1280, 652}, {1280, 389}, {1280, 258}, {1280, 260}, {1280, 193}, {1280, 195},
                           {1280, 154}, {1280, 156}, {1280, 128}, {1280, 130}, {639, 177},  {639, 154},
                           {639, 156},  {480, 200},  {480, 320},  {400, 120}};
const short kFontHeights[] = {-12, -14, -16};
const char *const kFaces[] = {"\xCB\xCE\xCC\xE5" /* 宋体 */, "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA" /* 微软雅黑 */};

// Prices with spreads of two decimals and of 100 and more.
const std::vector<float> kPrices = {3523.0f, 3497.0f, 12345.5f, 3510.25f, 3487.75f};

const std::vector<answer_bytes::Order> kOrders = {
    {20270103, 2, "rb2405", "rb2410", 0, -40.0, 1234.56, -98765.43},
    {1234, 1, "IF2401", "IF2402", 0, 99.996, -0.004, -7.5},
    {-7, 2, "a", "b", 0, 26.0, -1.5, 100000.0},
};

class ViewFiguresFit : public ViewWindow {
 protected:
  void SetUp() override {}

  // The values the view may show, as it computes them.
  std::vector<double> ShownValues(size_t nContracts) const {
    std::vector<double> values;
    for (size_t i = 0; i < nContracts; ++i) {
      values.push_back(kPrices[i]);
      for (size_t j = 0; j < nContracts; ++j) values.push_back((double)kPrices[j] - (double)kPrices[i]);
    }
    for (const answer_bytes::Order &order : kOrders)
      for (double d : {(double)order.number, order.init, order.last, order.pl}) values.push_back(d);
    return values;
  }

  // The figures as the view formats them where they fit.
  std::set<std::string> WholeTexts(size_t nContracts) const {
    std::set<std::string> texts;
    for (size_t i = 0; i < nContracts; ++i) {
      texts.insert(FormatPrice(kPrices[i]).sz);
      for (size_t j = 0; j < nContracts; ++j) texts.insert(FormatSpread((double)kPrices[j] - (double)kPrices[i]).sz);
    }
    for (const answer_bytes::Order &order : kOrders) {
      texts.insert(FormatOrderNumber(order.number).sz);
      for (double d : {order.init, order.last, order.pl}) texts.insert(FormatAmount(d).sz);
    }
    return texts;
  }

  // Whether str reads as one of the values, rounded to its own decimals.
  static bool ReadsAsOneOf(const std::string &str, const std::vector<double> &values) {
    const size_t nDot = str.find('.');
    const int nDecimals = nDot == std::string::npos ? 0 : (int)(str.size() - nDot - 1);
    const double dShown = strtod(str.c_str(), NULL);
    const double dTolerance = 0.5 * pow(10.0, -nDecimals) + 1e-9;
    for (double d : values)
      if (fabs(d - dShown) <= dTolerance && (str[0] == '-') == (d < 0)) return true;
    return false;
  }
};

TEST_F(ViewFiguresFit, NoFigureIsWiderThanItsRectangleAndEachReadsAsItsValue) {
  int nFigures = 0, nShortened = 0;
  for (const char *pszFace : kFaces)
    for (size_t nContracts : {(size_t)4, (size_t)5})
      for (short nHeight : kFontHeights)
        for (const SIZE &size : kSlotSizes) {
          CreateView(size.cx, size.cy);
          ApplyTestScheme({kBack, kText, kUp, kDown, kFlat, kSelect}, pszFace, nHeight);
          LoadContracts(std::vector<float>(kPrices.begin(), kPrices.begin() + (long)nContracts));
          m_host.SetOrders(kOrders);
          m_pView->LoadOrders();
          const std::vector<double> values = ShownValues(nContracts);
          const std::set<std::string> wholeTexts = WholeTexts(nContracts);
          DrawnTextRecorder recorder;
          Paint();
          for (const DrawnText &drawn : recorder.m_texts) {
            if (!IsFigure(drawn.strText)) continue;
            ++nFigures;
            const bool bMark = IsMark(drawn.strText);
            nShortened += wholeTexts.count(drawn.strText) == 0;
            const std::string strWhere = "\"" + drawn.strText + "\" at " + std::to_string(size.cx) + "x" +
                                         std::to_string(size.cy) + ", height " + std::to_string(nHeight) + ", " +
                                         std::to_string(nContracts) + " contracts, in " +
                                         std::to_string(drawn.rc.left) + "," + std::to_string(drawn.rc.top) + "," +
                                         std::to_string(drawn.rc.right) + "," + std::to_string(drawn.rc.bottom);
            // A lone mark stands where not even one fits.
            if (drawn.strText != "#") {
              EXPECT_LE(drawn.extent.cx, drawn.rc.right - drawn.rc.left) << strWhere;
            }
            // Digits, '.' and '-' stay above the baseline: no row of them is cut.
            EXPECT_LE(drawn.nAscent, drawn.rc.bottom - drawn.rc.top) << strWhere;
            if (!bMark) {
              EXPECT_TRUE(ReadsAsOneOf(drawn.strText, values)) << strWhere;
            }
          }
          DestroyView();
        }
  EXPECT_GT(nFigures, 0);
  EXPECT_GT(nShortened, 0);  // the sweep reaches places too narrow for some figures
}

// What a trader sees in a slot of five on the default screen, font height
// 14: a spread of 26.00 rounded to "26.0" in its cell (never "6.00"), and in
// the list, at height 16, the buttons' first characters.
TEST_F(ViewFiguresFit, ASmallCellShowsTheSpreadRoundedAndTheButtonsTheirShortLabels) {
  CreateView(1280, 154);
  ApplyTestScheme({kBack, kText, kUp, kDown, kFlat, kSelect}, kFaces[0], -14);
  LoadContracts({3523.0f, 3497.0f, 3486.5f, 3410.0f});
  Paint();
  // Row 2 is the contract at 3497, column 1 the one at 3523.
  const RECT rcSpread = SpreadTextRect(m_pView->m_arrCellRects[2 * 5 + 1]);
  EXPECT_TRUE(ShowsText(rcSpread, "26.0", FALSE, DT_RIGHT, kUp, kBack, 1));  // 1: the grid line
  DestroyView();

  CreateView(1280, 154);
  ApplyTestScheme({kBack, kText, kUp, kDown, kFlat, kSelect}, kFaces[0], -16);
  m_host.SetOrders({{5, 2, "a", "b", 0, 1.0, 2.0, 3.0}});
  m_pView->LoadOrders();
  Paint();
  const RECT rcDraw = OrderListDrawRect(m_pView->m_rcList);
  const RECT rcButtons = OrderCellRect(rcDraw, m_pView->m_nPageRows, 0, ORDER_BUTTON_COLUMN);
  EXPECT_TRUE(ShowsText(CloseButtonTextRect(rcButtons), TEXT_CLOSE_BUTTON_SHORT, TRUE, DT_LEFT, kText, kBack));
  EXPECT_TRUE(ShowsText(CancelButtonTextRect(rcButtons), TEXT_CANCEL_BUTTON_SHORT, TRUE, DT_RIGHT, Shade(), kBack));
}

// A column header 26 pixels high at height 16: the code is raised to the
// top line and, too wide for its 35 pixels, shows its month whole.
TEST_F(ViewFiguresFit, ACodeInALowNarrowHeaderShowsItsEndAndItsCharactersWhole) {
  CreateView(1280, 130);
  ApplyTestScheme({kBack, kText, kUp, kDown, kFlat, kSelect}, kFaces[0], -16);
  m_host.SetContracts(4, {{"vx2501", 1, 0}, {"vx2503", 2, 0}, {"vx2505", 3, 0}, {"vx2509", 4, 0}},
                      {3523.0f, 3531.0f, 3549.0f, 3559.0f});
  ASSERT_TRUE(m_pView->LoadMatrix(TRUE));
  m_pView->LayoutMatrix();
  Paint();
  const RECT rcCell = m_pView->m_arrCellRects[1];
  ASSERT_EQ(26, rcCell.bottom - rcCell.top);
  zrtest::Canvas canvas(1, 1);
  HFONT hFont = CreateSchemeFont(GetDisplayScheme().MatrixFont());
  HGDIOBJ hOld = ::SelectObject(canvas.dc(), hFont);
  TEXTMETRIC tm;
  ASSERT_TRUE(::GetTextMetrics(canvas.dc(), &tm));
  SIZE size;
  ASSERT_TRUE(::GetTextExtentPoint32(canvas.dc(), "vx2501", 6, &size));
  ::SelectObject(canvas.dc(), hOld);
  ::DeleteObject(hFont);
  ASSERT_GT(size.cx, rcCell.right - rcCell.left);
  const CellTextLines lines = {(int)tm.tmHeight, (int)tm.tmAscent, (int)tm.tmInternalLeading};
  const RECT rcCode = HeaderCodeRectForFont(rcCell, lines);
  ASSERT_LT(rcCode.top, HeaderCodeRect(rcCell).top);
  // The code's rectangle reaches above the cell; compare the cell's part.
  const RECT rcShown = {rcCode.left, rcCell.top + 1, rcCode.right, rcCode.bottom};
  zrtest::Canvas want(rcCode.right - rcCode.left, rcCode.bottom - rcCode.top, Shade());
  hFont = CreateSchemeFont(GetDisplayScheme().MatrixFont());
  hOld = ::SelectObject(want.dc(), hFont);
  ::SetBkMode(want.dc(), TRANSPARENT);
  ::SetTextColor(want.dc(), kText);
  RECT rcWant = {0, 0, want.width(), want.height()};
  ::DrawText(want.dc(), "vx2501", -1, &rcWant, DT_RIGHT);
  ::SelectObject(want.dc(), hOld);
  ::DeleteObject(hFont);
  HDC hdc = ::GetDC(m_pView->m_hWnd);
  int nInk = 0, nDiffer = 0;
  for (int y = rcShown.top; y < rcShown.bottom; ++y)
    for (int x = rcShown.left + 1; x < rcShown.right; ++x) {  // + 1: the grid line
      const COLORREF clrWant = ::GetPixel(want.dc(), x - rcCode.left, y - rcCode.top);
      nInk += clrWant != Shade();
      nDiffer += clrWant != ::GetPixel(hdc, x, y);
    }
  ::ReleaseDC(m_pView->m_hWnd, hdc);
  EXPECT_GT(nInk, 0);
  EXPECT_EQ(0, nDiffer);
}

}  // namespace
