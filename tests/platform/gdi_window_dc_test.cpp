// DCs on window surfaces: painting through CPaintDC is clipped to the update
// region, client DCs reach the whole client area, and every DC is freed.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "support/gui_resources.h"
#include "support/pixels.h"

namespace {

const COLORREF kPaint = RGB(0, 128, 255);

LRESULT CALLBACK PaintProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    // The constructor calls BeginPaint, which clips the DC to the update region and validates it;
    // the destructor calls EndPaint as the handler returns.
    CPaintDC dc(CWnd::FromHandle(hWnd));
    // Paint everything: only the update region may change.
    RECT all{0, 0, 1000, 1000};
    dc.FillSolidRect(&all, kPaint);
    EXPECT_EQ(WindowFromDC(dc.GetSafeHdc()), hWnd);
    return 0;
  }
  return DefWindowProcA(hWnd, msg, wParam, lParam);
}

class WindowDcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PaintProc;
    wc.lpszClassName = "GdiPaintTest";
    RegisterClassA(&wc);
    m_hWnd = CreateWindowExA(0, "GdiPaintTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, NULL, NULL, NULL, NULL);
    ASSERT_NE(m_hWnd, nullptr);
    // Delivers the first WM_PAINT now, so no pending update of the whole window is left to merge
    // with what a test invalidates.
    UpdateWindow(m_hWnd);
  }
  void TearDown() override {
    if (m_hWnd) DestroyWindow(m_hWnd);
  }
  HWND m_hWnd = nullptr;
};

TEST_F(WindowDcTest, PaintReachesOnlyTheUpdateRegionAndFreesItsDc) {
  {
    // The inner block releases this DC before the baseline count below is taken.
    CClientDC dc(CWnd::FromHandle(m_hWnd));
    RECT all{0, 0, 40, 30};
    dc.FillSolidRect(&all, RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(39, 29), RGB(0, 0, 0));
  }
  const DWORD objects = zrtest::GdiObjectCount();
  RECT part{10, 5, 20, 15};
  InvalidateRect(m_hWnd, &part, FALSE);
  // Sends WM_PAINT straight to PaintProc, so painting is over and its DC gone when the objects are
  // counted again.
  UpdateWindow(m_hWnd);
  EXPECT_EQ(zrtest::GdiObjectCount(), objects);

  CClientDC dc(CWnd::FromHandle(m_hWnd));
  EXPECT_EQ(WindowFromDC(dc.GetSafeHdc()), m_hWnd);
  EXPECT_EQ(zrtest::InkBounds(dc.GetSafeHdc(), RECT{0, 0, 40, 30}, RGB(0, 0, 0)).left, 10);
  // A RECT leaves out its right and bottom edges: columns 10 to 19 and rows 5 to 14 are painted,
  // while column 20 and row 15 stay black.
  EXPECT_EQ(dc.GetPixel(10, 5), kPaint);
  EXPECT_EQ(dc.GetPixel(19, 14), kPaint);
  EXPECT_EQ(dc.GetPixel(20, 14), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetPixel(19, 15), RGB(0, 0, 0));
}

TEST_F(WindowDcTest, AMemoryDcWithABitmapBlitsOntoTheWindow) {
  CClientDC dc(CWnd::FromHandle(m_hWnd));
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(&dc));
  CBitmap bmp;
  ASSERT_TRUE(bmp.CreateCompatibleBitmap(&dc, 40, 30));
  CBitmap *old = mem.SelectObject(&bmp);
  mem.FillSolidRect(0, 0, 40, 30, RGB(9, 9, 9));
  // Marks the far corner, so a copy one column or row short would show.
  mem.SetPixel(39, 29, RGB(1, 2, 3));
  EXPECT_TRUE(dc.BitBlt(0, 0, 40, 30, &mem, 0, 0, SRCCOPY));
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(9, 9, 9));
  EXPECT_EQ(dc.GetPixel(39, 29), RGB(1, 2, 3));
  // bmp is destroyed before mem, being declared later, and GDI does not delete a bitmap still
  // selected into a DC.
  mem.SelectObject(old);
}

}  // namespace
