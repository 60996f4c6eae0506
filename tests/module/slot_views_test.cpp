// The plug-in's views in the terminal's slots, end to end: shown, sized,
// messaged and closed through the per-slot exports, with the data requests
// and windows a terminal sees.
#include <windows.h>

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestTerminal.h"

using zrtest::TerminalContract;
using zrtest::TerminalOrder;
using zrtest::TestTerminal;

namespace {

// Drives the plug-in through a simulated terminal and judges it by two things: the data requests
// that terminal recorded and the state of the live windows. The tests share one fixture, whose
// terminal starts with four contracts and two orders. Records pile up, so a test calls
// ClearRecords before the step it measures, often after Pump so that queued work is not counted. A
// slot number passed to ProcMsg addresses one view, while 0 addresses all of them.
const UINT kRefresh = 3033;
// A first show is kFullReload followed by kOrderLoad: one list request, one 104 per contract, then
// two order calls. The four 104s match the four contracts of SetUp, so changing that list means
// changing these sequences.
const std::vector<int> kFirstShow = {116, 104, 104, 104, 104, 117, 117};
const std::vector<int> kQuotesOnly = {104, 104, 104, 104};
const std::vector<int> kFullReload = {116, 104, 104, 104, 104};
const std::vector<int> kOrderLoad = {117, 117};

class SlotViews : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running against a module that did not load.
    ASSERT_TRUE(m_terminal.IsLoaded());
    // The "N/A" row with market 0 still gets its own quote request, which the first test checks by
    // position.
    m_terminal.SetContracts({{"IF2409", 47, 0, 3500.f, 3501.2f},
                             {"IF2410", 47, 0, 3510.f, 3512.4f},
                             {"N/A", 0, 0, 0.f, 0.f},
                             {"IF2412", 47, 0, 3530.f, 0.f}});
    m_terminal.SetOrders(
        {{7, 2, 1.5, 2.5, 300.0, "IF2409", "IF2410", 0}, {12, 1, -3.0, -2.0, -150.0, "IF2410", "IF2412", 1}});
  }

  // A slot with a view in it; the requests of the show are cleared.
  HWND ShowInNewSlot(UINT nSlot, int nWidth = 600, int nHeight = 400) {
    // The checks are EXPECT because ASSERT cannot be used in a function that returns a value. Pump
    // comes before ClearRecords so that requests caused by queued messages of the show are dropped
    // too.
    HWND hWndSlot = m_terminal.CreateSlot(10, 10, nWidth, nHeight);
    EXPECT_EQ(m_terminal.Show(nSlot, hWndSlot), 1);
    m_terminal.Pump();
    m_terminal.ClearRecords();
    return hWndSlot;
  }

  static RECT RectInParent(HWND hWnd) {
    RECT rc;
    GetWindowRect(hWnd, &rc);
    // A RECT is passed as two POINTs, its top left and bottom right corners; NULL as the source
    // window means screen coordinates.
    MapWindowPoints(NULL, GetParent(hWnd), reinterpret_cast<POINT *>(&rc), 2);
    return rc;
  }

  TestTerminal m_terminal;
};

