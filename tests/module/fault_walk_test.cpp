// Every failure point of a view's life on the stand-in: for each kind of
// creation the platform can fail on request (PlatFailNth), one cycle of a
// view (show, paint, quote refresh, order timer, click, close) is counted
// call by call, and then run once for every call with that call failing.
// After each run nothing may be left behind (GDI and USER objects, windows,
// timers), nothing may have been deleted while selected, the terminal's
// slot stays, and once the failure has passed the next refresh and paint
// show exactly what a cycle without failure shows.
#include <plathost.h>
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestTerminal.h"
#include "support/gui_resources.h"

using zrtest::Snapshot;
using zrtest::TerminalContract;
using zrtest::TerminalOrder;
using zrtest::TestTerminal;

namespace {

const UINT kRefresh = 3033;
const UINT kSlot = 6;

// The slot is small, so that a cycle makes few objects: a five-wide matrix
// of 43 x 32 cells and seven list rows, fewer than the orders, so that the
// scroll bar is shown.
const int kSlotWidth = 420;
const int kSlotHeight = 160;
// A spread cell (row 1, column 2) and a list row.
const POINT kCellPoint = {100, 45};
// Pixels that no paint of the view fills stand out in this colour.
const COLORREF kUnpaintedColor = RGB(1, 2, 3);

std::vector<TerminalContract> Contracts(float fShift) {
  return {{"IF2409", 47, 0, 3500.f, 3501.2f + fShift},
          {"IF2410", 47, 0, 3510.f, 3512.4f - fShift},
          {"IF2411", 47, 0, 3520.f, 3519.0f + 2 * fShift},
          {"IF2412", 47, 0, 3530.f, 3531.0f}};
}

std::vector<TerminalOrder> Orders(int nCount, int nFirstNumber) {
  std::vector<TerminalOrder> orders;
  for (int i = 0; i < nCount; ++i) {
    const BYTE byStatus = static_cast<BYTE>(1 + i % 6);
    orders.push_back({nFirstNumber + i, byStatus, 1.5 * i - 4, 2.5 - i, 30.0 * i - 90, "IF2409", "IF2411", 0});
  }
  return orders;
}

const char *KindName(PLATFAULTKIND eKind) {
  switch (eKind) {
    case PLATFAULT_NEW: return "New";
    case PLATFAULT_LOCALALLOC: return "LocalAlloc";
    case PLATFAULT_FONT: return "Font";
    case PLATFAULT_PEN: return "Pen";
    case PLATFAULT_BRUSH: return "Brush";
    case PLATFAULT_BITMAP: return "Bitmap";
    case PLATFAULT_DC: return "DC";
    case PLATFAULT_TIMER: return "Timer";
    case PLATFAULT_WINDOW: return "Window";
    default: return "Unknown";
  }
}

int CountWindows(HWND hWndParent) {
  int nCount = 0;
  for (HWND h = GetWindow(hWndParent, GW_CHILD); h != NULL; h = GetWindow(h, GW_HWNDNEXT))
    nCount += 1 + CountWindows(h);
  return nCount;
}

// What a cycle leaves behind, to compare with the state before it.
struct LiveCounts {
  DWORD dwGdi;
  DWORD dwUser;
  int nWindows;
  bool bTimers;
  bool operator==(const LiveCounts &o) const {
    return dwGdi == o.dwGdi && dwUser == o.dwUser && nWindows == o.nWindows && bTimers == o.bTimers;
  }
};

LiveCounts TakeLiveCounts() {
  DWORD dwDelay = 0;
  return {zrtest::GdiObjectCount(), zrtest::UserObjectCount(), CountWindows(GetDesktopWindow()),
          PlatGetNextTimerDelay(&dwDelay) != FALSE};
}

std::string Describe(const LiveCounts &c) {
  return "gdi " + std::to_string(c.dwGdi) + ", user " + std::to_string(c.dwUser) + ", windows " +
         std::to_string(c.nWindows) + (c.bTimers ? ", timers set" : ", no timer");
}

// "" when both pictures are the same, else where they first differ.
std::string PictureDifference(const Snapshot &actual, const Snapshot &expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return "size " + std::to_string(actual.Width()) + " x " + std::to_string(actual.Height()) + ", expected " +
           std::to_string(expected.Width()) + " x " + std::to_string(expected.Height());
  int nDiffer = 0;
  std::string strFirst;
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x) {
      if (actual.At(x, y) == expected.At(x, y)) continue;
      if (nDiffer++ == 0) {
        char sz[96];
        snprintf(sz, sizeof sz, "first at (%d, %d): %06lx, expected %06lx", x, y,
                 static_cast<unsigned long>(actual.At(x, y)), static_cast<unsigned long>(expected.At(x, y)));
        strFirst = sz;
      }
    }
  return nDiffer == 0 ? std::string() : std::to_string(nDiffer) + " pixels differ, " + strFirst;
}

