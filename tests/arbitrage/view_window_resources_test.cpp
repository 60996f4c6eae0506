// The view frees every GDI object it makes, however often it paints,
// refreshes, shows its menu and scrolls.
#include "support/gui_resources.h"
#include "view_fixture.h"

namespace {

using ViewResources = ViewWindow;

TEST_F(ViewResources, GdiObjectCountUnchangedAfterAThousandRounds) {
  UsePluginResources();
  LoadContracts({350, 352, 348, 351, 349});
  LoadOrders(40);
  Paint();
  m_pView->PlaceScrollBar();
  const RECT rcCell = m_pView->m_arrCellRects[8];
  const DWORD nBefore = zrtest::GdiObjectCount();
  for (int i = 0; i < 1000; ++i) {
    m_host.SetPrice("B", 350.0f + (float)(i % 7));
    ::SendMessage(m_pView->m_hWnd, 3033, i % 50 == 0 ? 1 : 0, 0);
    ::SendMessage(m_pView->m_hWnd, 2137, i % 20, 0);
    SendMouse(WM_MOUSEMOVE, 1060, 30);
    SendMouse(WM_RBUTTONDOWN, rcCell.left + 5, rcCell.top + 5);
    Paint();
    Pump();
  }
  EXPECT_EQ(nBefore, zrtest::GdiObjectCount());
  EXPECT_EQ(1000u, Menus().size());
}

}  // namespace