TEST_F(SlotViews, FirstShowCreatesOneChildAndAsksListQuotesThenOrders) {
  HWND hWndSlot = m_terminal.CreateSlot(20, 30, 640, 480);
  EXPECT_EQ(m_terminal.Show(4, hWndSlot), 1);
  EXPECT_EQ(m_terminal.RequestCodes(), kFirstShow);
  const auto &requests = m_terminal.Requests();
  ASSERT_EQ(requests.size(), kFirstShow.size());
  const char *codes[] = {"IF2409", "IF2410", "N/A", "IF2412"};
  const short markets[] = {47, 47, 0, 47};
  // Index 0 is the list, 1 to 4 the quotes, 5 the order size call and 6 the order fill call. A
  // quote at i therefore belongs to codes[i - 1]: request 3 must carry "N/A" and market 0.
  for (size_t i = 0; i < requests.size(); ++i) {
    const auto &r = requests[i];
    EXPECT_TRUE(r.bFixedArgs) << i;
    const bool bQuote = r.nRequest == 104;
    EXPECT_EQ(r.strCode, bQuote ? codes[i - 1] : "") << i;
    EXPECT_EQ(r.nMarket, bQuote ? markets[i - 1] : -1) << i;
    // The size call differs from the rest in having mode -1 and no buffer.
    const bool bSizeCall = i == 5;
    EXPECT_EQ(r.nMode, bSizeCall ? -1 : 1) << i;
    EXPECT_EQ(r.bBuffer, !bSizeCall) << i;
  }

  HWND hWndView = TestTerminal::ViewOf(hWndSlot);
  ASSERT_NE(hWndView, nullptr);
  EXPECT_EQ(GetWindow(hWndView, GW_HWNDNEXT), nullptr) << "one view per slot";
  // The mask drops the low 16 style bits, whose meaning depends on the class. What remains,
  // 0x50000000, is WS_CHILD (0x40000000) plus WS_VISIBLE (0x10000000).
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hWndView, GWL_STYLE)) & 0xFFFF0000u, 0x50000000u);
  EXPECT_EQ(GetDlgCtrlID(hWndView), 0);
  const RECT rc = RectInParent(hWndView);
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.top, 0);
  EXPECT_EQ(rc.right, 640);
  EXPECT_EQ(rc.bottom, 480);
  // CS_DBLCLKS is needed for the view to get double-click messages at all; the two redraw bits
  // invalidate the whole view when its size changes.
  EXPECT_EQ(GetClassLongPtrA(hWndView, GCL_STYLE) & (CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW),
            static_cast<ULONG_PTR>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
  // With no class brush Windows does not erase the background, so painting has to cover it.
  EXPECT_EQ(GetClassLongPtrA(hWndView, GCLP_HBRBACKGROUND), 0u);

  m_terminal.ClearRecords();
  EXPECT_EQ(m_terminal.Show(4, hWndSlot), 1);
  m_terminal.Pump();
  EXPECT_TRUE(m_terminal.Requests().empty()) << "a second show only repaints";
  EXPECT_EQ(TestTerminal::ViewOf(hWndSlot), hWndView);
  EXPECT_EQ(GetWindow(hWndView, GW_HWNDNEXT), nullptr);
}

TEST_F(SlotViews, WithNoOrdersTheFillCallStillComesWithoutABuffer) {
  m_terminal.SetOrders({});
  HWND hWndSlot = m_terminal.CreateSlot(0, 0, 300, 300);
  ASSERT_EQ(m_terminal.Show(1, hWndSlot), 1);
  const auto &requests = m_terminal.Requests();
  // Fatal on purpose: it proves there are seven requests before requests[6] is read.
  ASSERT_EQ(m_terminal.RequestCodes(), kFirstShow);
  EXPECT_EQ(requests[6].nMode, 1);
  EXPECT_FALSE(requests[6].bBuffer);
}

TEST_F(SlotViews, ShowWithoutAUsableSlotWindowFailsAndLeavesTheSlotFree) {
  EXPECT_EQ(m_terminal.Show(3, NULL), 0);
  HWND hWndGone = m_terminal.CreateSlot(0, 0, 200, 200);
  DestroyWindow(hWndGone);
  EXPECT_EQ(m_terminal.Show(3, hWndGone), 0);
  EXPECT_TRUE(m_terminal.Requests().empty());
  // ProcMsg gives 0 for a slot without a view, which shows that neither failed Show registered
  // anything.
  EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 1, 0, 3), 0);

  HWND hWndSlot = m_terminal.CreateSlot(0, 0, 200, 200);
  EXPECT_EQ(m_terminal.Show(3, hWndSlot), 1);
  EXPECT_EQ(m_terminal.RequestCodes(), kFirstShow);
}

