// The terminal's own windows driven like a user drives them: through the
// platform's mouse input on the screen, with the real plug-in in slots 1
// and 2 of a 1280x800 screen. The pair-analysis panel, the settings panel
// and the drawn popup menu are checked by the links, the requests, the
// order book's answers and the pixels on the screen.
#include <windows.h>

#include <cstring>
#include <deque>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "wire/AnswerLayout.h"
#include "commands/CommandSetup.h"
#include "panels/PairAnalysisPanel.h"
#include "panels/PanelDesk.h"
#include "panels/SettingsPanel.h"
#include "script/ScriptRunner.h"
#include "terminal/Terminal.h"

namespace varnel {
namespace {

// View client points (slot 1 sits at the screen's top left): cells are
// 104x64, row 1 (vx2501, long) and column 2 (vx2503, short) meet at
// 208..311 x 64..127; the order list starts at x = 520, its rows 20 high
// from y = 20.
constexpr POINT kPairCell = {250, 100};
constexpr POINT kCorner = {50, 30};
constexpr int kListLeft = 520;
constexpr int kRowTop = 20;
constexpr int kRowHeight = 20;
constexpr int kListFiguresLeft = 985;
// Slot 2's view starts at y = 391; this point of its list shows no order.
constexpr POINT kSlot2Blank = {560, 391 + 310};

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TerminalOptions options;
    options.strPlugin = DefaultPluginPath();
    options.session.nQuotesPerSecond = 0;
    options.session.nSampleOrders = 8;
    options.session.nSeed = 1;
    // The sample orders keep their states for the length of a test, so that
    // a list row changes only by what the test does.
    options.session.timing.nOpenDelayMs = options.session.timing.nCloseDelayMs = options.session.timing.nCancelDelayMs =
        600000;
    m_pTerminal = std::make_unique<Terminal>(options, m_log);
    std::string strError;
    ASSERT_TRUE(m_pTerminal->Start(strError)) << strError;
    m_pDesk = std::make_unique<PanelDesk>(*m_pTerminal, [this] { return PlayNextInput(); });
    ASSERT_NE(m_pTerminal->ShowSlot(1), 0);
    ASSERT_NE(m_pTerminal->ShowSlot(2), 0);
  }

  void TearDown() override {
    m_pDesk.reset();
    m_pTerminal.reset();
  }

  Terminal &Term() { return *m_pTerminal; }

  // Input played while a popup menu runs its loop; none left ends it.
  bool PlayNextInput() {
    if (m_menuInput.empty()) return false;
    const std::function<void()> step = m_menuInput.front();
    m_menuInput.pop_front();
    step();
    return true;
  }