// "" for none, else how many and the first few.
std::string Points(const std::vector<LONG> &points) {
  if (points.empty()) return std::string();
  std::string str = std::to_string(points.size()) + " at call";
  for (size_t i = 0; i < points.size() && i < 8; ++i) str += " " + std::to_string(points[i]);
  return points.size() > 8 ? str + " ..." : str;
}

// One cycle of a view in one slot. The part before the close (show, paint,
// refresh, timer, click) and the close are counted apart, so that a failure
// in either can be asked for.
class ViewCycle {
 public:
  ViewCycle(TestTerminal &terminal, HWND hWndSlot) : m_terminal(terminal), m_hWndSlot(hWndSlot) {}

  // Shows the view and takes it through its paints, the quote refresh, an
  // order reload and a click. FALSE when the show failed.
  bool Live() {
    m_terminal.SetContracts(Contracts(0.f));
    m_terminal.SetOrders(Orders(9, 100));
    if (m_terminal.Show(kSlot, m_hWndSlot) != 1) return false;
    m_terminal.Pump();
    m_terminal.SetContracts(Contracts(1.25f));
    m_terminal.ProcMsg(kRefresh, 0, 0, kSlot);
    m_terminal.Pump();
    m_terminal.SetOrders(Orders(11, 200));
    m_terminal.AdvanceClock(3000);
    HWND hWndView = TestTerminal::ViewOf(m_hWndSlot);
    if (hWndView != NULL) m_terminal.LeftClick(hWndView, kCellPoint.x, kCellPoint.y);
    return true;
  }

  // The view as it shows, with no failure asked for, after the next host
  // refresh, an order reload and a whole repaint.
  Snapshot Recovered() {
    m_terminal.ProcMsg(kRefresh, 0, 0, kSlot);
    m_terminal.AdvanceClock(3000);
    HWND hWndView = TestTerminal::ViewOf(m_hWndSlot);
    if (hWndView == NULL) return Snapshot();
    InvalidateRect(hWndView, NULL, TRUE);
    for (HWND h = GetWindow(hWndView, GW_CHILD); h != NULL; h = GetWindow(h, GW_HWNDNEXT))
      InvalidateRect(h, NULL, TRUE);
    m_terminal.Pump();
    return TestTerminal::Capture(hWndView);
  }

  void Close() {
    m_terminal.ExitModule(kSlot);
    m_terminal.Pump();
  }

 private:
  TestTerminal &m_terminal;
  HWND m_hWndSlot;
};

class FaultWalk : public ::testing::TestWithParam<PLATFAULTKIND> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_terminal.IsLoaded());
    PlatSetNewBitmapColor(kUnpaintedColor);
    m_hWndSlot = m_terminal.CreateSlot(10, 10, kSlotWidth, kSlotHeight);
    ASSERT_NE(m_hWndSlot, nullptr);
    m_terminal.Pump();
  }
  void TearDown() override {
    PlatFailNth(GetParam(), 0, FALSE);
    PlatSetNewBitmapColor(0);
  }

  void WalkEveryPoint(BOOL bStay);

  TestTerminal m_terminal;
  HWND m_hWndSlot = NULL;
};

