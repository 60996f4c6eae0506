// The view's life: its scroll bar child, the order timer, the host's data
// message and the scroll bar's position message.
#include "view_fixture.h"

namespace {

using ViewLifecycle = ViewWindow;

int CountRequests(const FakeDataHost &host, int nRequest) {
  int n = 0;
  for (const FakeDataHost::Call &call : host.calls) n += call.request == nRequest;
  return n;
}

TEST_F(ViewLifecycle, CreationMakesAHiddenScrollBarAtTheRightEdge) {
  CMyScrollBar *pBar = m_pView->m_pScrollBar;
  ASSERT_NE(pBar, nullptr);
  EXPECT_EQ(m_pView->m_hWnd, ::GetParent(pBar->m_hWnd));
  EXPECT_EQ(16010, ::GetDlgCtrlID(pBar->m_hWnd));
  EXPECT_EQ(m_pView->m_hWnd, pBar->m_hNotifyWnd);
  EXPECT_EQ(2137u, pBar->m_nNotifyMsg);
  EXPECT_FALSE(::IsWindowVisible(pBar->m_hWnd));
  RECT rc;
  ::GetWindowRect(pBar->m_hWnd, &rc);
  EXPECT_EQ(kParentX + 1150 - 15, rc.left);
  EXPECT_EQ(kParentY, rc.top);
  EXPECT_EQ(15, rc.right - rc.left);
  EXPECT_EQ(300, rc.bottom - rc.top);
  // The window class of a view: double-clicks, redraw on resizing.
  EXPECT_EQ(static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW),
            ::GetClassLongPtr(m_pView->m_hWnd, GCL_STYLE) & (CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
}

TEST_F(ViewLifecycle, TheTimerReloadsTheOrdersEvery3000MsWhileTheViewHasAWidth) {
  LoadOrders(3);
  m_host.calls.clear();
  ::PlatAdvanceClock(2999);
  Pump();
  EXPECT_EQ(0, CountRequests(m_host, 117));
  ::PlatAdvanceClock(1);
  Pump();
  EXPECT_EQ(2, CountRequests(m_host, 117));  // size, then fill
  ::PlatAdvanceClock(3000);
  Pump();
  EXPECT_EQ(4, CountRequests(m_host, 117));

  ::MoveWindow(m_pView->m_hWnd, 0, 0, 0, 300, TRUE);
  m_host.calls.clear();
  for (int i = 0; i < 3; ++i) {
    ::PlatAdvanceClock(3000);
    Pump();
  }
  EXPECT_TRUE(m_host.calls.empty());
  ::MoveWindow(m_pView->m_hWnd, 0, 0, 1150, 300, TRUE);
  ::PlatAdvanceClock(3000);
  Pump();
  EXPECT_EQ(2, CountRequests(m_host, 117));
}

TEST_F(ViewLifecycle, DataMessageReloadsAllOnlyForWParam1) {
  LoadContracts({350, 352, 348, 351});
  struct Case {
    WPARAM wParam;
    int n116, n104;
  };
  const Case cases[] = {{1, 1, 4}, {0, 0, 4}, {2, 0, 4}};
  for (const Case &c : cases) {
    m_host.calls.clear();
    ::SendMessage(m_pView->m_hWnd, 3033, c.wParam, 0);
    EXPECT_EQ(c.n116, CountRequests(m_host, 116)) << c.wParam;
    EXPECT_EQ(c.n104, CountRequests(m_host, 104)) << c.wParam;
    EXPECT_EQ(25, m_pView->m_arrCellRects.GetSize()) << c.wParam;
  }
  // A full reload to five contracts lays the grid out anew.
  LoadContracts({350, 352, 348, 351, 349});
  ::SendMessage(m_pView->m_hWnd, 3033, 1, 0);
  EXPECT_EQ(36, m_pView->m_arrCellRects.GetSize());
}

class ViewScrolling : public ViewWindow {
 protected:
  // A list 220 pixels high holds 10 rows below its header band.
  void SetUp() override {
    CreateView(1100, 220);
    LoadOrders(30);
    Paint();
    ASSERT_EQ(10, m_pView->m_nPageRows);
    m_pView->PlaceScrollBar();
  }
  LRESULT Scroll(int nPos) { return ::SendMessage(m_pView->m_hWnd, 2137, nPos, 0); }
};

TEST_F(ViewScrolling, PositionMessageMovesTheFirstRowAndTheThumb) {
  EXPECT_TRUE(::IsWindowVisible(m_pView->m_pScrollBar->m_hWnd));
  EXPECT_EQ(1, Scroll(7));
  EXPECT_EQ(7, m_pView->m_nFirstRow);
  EXPECT_EQ(7, m_pView->m_nScrollPos);
  EXPECT_EQ(7, m_pView->m_pScrollBar->m_nPos);
  // The same position again changes nothing but the thumb.
  m_pView->m_pScrollBar->SetPos(0, FALSE);
  EXPECT_EQ(1, Scroll(7));
  EXPECT_EQ(7, m_pView->m_nFirstRow);
  EXPECT_EQ(7, m_pView->m_pScrollBar->m_nPos);
  Scroll(40);
  EXPECT_EQ(29, m_pView->m_nFirstRow);  // never beyond the last order
}

TEST_F(ViewScrolling, NothingToScrollChangesNothing) {
  LoadOrders(10);
  m_pView->PlaceScrollBar();
  EXPECT_FALSE(::IsWindowVisible(m_pView->m_pScrollBar->m_hWnd));
  EXPECT_EQ(1, Scroll(5));
  EXPECT_EQ(0, m_pView->m_nFirstRow);
  EXPECT_EQ(0, m_pView->m_nScrollPos);
}

TEST_F(ViewScrolling, FirstRowNeverGoesBelowZeroAfterTheCountDrops) {
  Scroll(20);
  ASSERT_EQ(20, m_pView->m_nFirstRow);
  // Twelve orders left: the stored position 20 is far past the new range,
  // and moving back from it would take the first row below zero.
  LoadOrders(12);
  m_pView->PlaceScrollBar();
  Scroll(1);
  EXPECT_EQ(1, m_pView->m_nFirstRow);
  Scroll(0);
  EXPECT_EQ(0, m_pView->m_nFirstRow);
  m_pView->m_nFirstRow = 11;  // as the clamp to the last order can leave it
  m_pView->m_nScrollPos = 20;
  Scroll(2);
  EXPECT_EQ(0, m_pView->m_nFirstRow);
  Paint();  // the rows show the first orders, nothing is read out of range
  EXPECT_EQ(10, m_pView->m_arrOrderRects.GetSize());
}

TEST_F(ViewScrolling, ResizeClearsTheHighlightAndMovesTheThumbBackUntilTheNextTick) {
  Scroll(7);
  m_pView->m_nSelRow = 9;
  ::MoveWindow(m_pView->m_hWnd, 0, 0, 1000, 220, TRUE);
  EXPECT_EQ(-1, m_pView->m_nSelRow);
  EXPECT_EQ(0, m_pView->m_pScrollBar->m_nPos);
  EXPECT_EQ(7, m_pView->m_nFirstRow);
  EXPECT_EQ(7, m_pView->m_nScrollPos);
  ::PlatAdvanceClock(3000);
  Pump();
  EXPECT_EQ(7, m_pView->m_pScrollBar->m_nPos);
}

}  // namespace
