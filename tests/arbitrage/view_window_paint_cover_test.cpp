// The view paints every pixel of what it repaints. Windows leaves a new
// compatible bitmap's content undefined, so the frame the view copies to the
// window must not depend on it: each state is painted twice, over new bitmaps
// of two different colours, and both frames must be the same pixels.
#include "view_fixture.h"

#include <functional>

#include "view/MatrixLayout.h"

namespace {

class ViewPaintCover : public ViewWindow {
 protected:
  std::vector<uint32_t> Frame() {
    int nWidth = 0, nHeight = 0;
    EXPECT_TRUE(::PlatReadWindowPixels(m_pView->m_hWnd, NULL, 0, &nWidth, &nHeight));
    std::vector<uint32_t> pixels(static_cast<size_t>(nWidth) * nHeight + 1);
    EXPECT_TRUE(::PlatReadWindowPixels(m_pView->m_hWnd, pixels.data(), nWidth, &nWidth, &nHeight));
    return pixels;
  }

  // The window's pixels after repainting prcUpdate (NULL: everything) over
  // new bitmaps of colour clrNew; the window is first painted over in
  // another colour, so stale pixels would show too.
  std::vector<uint32_t> PaintOver(COLORREF clrNew, const RECT *prcUpdate) {
    HDC hdc = ::GetDC(m_pView->m_hWnd);
    HBRUSH hbr = ::CreateSolidBrush(clrNew ^ 0x00FFFFFF);
    RECT rcAll;
    m_pView->GetClientRect(&rcAll);
    ::FillRect(hdc, &rcAll, hbr);
    ::DeleteObject(hbr);
    ::ReleaseDC(m_pView->m_hWnd, hdc);
    ::PlatSetNewBitmapColor(clrNew);
    if (prcUpdate == NULL) {
      Paint();
    } else {
      // Only the part repainted is compared; the rest keeps the fill above.
      ::InvalidateRect(m_pView->m_hWnd, prcUpdate, FALSE);
      m_pView->UpdateWindow();
      HDC hdcBack = ::GetDC(m_pView->m_hWnd);
      RECT rcOut[4];
      HBRUSH hbrOut = ::CreateSolidBrush(RGB(1, 2, 3));
      const RECT rcCut = *prcUpdate;
      // Cover what lies outside the update rectangle with one colour for both runs.
      rcOut[0] = {rcAll.left, rcAll.top, rcAll.right, rcCut.top};
      rcOut[1] = {rcAll.left, rcCut.bottom, rcAll.right, rcAll.bottom};
      rcOut[2] = {rcAll.left, rcCut.top, rcCut.left, rcCut.bottom};
      rcOut[3] = {rcCut.right, rcCut.top, rcAll.right, rcCut.bottom};
      for (const RECT &rc : rcOut) ::FillRect(hdcBack, &rc, hbrOut);
      ::DeleteObject(hbrOut);
      ::ReleaseDC(m_pView->m_hWnd, hdcBack);
    }
    ::PlatSetNewBitmapColor(RGB(0, 0, 0));
    return Frame();
  }

  void ExpectCovered(const char *pszState, const RECT *prcUpdate = NULL) {
    const std::vector<uint32_t> black = PaintOver(RGB(0, 0, 0), prcUpdate);
    const std::vector<uint32_t> magenta = PaintOver(RGB(255, 0, 255), prcUpdate);
    size_t nDiffer = 0, nFirst = 0;
    for (size_t i = 0; i < black.size(); ++i)
      if (black[i] != magenta[i] && nDiffer++ == 0) nFirst = i;
    RECT rcClient;
    m_pView->GetClientRect(&rcClient);
    const int nWidth = rcClient.right > 0 ? rcClient.right : 1;
    EXPECT_EQ(0u, nDiffer) << pszState << ": first at " << nFirst % nWidth << "," << nFirst / nWidth;
  }
};

TEST_F(ViewPaintCover, EveryStateOfTheMatrixAndTheList) {
  struct State {
    const char *pszName;
    std::function<void()> set;
  };
  const State states[] = {
      {"before any load", [] {}},
      {"five columns, orders",
       [this] {
         LoadContracts({350, 352, 348, 351});
         LoadOrders(30);
       }},
      {"six columns, arrows, a selected spread and order",
       [this] {
         LoadContracts({350, 352, 348, 351, 349});
         m_host.SetPrice("B", 355);
         m_host.SetPrice("D", 347);
         m_pView->LoadMatrix(FALSE);
         LoadOrders(12);
         m_pView->m_nSelCell = 8;
         m_pView->m_nSelRow = 3;
       }},
      {"a selection over cell rectangles of another size",
       [this] {
         LoadContracts({350, 352, 348, 351, 349});
         m_pView->m_nSelCell = 15;
         for (int i = 0; i < m_pView->m_arrCellRects.GetSize(); ++i) ::OffsetRect(&m_pView->m_arrCellRects[i], 7, 3);
       }},
      {"headers without prices, unavailable contracts, missing records",
       [this] {
         LoadContracts({350, 0, 348, 351, 349});
         m_pView->m_arrCells[2].bNotAvail = TRUE;
         m_pView->m_arrCells[6 * 3].dValue = 0;
         m_pView->m_nSelCell = 9;
         m_pView->m_arrCells.SetSize(20);
       }},
      {"no records at all for a grid",
       [this] {
         LoadContracts({350, 352, 348, 351});
         m_pView->m_arrCells.RemoveAll();
         m_pView->m_nSelCell = 7;
       }},
  };
  for (const State &s : states) {
    DestroyView();
    CreateView(1150, 300);
    UsePluginResources();
    s.set();
    ExpectCovered(s.pszName);
    const RECT rcPart = {350, 20, 700, 160};  // across the matrix's edge and into the list
    ExpectCovered(s.pszName, &rcPart);
  }
}

TEST_F(ViewPaintCover, EverySize) {
  const SIZE sizes[] = {{1, 1}, {7, 5}, {60, 400}, {400, 60}, {1920, 1080}, {2000, 90}};
  for (const SIZE &size : sizes) {
    DestroyView();
    CreateView(size.cx, size.cy);
    LoadContracts({350, 352, 348, 351, 349});
    LoadOrders(40);
    m_pView->m_nSelCell = 8;
    ExpectCovered((std::to_string(size.cx) + " x " + std::to_string(size.cy)).c_str());
  }
}

}  // namespace
