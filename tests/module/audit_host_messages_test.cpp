// Messages that only the system sends while it creates or destroys a window,
// arriving instead from the terminal through ZR_ProcMsg: the view keeps its
// one scroll bar, its window and its refresh timer, and its window still
// goes when the view is closed.
#include <windows.h>

#include <vector>

#include <gtest/gtest.h>

#include "support/TestTerminal.h"

using zrtest::TestTerminal;

namespace {

int ChildCount(HWND hWnd) {
  int n = 0;
  for (HWND h = GetWindow(hWnd, GW_CHILD); h != NULL; h = GetWindow(h, GW_HWNDNEXT)) ++n;
  return n;
}

class HostLifecycleMessages : public ::testing::TestWithParam<UINT> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_terminal.IsLoaded());
    m_terminal.SetContracts({{"IF2409", 47, 0, 3500.f, 3501.2f},
                             {"IF2410", 47, 0, 3510.f, 3512.4f},
                             {"IF2411", 47, 0, 3520.f, 3519.0f},
                             {"IF2412", 47, 0, 3530.f, 3531.0f}});
    m_hWndSlot = m_terminal.CreateSlot(0, 0, 600, 400);
    ASSERT_EQ(m_terminal.Show(kSlot, m_hWndSlot), 1);
    m_terminal.Pump();
    m_hWndView = TestTerminal::ViewOf(m_hWndSlot);
    ASSERT_NE(m_hWndView, static_cast<HWND>(NULL));
    m_terminal.ClearRecords();
  }

  static constexpr UINT kSlot = 9;
  TestTerminal m_terminal;
  HWND m_hWndSlot = NULL;
  HWND m_hWndView = NULL;
};

TEST_P(HostLifecycleMessages, LeaveTheViewWhole) {
  const UINT message = GetParam();
  CREATESTRUCT cs = {};
  EXPECT_EQ(m_terminal.ProcMsg(message, 0, reinterpret_cast<LPARAM>(&cs), kSlot), 1);
  EXPECT_EQ(m_terminal.ProcMsg(message, 0, 0, 0), 1);
  EXPECT_TRUE(IsWindow(m_hWndView));
  EXPECT_EQ(ChildCount(m_hWndView), 1) << "one scroll bar";

  m_terminal.AdvanceClock(3000);
  const std::vector<int> kOrderLoad = {117, 117};
  EXPECT_EQ(m_terminal.RequestCodes(), kOrderLoad) << "the view still serves its window";

  m_terminal.ExitModule(kSlot);
  EXPECT_FALSE(IsWindow(m_hWndView)) << "closing the view takes its window";
  EXPECT_EQ(ChildCount(m_hWndSlot), 0);
}

INSTANTIATE_TEST_SUITE_P(SystemOnly, HostLifecycleMessages,
                         ::testing::Values(WM_NCCREATE, WM_CREATE, WM_NCDESTROY));

}  // namespace
