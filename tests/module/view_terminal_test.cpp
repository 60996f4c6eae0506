// The arbitrage view through the real plug-in: a terminal shows it in a slot,
// feeds it data and clicks on it. (The request sequences of showing,
// refreshing and the order timer are the slot tests' subject.)
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include <plathost.h>

#include "support/TestTerminal.h"
#include "support/text_rects.h"

namespace {

using zrtest::Snapshot;
using zrtest::TerminalContract;
using zrtest::TerminalOrder;
using zrtest::TestTerminal;

// Colour of the lines that the first test looks for pixel by pixel. A sampled point has to lie on
// the line it checks and away from the lines that cross it.
const COLORREF kGrid = RGB(51, 51, 51);

std::vector<TerminalContract> FourContracts() {
  return {{"IF2501", 1, 0, 3500, 3500},
          {"IF2502", 1, 0, 3510, 3512},
          {"IF2503", 1, 0, 3490, 3488},
          {"IF2506", 1, 0, 3505, 3506.5f}};
}

// A fifth contract takes the matrix from five rows and columns to six: one for each contract and
// one ahead of them.
std::vector<TerminalContract> FiveContracts() {
  std::vector<TerminalContract> contracts = FourContracts();
  contracts.push_back({"IF2509", 1, 0, 3495, 3497});
  return contracts;
}

// The fields cycle at different lengths so that the rows differ in status and in sign. For k = 1
// the order has number 101, status 2, initial spread 0, last spread 1.5 and profit -5; for k = 3
// they are 103, 4, -1, -0.5 and 15.
std::vector<TerminalOrder> Orders(int nCount) {
  std::vector<TerminalOrder> orders;
  for (int k = 1; k <= nCount; ++k) {
    TerminalOrder order;
    order.nNumber = 100 + k;
    order.byStatus = (BYTE)(1 + k % 6);
    order.dInitSpread = k % 3 - 1;
    order.dLastSpread = 2.5 - k;
    order.dRefPL = 10.0 * (k % 4) - 15.0;
    order.strFirstLeg = "IF2501";
    order.strSecondLeg = "IF2502";
    orders.push_back(order);
  }
  return orders;
}

class ViewThroughTerminal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_terminal.IsLoaded()); }

  // Sets the contracts before the plug-in is shown; a test that wants orders or a scheme in the
  // first picture sets them before calling this. Pump runs the pending messages before the view is
  // looked up in the slot. The check is EXPECT because an ASSERT cannot return from a function
  // that gives back a value.
  HWND ShowView(const std::vector<TerminalContract> &contracts, int nWidth = 1150, int nHeight = 300, UINT nSlot = 1) {
    m_terminal.SetContracts(contracts);
    m_hSlot = m_terminal.CreateSlot(0, 0, nWidth, nHeight);
    EXPECT_EQ(1, m_terminal.Show(nSlot, m_hSlot));
    m_terminal.Pump();
    return TestTerminal::ViewOf(m_hSlot);
  }

  TestTerminal m_terminal;
  HWND m_hSlot = NULL;
};

TEST_F(ViewThroughTerminal, SplitAt300PixelsHighInBothModes) {
  HWND hView = ShowView(FourContracts());
  Snapshot five = TestTerminal::Capture(hView);
  for (int x : {80, 160, 240, 320, 400}) EXPECT_EQ(kGrid, five.At(x, 30)) << x;
  // Five rows share 300 pixels, 60 each, so the lines under the first and fourth rows are at 60
  // and 240. x = 30 is inside the first column, clear of the vertical lines.
  EXPECT_EQ(kGrid, five.At(30, 60));
  EXPECT_EQ(kGrid, five.At(30, 240));

  m_terminal.SetContracts(FiveContracts());
  m_terminal.ProcMsg(3033, 1, 0, 1);
  m_terminal.Pump();
  Snapshot six = TestTerminal::Capture(hView);
  // Six rows of 50 pixels now: the same view has moved its lines to 50 and 250 without being
  // created again.
  EXPECT_EQ(kGrid, six.At(30, 50));
  EXPECT_EQ(kGrid, six.At(30, 250));
  EXPECT_EQ(kGrid, six.At(400, 30));  // the list's outline over the sixth column
  EXPECT_NE(kGrid, six.At(485, 30));  // the six-column matrix's edge is covered
}

TEST_F(ViewThroughTerminal, ClicksReachTheTerminalAsLinks) {
  TerminalOrder order;
  order.nNumber = 123;
  order.byStatus = 2;
  order.strFirstLeg = "IF2501";
  order.strSecondLeg = "IF2502";
  m_terminal.SetOrders({order});
  HWND hView = ShowView(FourContracts(), 1150, 250);
  // Drops what was recorded while the view was being shown, so that the links counted below come
  // from the clicks alone.
  m_terminal.ClearRecords();
  // The close button of the first row: 1055 to 1080 across, y 20 to 40.
  m_terminal.MoveMouse(hView, 1060, 30);
  m_terminal.LeftClick(hView, 1060, 30);
  m_terminal.AdvanceClock(1000);
  m_terminal.LeftDoubleClick(hView, 10, 10);
  m_terminal.AdvanceClock(1000);
  // Long IF2501 (market 1), short IF2502: row 1, column 2 of cells 67 x 50.
  m_terminal.LeftDoubleClick(hView, 150, 75);
  std::vector<std::string> links = m_terminal.LinkTexts();
  ASSERT_EQ(3u, links.size());
  EXPECT_NE(std::string::npos, links[0].find("tlfinish_123"));
  // "tlfinish_123" has 12 characters and "TLCFG" has 5; what is left of each link is the common
  // prefix.
  EXPECT_EQ(links[0].size() - 12, links[1].size() - 5);  // one prefix before every path
  EXPECT_EQ(links[0].substr(0, links[0].size() - 12) + "TLCFG", links[1]);
  // The short leg comes first in the path, then the long one, each as market#code. The click at
  // (150, 75) is in column 150 / 67 = 2 and row 75 / 50 = 1.
  EXPECT_EQ(links[0].substr(0, links[0].size() - 12) + "tloverlap_1#IF2502_1#IF2501", links[2]);
}

