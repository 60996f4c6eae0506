// The view's life cycle against messages sent to it out of turn.
#include "view_fixture.h"

namespace {

class AuditViewLifecycle : public ViewWindow {};

TEST_F(AuditViewLifecycle, ARepeatedCreateMessageKeepsTheOneScrollBar) {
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

class AuditViewInvalidation : public ViewWindow {
 protected:
  void SetUp() override {
    CreateView(1150, 250);
    delete m_pView;
    m_pProbe = new CEraseCountingView;
    m_pView = m_pProbe;
    ASSERT_TRUE(m_pView->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1150, 250),
                                CWnd::FromHandle(m_hParent), 0));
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
    EXPECT_TRUE(::EqualRect(&rc, &rcWant)) << rc.left << "," << rc.top << "," << rc.right << ","
                                           << rc.bottom;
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

TEST_F(AuditViewInvalidation, EachActionRepaintsItsOwnAreaWithOrWithoutErase) {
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
