// The plug-in when memory runs out: every allocation the plug-in makes in
// one show-paint-refresh-click-close cycle of a view is failed in turn,
// once and from then on (memory that stays exhausted); on Windows also a
// sample of its GDI objects and DCs. Each run must end
// with the terminal alive, its slot window alive and its own, no GDI object
// or window left behind, and a new view in the same slot painted whole.
#include <plathost.h>
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FailingOperatorNew.h"
#include "support/TestTerminal.h"

using zrtest::Snapshot;
using zrtest::TerminalContract;
using zrtest::TerminalOrder;
using zrtest::TestTerminal;

namespace {

const UINT kRefresh = 3033;
const UINT kSlot = 9;
const int kWidth = 900, kHeight = 320;

std::vector<TerminalContract> FiveContracts() {
  return {{"IF2501", 1, 0, 3500, 3500},
          {"IF2502", 1, 0, 3510, 3512},
          {"IF2503", 1, 0, 3490, 3488},
          {"IF2506", 1, 0, 3505, 3506.5f},
          {"IF2509", 1, 0, 3495, 3497}};
}

std::vector<TerminalOrder> Orders(int nCount) {
  std::vector<TerminalOrder> orders;
  for (int k = 1; k <= nCount; ++k) {
    TerminalOrder order;
    order.nNumber = 100 + k;
    order.byStatus = (BYTE)(1 + k % 6);
    order.dLastSpread = 2.5 - k;
    order.strFirstLeg = "IF2501";
    order.strSecondLeg = "IF2502";
    orders.push_back(order);
  }
  return orders;
}

bool SamePicture(const Snapshot &a, const Snapshot &b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

class MemoryFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_terminal.IsLoaded());
    m_terminal.SetContracts(FiveContracts());
    m_terminal.SetOrders(Orders(30));
    m_hSlot = m_terminal.CreateSlot(0, 0, kWidth, kHeight);
    m_pfnSlotProc = GetWindowLongPtrA(m_hSlot, GWLP_WNDPROC);
    zrtest::CountAllocationsOf(zrtest::kPluginFile);
    m_terminal.Pump();
    m_dwGdiBaseline = TestTerminal::GdiObjectCount();
  }
  void TearDown() override {
    for (int kind = 0; kind < PLATFAULT_COUNT; ++kind) PlatFailNth(static_cast<PLATFAULTKIND>(kind), 0, FALSE);
    zrtest::CountAllocationsOf(nullptr);
  }

  // Show, paint, a full and a quote refresh, an order tick, a hover, a
  // click on a cell and on an order row, a double-click, the popup menu,
  // a resize, close. Returns what ZR_ShowModule returned.
  int Cycle() {
    const int nShown = m_terminal.ShowModule(m_hSlot, 0, kSlot);
    m_terminal.Pump();
    HWND hView = TestTerminal::ViewOf(m_hSlot);
    m_terminal.ProcMsg(kRefresh, 1, 0, kSlot);
    m_terminal.ProcMsg(kRefresh, 0, 0, kSlot);
#if defined(_WIN32)
    // Time is real under Wine: the order tick is sent, not waited for, and
    // one click stands for the mouse.
    if (hView != NULL) SendMessageA(hView, WM_TIMER, 111, 0);
    if (hView != NULL) m_terminal.LeftClick(hView, 400, 250);
#else
    m_terminal.AdvanceClock(3000);
    if (hView != NULL) {
      m_terminal.MoveMouse(hView, 300, 60);
      m_terminal.LeftClick(hView, 300, 60);
      m_terminal.AdvanceClock(1000);
      m_terminal.LeftClick(hView, 400, 250);
      m_terminal.AdvanceClock(1000);
      m_terminal.LeftDoubleClick(hView, 300, 60);
      m_terminal.AdvanceClock(1000);
      m_terminal.ChooseMenuCommand(0);
      m_terminal.RightClick(hView, 300, 60);
    }
#endif
    m_terminal.ArrangeWnd(kWidth - 40, kHeight, kSlot);
    m_terminal.Pump();
    m_terminal.ExitModule(kSlot);
    m_terminal.Pump();
    return nShown;
  }

  // A fresh view in the slot, painted, and its picture; then closed.
  Snapshot FreshPicture() {
    EXPECT_EQ(m_terminal.ShowModule(m_hSlot, 0, kSlot), 1);
    m_terminal.Pump();
    Snapshot shot = TestTerminal::Capture(TestTerminal::ViewOf(m_hSlot));
    m_terminal.ExitModule(kSlot);
    m_terminal.Pump();
    return shot;
  }

  // What every run must leave: the slot alive, its own procedure, no child,
  // no GDI object; and a new view in it paints as one never failed.
  void ExpectSound(const std::string &strRun, const Snapshot &reference) {
    SCOPED_TRACE(strRun);
    ASSERT_TRUE(IsWindow(m_hSlot));
    EXPECT_EQ(GetWindowLongPtrA(m_hSlot, GWLP_WNDPROC), m_pfnSlotProc);
    EXPECT_EQ(TestTerminal::ViewOf(m_hSlot), nullptr);
    EXPECT_EQ(TestTerminal::GdiObjectCount(), m_dwGdiBaseline);
    EXPECT_TRUE(SamePicture(FreshPicture(), reference));
  }

  TestTerminal m_terminal;
  HWND m_hSlot = NULL;
  LONG_PTR m_pfnSlotProc = 0;
  DWORD m_dwGdiBaseline = 0;
};

