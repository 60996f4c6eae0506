// Lifetimes a careless terminal gets wrong: it destroys a slot window under
// a registered view, closes or shows views from inside the module's own
// callbacks, and unloads the module with views still open. Each is tested
// for what it does; none may crash or leave a window or GDI object behind.
#include <plathost.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestTerminal.h"

using zrtest::TerminalContract;
using zrtest::TerminalOrder;
using zrtest::TestTerminal;

namespace {

const UINT kRefresh = 3033;

std::vector<TerminalContract> FourContracts() {
  return {{"IF2409", 47, 0, 3500.f, 3501.2f},
          {"IF2410", 47, 0, 3510.f, 3512.4f},
          {"IF2411", 47, 0, 3520.f, 3519.0f},
          {"IF2412", 47, 0, 3530.f, 3531.0f}};
}

// A link handler of the test's own, so that it can call back into the
// module while the module's handler that sent the link is still running.
std::function<void(const std::string &)> g_onLink;
int CALLBACK ReenteringLink(LPCSTR, int, LPCSTR pszLink, int nLength, int, int, int) {
  if (g_onLink) g_onLink(std::string(pszLink, static_cast<size_t>(nLength)));
  return 0;
}

class ViewLifetimes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_terminal.IsLoaded());
    m_terminal.SetContracts(FourContracts());
    m_terminal.SetOrders({{7, 2, 1.5, 2.5, 300.0, "IF2409", "IF2410", 0}});
    m_dwGdiBaseline = TestTerminal::GdiObjectCount();
  }
  void TearDown() override {
    g_onLink = nullptr;
    m_terminal.SetRequestHook(nullptr);
  }

  HWND ShowInNewSlot(UINT nSlot) {
    HWND hWndSlot = m_terminal.CreateSlot(10, 10, 600, 400);
    EXPECT_EQ(m_terminal.Show(nSlot, hWndSlot), 1);
    m_terminal.Pump();
    return hWndSlot;
  }

  void UseReenteringLink() { m_terminal.RegisterCallBack(TestTerminal::RequestCallback(), &ReenteringLink); }

  TestTerminal m_terminal;
  DWORD m_dwGdiBaseline = 0;
};

TEST_F(ViewLifetimes, SlotWindowDestroyedUnderItsViewLeavesTheSlotSafeUntilExit) {
  HWND hWndSlot = ShowInNewSlot(4);
  ASSERT_TRUE(DestroyWindow(hWndSlot));
  m_terminal.Pump();
  m_terminal.ClearRecords();

  // The view stays registered without its window: every per-slot call is
  // taken and leaves it alone, and no request is made for it.
  EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 1, 0, 4), 1);
  EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 0, 0, 0), 1);
  m_terminal.ArrangeWnd(300, 200, 4);
  EXPECT_EQ(m_terminal.ProcMsg(WM_DESTROY, 0, 0, 4), 1);
  m_terminal.AdvanceClock(6000);
  HWND hWndNew = m_terminal.CreateSlot(0, 0, 300, 200);
  EXPECT_EQ(m_terminal.ShowModule(hWndNew, 0, 4), 1);
  EXPECT_EQ(TestTerminal::ViewOf(hWndNew), nullptr) << "the slot keeps its windowless view until it is exited";
  EXPECT_TRUE(m_terminal.RequestCodes().empty());

  m_terminal.ExitModule(4);
  EXPECT_EQ(m_terminal.Show(4, hWndNew), 1);
  EXPECT_NE(TestTerminal::ViewOf(hWndNew), nullptr) << "after the exit the slot shows a new view";
  m_terminal.ExitModule(4);
  DestroyWindow(hWndNew);
  m_terminal.Pump();
  EXPECT_EQ(TestTerminal::GdiObjectCount(), m_dwGdiBaseline);
}

