// The view's life: its scroll bar child, messages sent to it out of turn,
// the order timer, the host's data message, the scroll bar's position
// message, and which part of the view each of them repaints.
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

// A WM_CREATE sent to a live view changes nothing.
TEST_F(ViewLifecycle, ARepeatedCreateMessageKeepsTheOneScrollBar) {
  CMyScrollBar *pBar = m_pView->m_pScrollBar;
  ASSERT_NE(pBar, nullptr);
  CREATESTRUCT cs = {};
  EXPECT_EQ(::SendMessage(m_pView->m_hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)), 0);
  EXPECT_EQ(m_pView->m_pScrollBar, pBar);
  HWND hChild = ::GetWindow(m_pView->m_hWnd, GW_CHILD);
  EXPECT_EQ(hChild, pBar->m_hWnd);
  EXPECT_EQ(::GetWindow(hChild, GW_HWNDNEXT), static_cast<HWND>(NULL));
}

}  // namespace

// Which part of the view each action invalidates, and whether it asks for
// the background to be erased: the view records the WM_ERASEBKGND that the
// next paint sends.
class CEraseCountingView : public CArbMatrixWnd {
 public:
  int m_nErases = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_ERASEBKGND) ++m_nErases;
    return CArbMatrixWnd::WindowProc(message, wParam, lParam);
  }
};

class ViewInvalidation : public ViewWindow {
 protected:
  void SetUp() override {
    CreateView(1150, 250);
    delete m_pView;
    m_pProbe = new CEraseCountingView;
    m_pView = m_pProbe;
    ASSERT_TRUE(
        m_pView->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1150, 250), CWnd::FromHandle(m_hParent), 0));
    LoadContracts({10.f, 20.f, 30.f, 40.f});
    LoadOrders(30);
    Paint();
    ASSERT_TRUE(m_pView->m_bLayoutDone);
    ASSERT_GT(m_pView->m_nOrderCount - m_pView->m_nPageRows, 0);
  }

  // The update rectangle left by the action, and whether the paint that
  // clears it erased the background.
  void Expect(const RECT &rcWant, bool bErase) {
    RECT rc;
    ASSERT_TRUE(::GetUpdateRect(m_pView->m_hWnd, &rc, FALSE));
    EXPECT_TRUE(::EqualRect(&rc, &rcWant)) << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
    m_pProbe->m_nErases = 0;
    m_pView->UpdateWindow();
    EXPECT_EQ(m_pProbe->m_nErases, bErase ? 1 : 0);
  }

  RECT ListDrawn() const {
    RECT rc = m_pView->m_rcList;
    rc.right -= 15;
    return rc;
  }

  CEraseCountingView *m_pProbe = nullptr;
};

TEST_F(ViewInvalidation, EachActionRepaintsItsOwnAreaWithOrWithoutErase) {
  ::SendMessage(m_pView->m_hWnd, 2137, 3, 0);
  Expect(m_pView->m_rcList, true);

  const int xRow = m_pView->m_rcList.left + 10;
  SendMouse(WM_MOUSEMOVE, xRow, 30);
  SendMouse(WM_LBUTTONDOWN, xRow, 30);
  Expect(ListDrawn(), false);

  const RECT rcCell = m_pView->m_arrCellRects[7];
  SendMouse(WM_LBUTTONDOWN, rcCell.left + 2, rcCell.top + 2);
  Expect(m_pView->m_rcMatrix, false);

  SendMouse(WM_RBUTTONDOWN, rcCell.left + 2, rcCell.top + 2);
  ASSERT_EQ(Menus().size(), 1u);
  Expect(m_pView->m_rcMatrix, true);

  ::SendMessage(m_pView->m_hWnd, 3033, 0, 0);
  Expect(m_pView->m_rcMatrix, true);
}