TEST_F(SlotViews, RefreshMessageReloadsTheListOnlyForWParamOne) {
  ShowInNewSlot(2);
  EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 1, 0, 2), 1);
  EXPECT_EQ(m_terminal.RequestCodes(), kFullReload);
  // The value 2 shows that the test is for exactly 1 and not for any nonzero wParam. The closing 1
  // shows that a quotes-only refresh does not stop a later full reload.
  const std::pair<WPARAM, std::vector<int>> cases[] = {{0, kQuotesOnly}, {2, kQuotesOnly}, {1, kFullReload}};
  for (const auto &c : cases) {
    m_terminal.ClearRecords();
    EXPECT_EQ(m_terminal.ProcMsg(kRefresh, c.first, 0, 2), 1);
    EXPECT_EQ(m_terminal.RequestCodes(), c.second) << "wParam " << c.first;
  }
}

TEST_F(SlotViews, OrdersReloadEveryThreeSecondsOfPlatformClockWhileTheViewHasAWidth) {
  ShowInNewSlot(6);
  // 2999 and then 1 pin the period to exactly 3000 ms of the simulated clock.
  m_terminal.AdvanceClock(2999);
  EXPECT_TRUE(m_terminal.Requests().empty());
  m_terminal.AdvanceClock(1);
  EXPECT_EQ(m_terminal.RequestCodes(), kOrderLoad);
  m_terminal.ClearRecords();
  m_terminal.AdvanceClock(3000);
  EXPECT_EQ(m_terminal.RequestCodes(), kOrderLoad);

  m_terminal.ArrangeWnd(0, 300, 6);
  m_terminal.Pump();
  m_terminal.ClearRecords();
  // Three whole periods pass, so a load that was merely delayed would show up.
  for (int i = 0; i < 3; ++i) m_terminal.AdvanceClock(3000);
  EXPECT_TRUE(m_terminal.Requests().empty()) << "no requests at zero width";

  m_terminal.ArrangeWnd(300, 300, 6);
  m_terminal.Pump();
  // Getting a width back asks for nothing by itself; the missed periods are not made up, and the
  // next load waits for the clock.
  EXPECT_TRUE(m_terminal.Requests().empty());
  m_terminal.AdvanceClock(3000);
  EXPECT_EQ(m_terminal.RequestCodes(), kOrderLoad);
}

// Records which windows a message reached, in order, by subclassing them
// as a terminal may.
std::vector<HWND> g_reached;
// Holds the procedure each window had before Subclass; RecordingProc needs the entry to pass
// messages on.
std::map<HWND, WNDPROC> g_originalProcs;
const UINT kProbe = WM_USER + 77;

// Notes the window before forwarding, so g_reached keeps the order of arrival. Every message goes
// on to the original procedure, so the view works as before.
LRESULT CALLBACK RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) g_reached.push_back(hWnd);
  return CallWindowProcA(g_originalProcs[hWnd], hWnd, message, wParam, lParam);
}

void Subclass(HWND hWnd) {
  g_originalProcs[hWnd] =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
}

TEST_F(SlotViews, BroadcastReachesEveryViewInAscendingUnsignedSlotOrder) {
  g_reached.clear();
  // A broadcast gives 1 even when nobody receives it, unlike a message to a single empty slot,
  // which gives 0.
  EXPECT_EQ(m_terminal.ProcMsg(kProbe, 0, 0, 0), 1) << "a broadcast with no views";
  EXPECT_TRUE(m_terminal.Requests().empty());

  std::map<UINT, HWND> views;
  // The values tell three orders apart: by creation it would be 5, 0x80000000, 7, and as signed
  // numbers 0x80000000 would be negative and come first. Only unsigned sorting gives 5, 7,
  // 0x80000000.
  for (UINT nSlot : {5u, 0x80000000u, 7u}) {
    views[nSlot] = TestTerminal::ViewOf(ShowInNewSlot(nSlot));
    Subclass(views[nSlot]);
  }
  m_terminal.ArrangeWnd(100, 100, 9);  // an empty entry is skipped
  EXPECT_EQ(m_terminal.ProcMsg(kProbe, 0, 0, 0), 1);
  EXPECT_EQ(g_reached, (std::vector<HWND>{views[5], views[7], views[0x80000000u]}));

  // A broadcast WM_DESTROY is only sent: every view stays registered.
  g_reached.clear();
  EXPECT_EQ(m_terminal.ProcMsg(WM_DESTROY, 0, 0, 0), 1);
  for (const auto &view : views) {
    EXPECT_EQ(m_terminal.ProcMsg(kProbe, 0, 0, view.first), 1);
    EXPECT_TRUE(IsWindow(view.second));
  }
  EXPECT_EQ(g_reached.size(), 3u);
}