// The host closes a view from inside a request the view's own handler made:
// the view leaves its slot at once and goes when the module's code is done.
TEST_F(ViewLifetimes, CloseFromInsideTheViewsOwnRequestWaitsForTheHandlerToReturn) {
  struct Case {
    const char *pszName;
    std::function<void(TestTerminal &)> close;
    std::function<void(TestTerminal &)> trigger;  // makes the view ask for data
    bool bFromMessageLoop;                        // the outermost frame is the host's message loop
  };
  const Case cases[] = {
      {"exit in a 3033 refresh", [](TestTerminal &t) { t.ExitModule(4); },
       [](TestTerminal &t) { t.ProcMsg(kRefresh, 1, 0, 4); }, false},
      {"WM_DESTROY in a 3033 refresh", [](TestTerminal &t) { t.ProcMsg(WM_DESTROY, 0, 0, 4); },
       [](TestTerminal &t) { t.ProcMsg(kRefresh, 0, 0, 4); }, false},
      {"exit in a broadcast", [](TestTerminal &t) { t.ExitModule(4); },
       [](TestTerminal &t) { t.ProcMsg(kRefresh, 0, 0, 0); }, false},
      {"exit in the order timer", [](TestTerminal &t) { t.ExitModule(4); },
       [](TestTerminal &t) { t.AdvanceClock(3000); }, true},
      {"WM_DESTROY in the order timer", [](TestTerminal &t) { t.ProcMsg(WM_DESTROY, 0, 0, 4); },
       [](TestTerminal &t) { t.AdvanceClock(3000); }, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pszName);
    HWND hWndSlot = ShowInNewSlot(4);
    HWND hWndView = TestTerminal::ViewOf(hWndSlot);
    ASSERT_NE(hWndView, nullptr);
    int nCloses = 0;
    m_terminal.SetRequestHook([&](const zrtest::RequestRecord &) {
      if (nCloses++ == 0) c.close(m_terminal);
    });
    c.trigger(m_terminal);
    m_terminal.SetRequestHook(nullptr);
    EXPECT_EQ(nCloses > 0, true);
    if (c.bFromMessageLoop) {
      // Still there, hidden and silent, until the host calls in again.
      EXPECT_TRUE(IsWindow(hWndView));
      EXPECT_FALSE(IsWindowVisible(hWndView));
      m_terminal.ClearRecords();
      m_terminal.AdvanceClock(9000);
      EXPECT_TRUE(m_terminal.RequestCodes().empty()) << "a closed view asks for nothing";
      m_terminal.ProcMsg(kRefresh, 0, 0, 0);
    }
    EXPECT_FALSE(IsWindow(hWndView));
    EXPECT_EQ(TestTerminal::ViewOf(hWndSlot), nullptr);
    // The slot is free again.
    EXPECT_EQ(m_terminal.Show(4, hWndSlot), 1);
    EXPECT_NE(TestTerminal::ViewOf(hWndSlot), nullptr);
    m_terminal.ExitModule(4);
    DestroyWindow(hWndSlot);
    m_terminal.Pump();
    EXPECT_EQ(TestTerminal::GdiObjectCount(), m_dwGdiBaseline);
  }
}

TEST_F(ViewLifetimes, RequestAnswerThatShowsAnotherSlotMakesBothViews) {
  HWND hWndOther = m_terminal.CreateSlot(620, 10, 400, 300);
  bool bShown = false;
  m_terminal.SetRequestHook([&](const zrtest::RequestRecord &r) {
    if (r.nRequest == 116 && !bShown) {
      bShown = true;
      EXPECT_EQ(m_terminal.Show(9, hWndOther), 1);
    }
  });
  HWND hWndSlot = ShowInNewSlot(4);
  m_terminal.SetRequestHook(nullptr);
  EXPECT_NE(TestTerminal::ViewOf(hWndSlot), nullptr);
  EXPECT_NE(TestTerminal::ViewOf(hWndOther), nullptr);
  m_terminal.ExitModule(9);
  m_terminal.ExitModule(4);
  m_terminal.Pump();
  EXPECT_EQ(TestTerminal::GdiObjectCount(), m_dwGdiBaseline);
}

TEST_F(ViewLifetimes, LinkHandlerThatSendsARefreshReloadsTheViewUnderTheClick) {
  HWND hWndSlot = ShowInNewSlot(4);
  HWND hWndView = TestTerminal::ViewOf(hWndSlot);
  UseReenteringLink();
  std::vector<std::string> links;
  g_onLink = [&](const std::string &strLink) {
    links.push_back(strLink);
    m_terminal.ClearRecords();
    EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 1, 0, 4), 1);
    EXPECT_EQ(m_terminal.RequestCodes(), (std::vector<int>{116, 104, 104, 104, 104}));
  };
  m_terminal.LeftDoubleClick(hWndView, 3, 3);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_NE(links[0].find("TLCFG"), std::string::npos);
  EXPECT_TRUE(IsWindowVisible(hWndView));
}

TEST_F(ViewLifetimes, LinkHandlerThatClosesTheViewUnderTheClick) {
  for (UINT nClose : {static_cast<UINT>(WM_DESTROY), 0u}) {
    SCOPED_TRACE(nClose == WM_DESTROY ? "WM_DESTROY" : "ZR_ExitModule");
    HWND hWndSlot = ShowInNewSlot(4);
    HWND hWndView = TestTerminal::ViewOf(hWndSlot);
    UseReenteringLink();
    int nLinks = 0;
    g_onLink = [&](const std::string &) {
      ++nLinks;
      if (nClose == WM_DESTROY)
        m_terminal.ProcMsg(WM_DESTROY, 0, 0, 4);
      else
        m_terminal.ExitModule(4);
    };
    m_terminal.LeftDoubleClick(hWndView, 3, 3);
    g_onLink = nullptr;
    EXPECT_EQ(nLinks, 1);
    // The click came from the message loop: the view goes at the next call.
    EXPECT_FALSE(IsWindowVisible(hWndView));
    m_terminal.ArrangeWnd(100, 100, 77);
    EXPECT_FALSE(IsWindow(hWndView));
    DestroyWindow(hWndSlot);
    m_terminal.Pump();
    EXPECT_EQ(TestTerminal::GdiObjectCount(), m_dwGdiBaseline);
  }
}