  void Press(int x, int y, DWORD dwDown, DWORD dwUp) {
    Term().MoveTo(x, y);
    Term().Button(dwDown);
    Term().Button(dwUp);
    m_pDesk->Idle();
  }
  void Click(int x, int y) { Press(x, y, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }
  void RightClick(int x, int y) { Press(x, y, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }
  void DoubleClick(int x, int y) {
    Click(x, y);
    Click(x, y);
  }
  void Advance(int64_t nMs) {
    Term().Advance(nMs);
    m_pDesk->Idle();
  }

  // The screen as it is now.
  struct Screen {
    std::vector<uint32_t> pixels;
    int nWidth = 0, nHeight = 0;

    COLORREF At(int x, int y) const {
      if (x < 0 || y < 0 || x >= nWidth || y >= nHeight) return CLR_INVALID;
      const uint32_t rgb = pixels[static_cast<size_t>(y) * nWidth + x];
      return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    // The pixels of one row of slot 1's order list up to the initial
    // spread (the latest spread and the profit move with the quotes).
    std::vector<COLORREF> ListRow(int nRow) const {
      std::vector<COLORREF> row;
      const int nTop = kRowTop + nRow * kRowHeight;
      for (int y = nTop; y < nTop + kRowHeight; ++y)
        for (int x = kListLeft; x < kListFiguresLeft; ++x) row.push_back(At(x, y));
      return row;
    }
  };
  Screen Shot() {
    Screen screen;
    EXPECT_TRUE(Term().ReadScreen(screen.pixels, screen.nWidth, screen.nHeight));
    return screen;
  }

  template <class T>
  T *OnlyPanel() {
    if (m_pDesk->Panels().size() != 1) return nullptr;
    return dynamic_cast<T *>(m_pDesk->Panels()[0].get());
  }

  std::ostringstream m_log;
  std::unique_ptr<Terminal> m_pTerminal;
  std::unique_ptr<PanelDesk> m_pDesk;
  std::deque<std::function<void()>> m_menuInput;
};

TEST_F(PanelTest, PairLinkOpensTheSpreadChartWhoseButtonOpensAnOrderShownAtTheNextLoad) {
  for (int i = 0; i < 4; ++i) {
    Advance(500);
    Term().QuoteSteps(1);
  }
  const Screen before = Shot();
  DoubleClick(kPairCell.x, kPairCell.y);
  ASSERT_EQ(Term().Links().back(), "tloverlap_30#vx2503_30#vx2501");
  PairAnalysisPanel *pPanel = OnlyPanel<PairAnalysisPanel>();
  ASSERT_NE(pPanel, nullptr);
  RECT rcPanel;
  GetWindowRect(pPanel->Handle(), &rcPanel);
  EXPECT_EQ(rcPanel.right - rcPanel.left, PairAnalysisPanel::kWidth);
  EXPECT_EQ(rcPanel.bottom - rcPanel.top, PairAnalysisPanel::kHeight);

  // The chart: one point for the first loads and one for each refresh, the
  // short leg's price less the long leg's, every point drawn in the line's
  // colour where the panel lies on the screen.
  const std::vector<SpreadPoint> series = Term().History().Spread("vx2503", "vx2501");
  ASSERT_EQ(series.size(), 5u);
  double dShort = 0, dLong = 0;
  ASSERT_TRUE(Term().Session().GetMarket().PriceOf("vx2503", dShort));
  ASSERT_TRUE(Term().Session().GetMarket().PriceOf("vx2501", dLong));
  EXPECT_DOUBLE_EQ(series.back().dSpread, dShort - dLong);
  const RECT rcPlot = PairAnalysisPanel::PlotArea();
  const Screen chart = Shot();
  for (const POINT &pt : PairAnalysisPanel::ChartPoints(series, rcPlot)) {
    EXPECT_EQ(chart.At(rcPanel.left + pt.x, rcPanel.top + pt.y), RGB(255, 200, 0)) << pt.x << "," << pt.y;
  }
  // A new quote adds a point, and the chart is drawn again.
  Advance(500);
  Term().QuoteSteps(1);
  m_pDesk->Idle();
  const std::vector<SpreadPoint> longer = Term().History().Spread("vx2503", "vx2501");
  ASSERT_EQ(longer.size(), 6u);
  const POINT ptLast = PairAnalysisPanel::ChartPoints(longer, rcPlot).back();
  EXPECT_EQ(Shot().At(rcPanel.left + ptLast.x, rcPanel.top + ptLast.y), RGB(255, 200, 0));

  // The button (bottom left) opens an order long the row contract, short
  // the column contract.
  Click(rcPanel.left + 70, rcPanel.bottom - 22);
  const BookOrder *pOrder = Term().Session().GetBook().Find(1001);
  ASSERT_NE(pOrder, nullptr);
  EXPECT_EQ(pOrder->state, ArbState::Opening);
  EXPECT_EQ(pOrder->strLongCode, "vx2501");
  EXPECT_EQ(pOrder->strShortCode, "vx2503");

  // The views learn of it at their next order load, three seconds after
  // they were shown, not before.
  EXPECT_EQ(Shot().ListRow(0), before.ListRow(0));
  const size_t nRequestsBefore = Term().Requests().size();
  Advance(500);
  ASSERT_EQ(Term().Requests().size(), nRequestsBefore + 4) << "two order loads of 117";
  const RequestRecord &fill = Term().Requests()[nRequestsBefore + 1];
  EXPECT_EQ(fill.nRequest, 117);
  EXPECT_EQ(fill.nResult, static_cast<int>(9 * kOrderRecordBytes));

  // The answer holds the new order, still opening; the list shows it first
  // (the highest number) and every other order one row further down.
  RequestDispatcher &dispatcher = Term().Session().Dispatcher();
  std::vector<unsigned char> answer(static_cast<size_t>(dispatcher.Answer("", -1, 117, nullptr, -1)));
  ASSERT_EQ(dispatcher.Answer("", -1, 117, answer.data(), 1), static_cast<int>(answer.size()));
  bool bFound = false;
  for (size_t at = 0; at + kOrderRecordBytes <= answer.size(); at += kOrderRecordBytes) {
    int32_t nNumber = 0;
    std::memcpy(&nNumber, &answer[at + kOrderNumberOffset], sizeof nNumber);
    if (nNumber != 1001) continue;
    bFound = true;
    EXPECT_EQ(answer[at + kOrderStatusOffset], 1);
  }
  EXPECT_TRUE(bFound);
  const Screen after = Shot();
  EXPECT_NE(after.ListRow(0), before.ListRow(0));
  EXPECT_EQ(after.ListRow(1), before.ListRow(0));
  EXPECT_EQ(after.ListRow(2), before.ListRow(1));

  // The close button takes the panel away.
  Click(rcPanel.right - 40, rcPanel.bottom - 22);
  EXPECT_TRUE(m_pDesk->Panels().empty());
}

// Settings choices as a user clicks them: the client point of a choice in
// the panel (rows 30 high from y = 30, choices 72 wide from x = 102, 6
// apart).
POINT SettingsChoice(int nRow, int nChoice) { return POINT{102 + nChoice * 78 + 36, 30 + nRow * 30 + 15}; }

TEST_F(PanelTest, SettingsHandTheSchemeOnAndReshowTheViewsOnlyWhenTheBackgroundChanges) {
  DoubleClick(kCorner.x, kCorner.y);
  ASSERT_EQ(Term().Links().back(), "TLCFG");
  SettingsPanel *pPanel = OnlyPanel<SettingsPanel>();
  ASSERT_NE(pPanel, nullptr);
  RECT rcPanel;
  GetWindowRect(pPanel->Handle(), &rcPanel);
  const HWND hWndView = Term().ViewOf(2);
  EXPECT_EQ(Shot().At(kSlot2Blank.x, kSlot2Blank.y), RGB(0, 0, 0));

  // A font height: the same views take the new scheme and are repainted,
  // with no new loads.
  size_t nRequests = Term().Requests().size();
  const Screen before = Shot();
  const POINT ptHeight = SettingsChoice(2, 2);  // 16
  Click(rcPanel.left + ptHeight.x, rcPanel.top + ptHeight.y);
  EXPECT_EQ(Term().Scheme().nMatrixHeight, -16);
  EXPECT_EQ(Term().ViewOf(2), hWndView);
  EXPECT_EQ(Term().Requests().size(), nRequests);
  const Screen bigger = Shot();
  EXPECT_NE(bigger.ListRow(0), before.ListRow(0));
  EXPECT_EQ(bigger.At(kSlot2Blank.x, kSlot2Blank.y), RGB(0, 0, 0));

  // The light scheme: a new background, so each view is closed and shown
  // again with its first loads, and paints on white.
  nRequests = Term().Requests().size();
  const POINT ptLight = SettingsChoice(0, 1);
  Click(rcPanel.left + ptLight.x, rcPanel.top + ptLight.y);
  EXPECT_EQ(Term().Scheme().clrBack, RGB(255, 255, 255));
  EXPECT_NE(Term().ViewOf(2), hWndView);
  std::vector<int> codes;
  for (size_t i = nRequests; i < Term().Requests().size(); ++i) codes.push_back(Term().Requests()[i].nRequest);
  EXPECT_EQ(FormatRequests(codes), "116 104*5 117*2 116 104*5 117*2");
  EXPECT_EQ(Shot().At(kSlot2Blank.x, kSlot2Blank.y), RGB(255, 255, 255));
  EXPECT_EQ(Term().Scheme().nMatrixHeight, -16) << "the fonts chosen stay";

  // The panel marks the current choice and goes with its close button.
  EXPECT_EQ(Shot().At(rcPanel.left + ptLight.x - 30, rcPanel.top + ptLight.y), RGB(0, 90, 170));
  Click(rcPanel.right - 40, rcPanel.bottom - 22);
  EXPECT_TRUE(m_pDesk->Panels().empty());
}

TEST_F(PanelTest, PopupMenuIsDrawnAtItsPlaceAndAnsweredWithTheMouse) {
  // The menu's bottom left corner at the pointer; two items 22 high under a
  // one-pixel frame.
  const int x = kPairCell.x, y = kPairCell.y;
  const int nTop = y - 2 * PopupMenuWindow::kItemHeight - 2;
  struct Case {
    const char *pszWhat;
    POINT ptClick;
    DWORD dwButton;
    const char *pszLink;  // nullptr: none
  };
  const Case cases[] = {
      {"first item", {x + 40, nTop + 12}, MOUSEEVENTF_LEFTDOWN, "tloverlap_30#vx2503_30#vx2501"},
      {"second item", {x + 40, nTop + 34}, MOUSEEVENTF_LEFTDOWN, "TLCFG"},
      {"a click outside", {x + 300, y + 200}, MOUSEEVENTF_LEFTDOWN, nullptr},
      {"the right button on an item", {x + 40, nTop + 34}, MOUSEEVENTF_RIGHTDOWN, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pszWhat);
    const size_t nLinks = Term().Links().size();
    COLORREF clrHot = CLR_INVALID, clrCorner = CLR_INVALID, clrBelow = CLR_INVALID;
    m_menuInput.push_back([&] {
      Term().MoveTo(x + 40, nTop + 34);
      const Screen open = Shot();
      clrHot = open.At(x + 4, nTop + 30);
      clrCorner = open.At(x, nTop);
      clrBelow = open.At(x + 4, y + 1);
    });
    m_menuInput.push_back([&] {
      Term().MoveTo(c.ptClick.x, c.ptClick.y);
      Term().Button(c.dwButton);
      Term().Button(c.dwButton == MOUSEEVENTF_LEFTDOWN ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP);
    });
    RightClick(x, y);
    EXPECT_TRUE(m_menuInput.empty());
    EXPECT_EQ(clrHot, RGB(0, 120, 215)) << "the item under the pointer is lit";
    EXPECT_EQ(clrCorner, RGB(120, 120, 120)) << "the frame's top left corner";
    EXPECT_NE(clrBelow, RGB(240, 240, 240)) << "nothing of the menu below the pointer";
    EXPECT_EQ(m_pDesk->OpenMenu(), nullptr);
    ASSERT_EQ(Term().Links().size(), nLinks + (c.pszLink ? 1 : 0));
    if (c.pszLink) {
      EXPECT_EQ(Term().Links().back(), c.pszLink);
    }
    // The menu is gone from the screen.
    EXPECT_NE(Shot().At(x + 4, nTop + 30), RGB(0, 120, 215));
    m_pDesk->Idle();
    for (const auto &pPanel : m_pDesk->Panels()) pPanel->Close();
    m_pDesk->Idle();
  }
}

TEST_F(PanelTest, MenuWithNoMoreInputIsDismissed) {
  const size_t nLinks = Term().Links().size();
  RightClick(kPairCell.x, kPairCell.y);
  EXPECT_EQ(Term().Menus().size(), 1u);
  EXPECT_EQ(Term().Links().size(), nLinks);
  EXPECT_EQ(GetCapture(), static_cast<HWND>(NULL)) << "the menu gives the capture back";
  // The view takes clicks again.
  DoubleClick(kCorner.x, kCorner.y);
  EXPECT_EQ(Term().Links().back(), "TLCFG");
}

// Asking for the settings again brings the one panel to the front; Escape
// ends a popup menu without a choice, then closes the panels front first.
TEST_F(PanelTest, OneSettingsPanelAndEscapeClosesMenusAndPanelsFrontFirst) {
  // Escape while the menu's own loop runs: no choice, no link.
  const size_t nLinks = Term().Links().size();
  m_menuInput.push_back([this] { m_pDesk->Dismiss(); });
  m_menuInput.push_back([] {});  // a turn that would wait for input
  RightClick(kPairCell.x, kPairCell.y);
  EXPECT_EQ(Term().Menus().size(), 1u);
  EXPECT_EQ(m_menuInput.size(), 1u) << "the menu ended at the Escape";
  m_menuInput.clear();
  EXPECT_EQ(Term().Links().size(), nLinks);

  for (int i = 0; i < 3; ++i) {
    Advance(1000);  // apart, so that the double-clicks stay double-clicks
    DoubleClick(kCorner.x, kCorner.y);
    EXPECT_EQ(Term().Links().back(), "TLCFG");
  }
  ASSERT_EQ(m_pDesk->Panels().size(), 1u);
  Advance(1000);
  DoubleClick(kPairCell.x, kPairCell.y);
  ASSERT_EQ(m_pDesk->Panels().size(), 2u);
  const HWND hWndSettings = m_pDesk->Panels()[0]->Handle();
  const HWND hWndPair = m_pDesk->Panels()[1]->Handle();
  Advance(1000);
  DoubleClick(kCorner.x, kCorner.y);
  ASSERT_EQ(m_pDesk->Panels().size(), 2u);
  EXPECT_EQ(m_pDesk->Panels().back()->Handle(), hWndSettings) << "the settings panel is the front one now";
  EXPECT_EQ(GetWindow(hWndSettings, GW_HWNDNEXT), hWndPair) << "and above the pair chart on the screen";

  m_pDesk->Dismiss();
  m_pDesk->Idle();
  ASSERT_EQ(m_pDesk->Panels().size(), 1u);
  EXPECT_EQ(m_pDesk->Panels()[0]->Handle(), hWndPair);
  m_pDesk->Dismiss();
  m_pDesk->Idle();
  EXPECT_TRUE(m_pDesk->Panels().empty());
  m_pDesk->Dismiss();  // nothing left: nothing happens
}

}  // namespace
}  // namespace varnel