// Runs the cycle once for every call of it with that call failing, or with
// every call from it on failing (bStay), as when the quota stays reached.
void FaultWalk::WalkEveryPoint(BOOL bStay) {
  const PLATFAULTKIND eKind = GetParam();
  ViewCycle cycle(m_terminal, m_hWndSlot);

  // The cycle without failure: its calls and its picture after recovery.
  // The first cycle of a loaded module also loads what a module keeps, so
  // the count is taken from the second.
  ASSERT_TRUE(cycle.Live());
  cycle.Recovered();
  cycle.Close();
  const LiveCounts before = TakeLiveCounts();
  PlatFailNth(eKind, 0, FALSE);
  ASSERT_TRUE(cycle.Live());
  const LONG nLiveCalls = PlatFaultCalls(eKind);
  const Snapshot expected = cycle.Recovered();
  ASSERT_GT(expected.Width(), 0);
  PlatFailNth(eKind, 0, FALSE);
  cycle.Close();
  const LONG nCloseCalls = PlatFaultCalls(eKind);
  ASSERT_EQ(TakeLiveCounts(), before);
  EXPECT_GT(nLiveCalls + nCloseCalls, 0) << "the cycle makes no " << KindName(eKind);

  // The points at which each check failed, reported together.
  std::vector<LONG> noReshow, leaks, refusals, pictures;
  std::string strFirstLeak, strFirstPicture;
  for (LONG nFailAt = 1; nFailAt <= nLiveCalls + nCloseCalls; ++nFailAt) {
    SCOPED_TRACE(std::string(KindName(eKind)) + " call " + std::to_string(nFailAt) + " fails");
    const bool bInClose = nFailAt > nLiveCalls;
    const LONG nRefused = PlatGetRefusedSelectedDeletes();
    PlatFailNth(eKind, bInClose ? 0 : nFailAt, bStay);
    // A show that failed leaves the slot empty; once the failure is past,
    // the terminal shows the view again.
    if (!cycle.Live()) {
      EXPECT_EQ(TestTerminal::ViewOf(m_hWndSlot), nullptr) << "a failed show leaves no window";
      PlatFailNth(eKind, 0, FALSE);
      if (!cycle.Live()) noReshow.push_back(nFailAt);
    }
    PlatFailNth(eKind, 0, FALSE);
    const std::string strDifference = PictureDifference(cycle.Recovered(), expected);
    if (!strDifference.empty()) {
      if (pictures.empty()) strFirstPicture = strDifference;
      pictures.push_back(nFailAt);
    }
    if (bInClose) PlatFailNth(eKind, nFailAt - nLiveCalls, bStay);
    cycle.Close();
    PlatFailNth(eKind, 0, FALSE);

    ASSERT_TRUE(IsWindow(m_hWndSlot)) << "the slot window is gone";
    ASSERT_EQ(TestTerminal::ViewOf(m_hWndSlot), nullptr) << "the view stays after its close";
    const LiveCounts after = TakeLiveCounts();
    if (!(after == before)) {
      if (leaks.empty()) strFirstLeak = Describe(after) + ", expected " + Describe(before);
      leaks.push_back(nFailAt);
    }
    if (PlatGetRefusedSelectedDeletes() != nRefused) refusals.push_back(nFailAt);
  }
  const std::string strPoints = std::to_string(nLiveCalls + nCloseCalls) + " points";
  EXPECT_EQ(Points(noReshow), "") << strPoints << ": the show after a failed one fails";
  EXPECT_EQ(Points(leaks), "") << strPoints << ": left behind: " << strFirstLeak;
  EXPECT_EQ(Points(refusals), "") << strPoints << ": objects deleted while selected";
  EXPECT_EQ(Points(pictures), "") << strPoints << ": the repaint after the failure is not whole: " << strFirstPicture;
}

TEST_P(FaultWalk, EveryFailurePointOfAViewCycleIsSurvivedAndRepaintsWhole) { WalkEveryPoint(FALSE); }

TEST_P(FaultWalk, FailuresLastingFromEveryPointAreSurvivedAndRepaintWholeOnceTheyStop) { WalkEveryPoint(TRUE); }

