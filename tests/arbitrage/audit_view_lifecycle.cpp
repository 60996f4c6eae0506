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
