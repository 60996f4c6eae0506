/*
 * Checks, by the process's GDI object count and a scroll bar that counts its deletions, that a
 * view creates one GDI object and releases both with itself.
 */
#include <gtest/gtest.h>

#include "scrollbar/MyScrollBar.h"
#include "view/ArbMatrixWnd.h"

namespace {

DWORD LiveGdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

struct CountedScrollBar : public CMyScrollBar {
  explicit CountedScrollBar(int *pnDeleted) : m_pnDeleted(pnDeleted) {}
  ~CountedScrollBar() override { ++*m_pnDeleted; }
  int *m_pnDeleted;
};

TEST(ViewLifetimeTest, ViewOwnsItsBrushAndItsScrollBar) {
  const DWORD nBefore = LiveGdiObjects();
  int nDeleted = 0;
  {
    CArbMatrixWnd view;
    EXPECT_EQ(nBefore + 1, LiveGdiObjects());
    // Must come from new, because the view's destructor deletes it.
    view.m_pScrollBar = new CountedScrollBar(&nDeleted);
  }
  EXPECT_EQ(1, nDeleted);
  EXPECT_EQ(nBefore, LiveGdiObjects());
}

}  // namespace