INSTANTIATE_TEST_SUITE_P(EveryKind, FaultWalk,
                         ::testing::Values(PLATFAULT_LOCALALLOC, PLATFAULT_FONT, PLATFAULT_PEN, PLATFAULT_BRUSH,
                                           PLATFAULT_BITMAP, PLATFAULT_DC, PLATFAULT_TIMER, PLATFAULT_WINDOW),
                         [](const ::testing::TestParamInfo<PLATFAULTKIND> &info) {
                           return std::string(KindName(info.param));
                         });

// The first view of a freshly loaded module loads the arrow icons; when that
// fails, the view loads them when it first draws an arrow, and shows the
// arrows as a view that had them from the start.
TEST(ViewIcons, ArrowsThatFailedToLoadAreLoadedWhenFirstDrawn) {
  TestTerminal terminal;
  ASSERT_TRUE(terminal.IsLoaded());
  HWND hWndFailed = terminal.CreateSlot(10, 10, kSlotWidth, kSlotHeight);
  HWND hWndWhole = terminal.CreateSlot(10, 20 + kSlotHeight, kSlotWidth, kSlotHeight);
  terminal.SetContracts(Contracts(0.f));
  terminal.SetOrders(Orders(3, 100));
  PlatFailNth(PLATFAULT_BITMAP, 1, TRUE);
  ASSERT_EQ(terminal.Show(1, hWndFailed), 1);
  PlatFailNth(PLATFAULT_BITMAP, 0, FALSE);
  ASSERT_EQ(terminal.Show(2, hWndWhole), 1);
  terminal.Pump();
  terminal.SetContracts(Contracts(1.25f));
  terminal.ProcMsg(kRefresh, 0, 0, 0);
  terminal.Pump();

  const Snapshot whole = TestTerminal::Capture(TestTerminal::ViewOf(hWndWhole));
  int nRed = 0, nGreen = 0;
  for (int y = 0; y < whole.Height(); ++y)
    for (int x = 0; x < whole.Width(); ++x) {
      nRed += whole.At(x, y) == RGB(255, 0, 0);
      nGreen += whole.At(x, y) == RGB(0, 255, 0);
    }
  EXPECT_GT(nRed, 0) << "the refresh shows rise arrows";
  EXPECT_GT(nGreen, 0) << "the refresh shows fall arrows";
  EXPECT_EQ(PictureDifference(TestTerminal::Capture(TestTerminal::ViewOf(hWndFailed)), whole), "");
}

// At the GDI object quota no off-screen bitmap can be made: the view and its
// scroll bar then draw straight into their windows, and show what they show
// with one.
TEST(ViewAtTheQuota, WithoutOffScreenBitmapsTheViewAndItsBarShowTheSamePicture) {
  TestTerminal terminal;
  ASSERT_TRUE(terminal.IsLoaded());
  PlatSetNewBitmapColor(kUnpaintedColor);
  HWND hWndSlot = terminal.CreateSlot(10, 10, kSlotWidth, kSlotHeight);
  ViewCycle cycle(terminal, hWndSlot);
  ASSERT_TRUE(cycle.Live());
  cycle.Recovered();
  HWND hWndView = TestTerminal::ViewOf(hWndSlot);
  ASSERT_NE(GetWindow(hWndView, GW_CHILD), nullptr);
  ASSERT_TRUE(IsWindowVisible(GetWindow(hWndView, GW_CHILD))) << "the scroll bar is part of the picture";

  // New orders and a step down the list, so that the list and the bar's
  // thumb change at the quota.
  terminal.SetOrders(Orders(30, 300));
  PlatFailNth(PLATFAULT_BITMAP, 1, TRUE);
  terminal.LeftClick(GetWindow(hWndView, GW_CHILD), 7, kSlotHeight - 8);
  const Snapshot straight = cycle.Recovered();
  const LONG nFailedBitmaps = PlatFaultCalls(PLATFAULT_BITMAP);
  PlatFailNth(PLATFAULT_BITMAP, 0, FALSE);
  const Snapshot offScreen = cycle.Recovered();
  PlatSetNewBitmapColor(0);
  EXPECT_GT(nFailedBitmaps, 1) << "the view and the bar asked for bitmaps";
  EXPECT_EQ(PictureDifference(straight, offScreen), "");
  cycle.Close();
}

}  // namespace
