/*
 * Checks that destroying a CArbMatrixWnd releases the one GDI object its construction adds and
 * deletes the scroll bar assigned to it.
 */
#include <gtest/gtest.h>

#include "scrollbar/MyScrollBar.h"
#include "support/gui_resources.h"
#include "view/ArbMatrixWnd.h"

namespace {

using zrtest::GdiObjectCount;

struct CountedScrollBar : public CMyScrollBar {
  explicit CountedScrollBar(int *pnDeleted) : m_pnDeleted(pnDeleted) {}
  ~CountedScrollBar() override { ++*m_pnDeleted; }
  int *m_pnDeleted;
};

TEST(ViewLifetimeTest, ViewOwnsItsBrushAndItsScrollBar) {
  const DWORD nBefore = GdiObjectCount();
  int nDeleted = 0;
  {
    CArbMatrixWnd view;
    EXPECT_EQ(nBefore + 1, GdiObjectCount());
    // Has to come from new and is not deleted here, because the view deletes it.
    view.m_pScrollBar = new CountedScrollBar(&nDeleted);
  }
  EXPECT_EQ(1, nDeleted);
  EXPECT_EQ(nBefore, GdiObjectCount());
}

}  // namespace