TEST_F(SlotViews, DestroyMessageClosesTheViewOnceAndTheSlotCanShowAgain) {
  HWND hWndSlot = ShowInNewSlot(8);
  HWND hWndView = TestTerminal::ViewOf(hWndSlot);
  EXPECT_EQ(m_terminal.ProcMsg(WM_DESTROY, 0, 0, 8), 1);
  EXPECT_FALSE(IsWindow(hWndView));
  EXPECT_EQ(TestTerminal::ViewOf(hWndSlot), nullptr);
  // The first WM_DESTROY to this slot also removed its registration, so the second finds no view
  // and gives 0.
  EXPECT_EQ(m_terminal.ProcMsg(WM_DESTROY, 0, 0, 8), 0);
  EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 1, 0, 8), 0);
  EXPECT_TRUE(m_terminal.Requests().empty());

  EXPECT_EQ(m_terminal.Show(8, hWndSlot), 1);
  EXPECT_EQ(m_terminal.RequestCodes(), kFirstShow);
  EXPECT_NE(TestTerminal::ViewOf(hWndSlot), nullptr);
}

TEST_F(SlotViews, ExitClosesAShownViewAndChangesNothingForAnEmptySlot) {
  // Neither call may leave an entry behind for slot 9; otherwise the Show below would not run the
  // full first sequence.
  m_terminal.ExitModule(9);
  m_terminal.ArrangeWnd(300, 200, 9);
  EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 1, 0, 9), 0);
  EXPECT_TRUE(m_terminal.Requests().empty());

  HWND hWndSlot = m_terminal.CreateSlot(0, 0, 400, 300);
  EXPECT_EQ(m_terminal.Show(9, hWndSlot), 1);
  EXPECT_EQ(m_terminal.RequestCodes(), kFirstShow);
  HWND hWndView = TestTerminal::ViewOf(hWndSlot);
  m_terminal.ExitModule(9);
  EXPECT_FALSE(IsWindow(hWndView));
  // Only the view is closed. The slot window belongs to the terminal and must survive.
  EXPECT_TRUE(IsWindow(hWndSlot));
  EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 1, 0, 9), 0);
  m_terminal.ExitModule(9);
}

TEST_F(SlotViews, ArrangePutsTheViewAtTheSlotOriginWithTheGivenSize) {
  HWND hWndSlot = ShowInNewSlot(3, 500, 400);
  HWND hWndView = TestTerminal::ViewOf(hWndSlot);
  // Moves the view off the origin and resizes it first, so ArrangeWnd has to correct both position
  // and size to pass.
  MoveWindow(hWndView, 40, 30, 120, 80, TRUE);
  m_terminal.ArrangeWnd(300, 200, 3);
  m_terminal.Pump();
  const RECT rc = RectInParent(hWndView);
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.top, 0);
  EXPECT_EQ(rc.right, 300);
  EXPECT_EQ(rc.bottom, 200);
  EXPECT_TRUE(m_terminal.Requests().empty());
}