// Messages that only the window manager sends about a window's life, passed
// by a careless host: the view neither runs its creation again nor lets go
// of its window, so the exit still closes everything it made.
TEST_F(ViewLifetimes, WindowLifeMessagesFromTheHostLeaveTheViewWhole) {
  for (UINT nMessage :
       {static_cast<UINT>(WM_NCCREATE), static_cast<UINT>(WM_CREATE), static_cast<UINT>(WM_NCDESTROY)}) {
    SCOPED_TRACE(nMessage);
    HWND hWndSlot = ShowInNewSlot(4);
    HWND hWndView = TestTerminal::ViewOf(hWndSlot);
    ASSERT_NE(hWndView, nullptr);
    EXPECT_EQ(m_terminal.ProcMsg(nMessage, 0, 0, 4), 1);
    EXPECT_EQ(m_terminal.ProcMsg(nMessage, 0, 0, 0), 1);
    HWND hWndBar = GetWindow(hWndView, GW_CHILD);
    EXPECT_NE(hWndBar, nullptr);
    EXPECT_EQ(GetWindow(hWndBar, GW_HWNDNEXT), nullptr) << "one scroll bar";
    m_terminal.ClearRecords();
    EXPECT_EQ(m_terminal.ProcMsg(kRefresh, 0, 0, 4), 1);
    EXPECT_FALSE(m_terminal.RequestCodes().empty()) << "the view still serves its slot";
    m_terminal.ExitModule(4);
    EXPECT_FALSE(IsWindow(hWndView));
    EXPECT_FALSE(IsWindow(hWndBar));
    DestroyWindow(hWndSlot);
    m_terminal.Pump();
    EXPECT_EQ(TestTerminal::GdiObjectCount(), m_dwGdiBaseline);
  }
}

// A terminal that unloads the module with views open: the module closes
// them as it goes, so no window is left whose code is gone.
TEST(ModuleUnload, ViewsLeftOpenAreClosedAndTheHostWindowsStaySafe) {
  const DWORD dwBaseline = TestTerminal::GdiObjectCount();
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(NULL);
  wc.lpszClassName = "ZRSloppyHostSlot";
  RegisterClassA(&wc);
  HWND hWndFrame =
      CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 700, NULL, NULL, wc.hInstance, NULL);
  std::vector<HWND> slots;
  for (int i = 0; i < 2; ++i) {
    HMODULE hModule = LoadLibraryA(zrtest::kPluginFile);
    ASSERT_NE(hModule, nullptr);
    auto pfnShow = reinterpret_cast<int(CDECL *)(HWND, DWORD, UINT)>(
        reinterpret_cast<void (*)()>(GetProcAddress(hModule, "ZR_ShowModule")));
    auto pfnProcMsg = reinterpret_cast<int(CDECL *)(UINT, WPARAM, LPARAM, UINT)>(
        reinterpret_cast<void (*)()>(GetProcAddress(hModule, "ZR_ProcMsg")));
    ASSERT_NE(pfnShow, nullptr);
    slots.clear();
    for (UINT nSlot = 1; nSlot <= 3; ++nSlot) {
      HWND hWndSlot = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD | WS_VISIBLE, 10, 10 + 200 * (nSlot - 1), 500,
                                      190, hWndFrame, NULL, wc.hInstance, NULL);
      slots.push_back(hWndSlot);
      EXPECT_EQ(pfnShow(hWndSlot, 0, nSlot), 1);
      EXPECT_NE(TestTerminal::ViewOf(hWndSlot), nullptr);
    }
    pfnProcMsg(kRefresh, 1, 0, 0);
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    EXPECT_TRUE(FreeLibrary(hModule));
    for (HWND hWndSlot : slots) EXPECT_EQ(TestTerminal::ViewOf(hWndSlot), nullptr);
    // What the host does next reaches no code of the module.
    PlatAdvanceClock(10000);
    SetCursorPos(100, 100);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    InvalidateRect(hWndFrame, NULL, TRUE);
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    for (HWND hWndSlot : slots) DestroyWindow(hWndSlot);
  }
  DestroyWindow(hWndFrame);
  UnregisterClassA(wc.lpszClassName, wc.hInstance);
  EXPECT_EQ(TestTerminal::GdiObjectCount(), dwBaseline);
}

}  // namespace