// What fails: the plug-in's allocations everywhere; on Windows also the GDI
// objects and DCs it makes, counted at its imports.
struct FaultKind {
  PLATFAULTKIND kind;
  const char *pszName;
};
const FaultKind kKinds[] = {
    {PLATFAULT_NEW, "allocation"},
#if defined(_WIN32)
    {PLATFAULT_FONT, "font"},      {PLATFAULT_PEN, "pen"}, {PLATFAULT_BRUSH, "brush"},
    {PLATFAULT_BITMAP, "bitmap"},  {PLATFAULT_DC, "DC"},
#endif
};

// Every allocation; of the GDI kinds under Wine, where each run costs real
// time and a cycle makes thousands of pens, about a dozen points spread
// over the cycle, the first and the last among them.
LONG StepOver(PLATFAULTKIND kind, LONG nPoints) {
  if (kind == PLATFAULT_NEW || nPoints <= 12) return 1;
  return nPoints / 12;
}

TEST_F(MemoryFaults, EveryFailurePointOfAViewCycleOnceOrForGood) {
  const Snapshot reference = FreshPicture();
  ASSERT_GT(reference.Width(), 0);
  for (const FaultKind &kind : kKinds) {
    PlatFailNth(kind.kind, 0, FALSE);
    ASSERT_EQ(Cycle(), 1);
    const LONG nPoints = PlatFaultCalls(kind.kind);
    ASSERT_GT(nPoints, 0) << "the cycle makes no " << kind.pszName << " the counter sees";
    ExpectSound(std::string("the cycle without failures, counting ") + kind.pszName, reference);
    const LONG nStep = StepOver(kind.kind, nPoints);
    for (BOOL bStay : {FALSE, TRUE}) {
      for (LONG n = 1; n <= nPoints; n = (n < nPoints && n + nStep > nPoints) ? nPoints : n + nStep) {
        PlatFailNth(kind.kind, n, bStay);
        Cycle();
        PlatFailNth(kind.kind, 0, FALSE);
        ExpectSound(std::string(kind.pszName) + (bStay ? "s failing from the " : " failing at the ") +
                        std::to_string(n) + "th of " + std::to_string(nPoints),
                    reference);
        if (HasFailure()) return;
      }
    }
  }
}

TEST_F(MemoryFaults, ShowFailingForWantOfMemoryLeavesTheSlotToALaterShow) {
  PlatFailNth(PLATFAULT_NEW, 1, TRUE);
  EXPECT_EQ(m_terminal.ShowModule(m_hSlot, 0, kSlot), 0);
  PlatFailNth(PLATFAULT_NEW, 0, FALSE);
  m_terminal.Pump();
  ASSERT_TRUE(IsWindow(m_hSlot));
  EXPECT_EQ(TestTerminal::ViewOf(m_hSlot), nullptr);
  EXPECT_EQ(m_terminal.ShowModule(m_hSlot, 0, kSlot), 1);
  m_terminal.Pump();
  EXPECT_NE(TestTerminal::ViewOf(m_hSlot), nullptr);
  EXPECT_GT(TestTerminal::GdiObjectCount(), m_dwGdiBaseline) << "the view's brush is counted while it lives";
  m_terminal.ExitModule(kSlot);
  EXPECT_EQ(TestTerminal::GdiObjectCount(), m_dwGdiBaseline);
}

}  // namespace

namespace {

// A terminal whose memory is exhausted before it first calls the module:
// nothing the module keeps per thread may need memory at that first call.
TEST(MemoryFaultsFromTheStart, FirstCallsWithMemoryExhaustedFailAndLaterOnesWork) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(NULL);
  wc.lpszClassName = "ZRFaultsSlot";
  RegisterClassA(&wc);
  HWND hWndSlot =
      CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 300, NULL, NULL, wc.hInstance, NULL);
  HMODULE hModule = LoadLibraryA(zrtest::kPluginFile);
  ASSERT_NE(hModule, nullptr);
  auto pfnInit =
      reinterpret_cast<int(CDECL *)()>(reinterpret_cast<void (*)()>(GetProcAddress(hModule, "ZR_InitModule")));
  auto pfnShow = reinterpret_cast<int(CDECL *)(HWND, DWORD, UINT)>(
      reinterpret_cast<void (*)()>(GetProcAddress(hModule, "ZR_ShowModule")));
  auto pfnExit =
      reinterpret_cast<void(CDECL *)(UINT)>(reinterpret_cast<void (*)()>(GetProcAddress(hModule, "ZR_ExitModule")));
  ASSERT_TRUE(pfnInit && pfnShow && pfnExit);

  zrtest::CountAllocationsOf(zrtest::kPluginFile);
  PlatFailNth(PLATFAULT_NEW, 1, TRUE);
  EXPECT_EQ(pfnInit(), 1);
  EXPECT_EQ(pfnShow(hWndSlot, 0, 1), 0);
  PlatFailNth(PLATFAULT_NEW, 0, FALSE);
  zrtest::CountAllocationsOf(nullptr);
  EXPECT_TRUE(IsWindow(hWndSlot));
  EXPECT_EQ(TestTerminal::ViewOf(hWndSlot), nullptr);

  EXPECT_EQ(pfnShow(hWndSlot, 0, 1), 1);
  EXPECT_NE(TestTerminal::ViewOf(hWndSlot), nullptr);
  pfnExit(1);
  EXPECT_EQ(TestTerminal::ViewOf(hWndSlot), nullptr);
  EXPECT_TRUE(FreeLibrary(hModule));
  DestroyWindow(hWndSlot);
  UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

}  // namespace