// Whole views against golden pictures. ZR_UPDATE_GOLDEN=1 (scripts/
// update_golden.sh) writes the pictures anew instead of comparing.
// ZR_PICTURE_DIR=DIR saves them in DIR instead, for scripts/picture-check.py
// to compare the Linux and the Windows build's views, each with NAME.text,
// the plug-in's DrawTextA calls (support/text_rects.h).
class ViewGolden : public ViewThroughTerminal {
 protected:
  void SetUp() override {
    ViewThroughTerminal::SetUp();
    m_pszPictures = getenv("ZR_PICTURE_DIR");
    if (m_pszPictures != nullptr && m_pszPictures[0] == '\0') m_pszPictures = nullptr;
    if (m_pszPictures != nullptr) {
      ASSERT_TRUE(zrtest::RecordTextRects(m_terminal.Module(), &m_textCalls));
    }
  }
  void TearDown() override {
    if (m_pszPictures != nullptr) zrtest::RecordTextRects(m_terminal.Module(), nullptr);
  }
  void ExpectGolden(HWND hView, const std::string &strName) {
    m_terminal.Pump();
    if (m_pszPictures != nullptr) {
      // The text of the picture is that of one whole paint.
      m_textCalls.clear();
      ::InvalidateRect(hView, NULL, TRUE);
      ::UpdateWindow(hView);
      m_terminal.Pump();
    }
    Snapshot shot = TestTerminal::Capture(hView);
    zrtest::Canvas canvas(shot.Width(), shot.Height());
    shot.CopyTo(canvas);
    if (m_pszPictures != nullptr) {
      const std::string strOut = std::string(m_pszPictures) + "/" + strName;
      ASSERT_TRUE(PlatSaveDCPng(canvas.dc(), (strOut + ".png").c_str())) << strOut;
      std::ofstream text(strOut + ".text");
      for (const std::string &strCall : m_textCalls) text << strCall << '\n';
      return;
    }
    const std::string strPath = std::string(ZR_SOURCE_DIR) + "/tests/module/golden/" + strName + ".png";
    const char *pszUpdate = getenv("ZR_UPDATE_GOLDEN");
    if (pszUpdate != nullptr && pszUpdate[0] == '1') {
      ASSERT_TRUE(PlatSaveDCPng(canvas.dc(), strPath.c_str()));
      return;
    }
    EXPECT_TRUE(zrtest::MatchesPng(canvas.dc(), strPath));
  }

  const char *m_pszPictures = nullptr;
  std::vector<std::string> m_textCalls;
};

TEST_F(ViewGolden, DarkSchemeFiveColumns) {
  m_terminal.SetOrders(Orders(8));
  HWND hView = ShowView(FourContracts());
  ExpectGolden(hView, "view_dark_five");
}

TEST_F(ViewGolden, LightSchemeSixColumnsWithArrowsAndASelection) {
  zrtest::TerminalScheme scheme;
  scheme.clrBack = RGB(250, 250, 245);
  scheme.clrText = RGB(20, 20, 20);
  scheme.clrUp = RGB(200, 0, 0);
  scheme.clrDown = RGB(0, 140, 0);
  scheme.clrFlat = RGB(90, 90, 90);
  scheme.clrSelect = RGB(190, 210, 250);
  m_terminal.ApplyScheme(scheme);
  m_terminal.SetOrders(Orders(4));
  HWND hView = ShowView(FiveContracts());
  std::vector<TerminalContract> moved = FiveContracts();
  // IF2502 rises by 3 and IF2506 falls by 2 while the other three are quoted unchanged, so the
  // picture has both directions and contracts without a move.
  moved[1].fLastPrice += 3;
  moved[3].fLastPrice -= 2;
  for (const TerminalContract &c : moved) m_terminal.SetQuote(c.strCode, c.fRefPrice, c.fLastPrice);
  m_terminal.ProcMsg(3033, 0, 0, 1);
  m_terminal.LeftClick(hView, 180, 75);  // long IF2501, short IF2502
  ExpectGolden(hView, "view_light_six");
}

TEST_F(ViewGolden, ScrolledListWithAHighlight) {
  // The first row in the click test is 20 pixels high; thirty such rows need 600 pixels and the
  // view has 260, so the list cannot show them all.
  m_terminal.SetOrders(Orders(30));
  HWND hView = ShowView(FourContracts(), 1150, 260);
  HWND hBar = ::GetDlgItem(hView, 16010);
  ASSERT_NE(hBar, static_cast<HWND>(NULL));
  ::SendMessage(hView, 2137, 9, 0);
  m_terminal.LeftClick(hView, 500, 70);
  ExpectGolden(hView, "view_scrolled_list");
}

}  // namespace