TEST_F(SlotViews, AViewWhoseSlotTheTerminalDestroyedStaysRegisteredAndSafe) {
  HWND hWndSlot = ShowInNewSlot(11);
  ShowInNewSlot(12);
  HWND hWndView = TestTerminal::ViewOf(hWndSlot);
  // Destroying the slot window destroys its child view as well, without the plug-in being called
  // through its exports.
  DestroyWindow(hWndSlot);
  EXPECT_FALSE(IsWindow(hWndView));
  m_terminal.Pump();

  HWND hWndOther = m_terminal.CreateSlot(0, 0, 300, 300);
  EXPECT_EQ(m_terminal.Show(11, hWndOther), 1) << "still registered: not made again";
  EXPECT_EQ(TestTerminal::ViewOf(hWndOther), nullptr);
  m_terminal.ArrangeWnd(300, 200, 11);
  EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 1, 0, 11), 1);
  // Unlike a live view, which is released by its first WM_DESTROY, this one answers 1 both times
  // and stays registered.
  EXPECT_EQ(m_terminal.ProcMsg(WM_DESTROY, 0, 0, 11), 1);
  EXPECT_EQ(m_terminal.ProcMsg(WM_DESTROY, 0, 0, 11), 1) << "WM_DESTROY does not release it";
  EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 0, 0, 0), 1);
  m_terminal.AdvanceClock(3000);
  // Slot 12 was sent only a refresh with wParam 0 and the timer, neither of which asks for the
  // list. A 116 here could therefore only come from the dead view in slot 11.
  for (const auto &r : m_terminal.Requests()) EXPECT_NE(r.nRequest, 116) << "only slot 12 may ask";

  // ExitModule is what frees such a slot, after which Show makes a new view.
  m_terminal.ExitModule(11);
  EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 1, 0, 11), 0);
  EXPECT_EQ(m_terminal.Show(11, hWndOther), 1);
  EXPECT_NE(TestTerminal::ViewOf(hWndOther), nullptr);
}

TEST_F(SlotViews, AShowMadeFromInsideTheTerminalsAnswerLeavesOneViewInTheSlot) {
  HWND hWndSlot = m_terminal.CreateSlot(0, 0, 400, 300);
  int nNested = 0;
  m_terminal.SetRequestHook([&](const zrtest::RequestRecord &r) {
    // The counter goes up before the nested Show starts, so a list request made by that Show
    // cannot nest again.
    if (r.nRequest == 116 && nNested++ == 0) {
      EXPECT_EQ(m_terminal.Show(13, hWndSlot), 1);
    }
  });
  EXPECT_EQ(m_terminal.Show(13, hWndSlot), 1);
  // The hook refers to locals of this test, so it is removed as soon as the outer Show is done.
  m_terminal.SetRequestHook(nullptr);
  HWND hWndView = TestTerminal::ViewOf(hWndSlot);
  ASSERT_NE(hWndView, nullptr);
  EXPECT_EQ(GetWindow(hWndView, GW_HWNDNEXT), nullptr);
  m_terminal.ExitModule(13);
  // Closing slot 13 once must empty the window; a second view left by the nested Show would still
  // be found here.
  EXPECT_EQ(TestTerminal::ViewOf(hWndSlot), nullptr);
}

TEST_F(SlotViews, ShowAndExitCyclesLeaveTheLiveGdiObjectCountWhereItWas) {
  HWND hWndSlot = m_terminal.CreateSlot(0, 0, 800, 500);
  // One cycle first: shared icons and the cursor load once for the process.
  ASSERT_EQ(m_terminal.Show(1, hWndSlot), 1);
  m_terminal.Pump();
  m_terminal.ExitModule(1);
  m_terminal.Pump();
  const DWORD dwBaseline = TestTerminal::GdiObjectCount();
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(m_terminal.Show(1, hWndSlot), 1);
    m_terminal.Pump();
    // Even rounds refresh quotes only and close by ExitModule; odd rounds reload the list and
    // close by WM_DESTROY. The width runs from 400 to 419, so each round also resizes the view,
    // and the clock step lets the order load run.
    m_terminal.ProcMsg(kRefresh, i % 2, 0, 1);
    m_terminal.ArrangeWnd(400 + i, 300, 1);
    m_terminal.AdvanceClock(3000);
    if (i % 2 == 0) {
      m_terminal.ExitModule(1);
    } else {
      m_terminal.ProcMsg(WM_DESTROY, 0, 0, 1);
    }
    // Lets queued messages finish before the next round or the final count.
    m_terminal.Pump();
  }
  EXPECT_EQ(TestTerminal::GdiObjectCount(), dwBaseline);
}

}  // namespace
