/*
 * Runs the view's life outside painting: creation, sizing, scrolling, the timer and the host's
 * refresh message. Handlers change members and invalidate an area; the drawing follows in OnPaint.
 * The timer reloads the orders and the host message reloads the matrix. Data also flows back from
 * painting: the scroll range relies on the m_nPageRows and the invalidated areas on the rectangles
 * that the last paint or layout recorded, so these are zero until one has run.
 */
#include "view/ArbMatrixWnd.h"

#include <string.h>

#include <new>

#include "module/DisplayScheme.h"
#include "res/resource.h"
#include "scrollbar/MyScrollBar.h"
#include "view/OrderListLayout.h"
#include "view/ViewConstants.h"

CArbMatrixWnd::CArbMatrixWnd()
    : m_nSelCell(-1),
      m_bLayoutDone(FALSE),
      m_bHavePrev(FALSE),
      m_bShowChange(FALSE),
      m_bSixWide(TRUE),
      m_hIconUp(NULL),
      m_hIconDown(NULL),
      m_pScrollBar(NULL),
      m_nOrderCount(0),
      m_nFirstRow(0),
      m_nScrollPos(0),
      m_nPageRows(0),
      m_nSelRow(-1),
      m_nDim(0),
      m_hInstance(AfxGetInstanceHandle()),
      m_eHotButton(ButtonNone),
      m_clrHeader(0),
      m_bTimerSet(FALSE) {
  memset(m_dPrevValue, 0, sizeof(m_dPrevValue));
  memset(m_nChangeMark, 0, sizeof(m_nChangeMark));
  memset(m_nNAMark, 0, sizeof(m_nNAMark));
  memset(&m_rcMatrix, 0, sizeof(m_rcMatrix));
  memset(&m_rcList, 0, sizeof(m_rcList));
  // The colour is kept beside the brush so that FillBackground can make the same brush again, or
  // fill without one.
  m_clrBack = GetDisplayScheme().BackColor();
  m_brBack.CreateSolidBrush(m_clrBack);
  m_hIconUp = ArrowIcon(TRUE);
  m_hIconDown = ArrowIcon(FALSE);
}

CArbMatrixWnd::~CArbMatrixWnd() {
  m_brBack.DeleteObject();
  // Deleting the scroll bar destroys its window if it still has one.
  if (m_pScrollBar != NULL) {
    delete m_pScrollBar;
    m_pScrollBar = NULL;
  }
  m_arrCells.RemoveAll();
  m_arrContracts.RemoveAll();
  m_arrCellRects.RemoveAll();
  m_arrOrders.RemoveAll();
  m_arrOrderRects.RemoveAll();
}

BEGIN_MESSAGE_MAP(CArbMatrixWnd, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_SIZE()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_PAIR_ANALYSIS, &CArbMatrixWnd::OnPairAnalysis)
ON_COMMAND(ID_ARB_SETTINGS, &CArbMatrixWnd::OnArbSettings)
ON_MESSAGE(WM_ARB_REFRESH_DATA, &CArbMatrixWnd::OnRefreshData)
ON_WM_CREATE()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
END_MESSAGE_MAP()

LRESULT CArbMatrixWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_ARB_SCROLL_POS) return CWnd::WindowProc(message, wParam, lParam);
  // With nothing to scroll the message is still consumed, and the first row and position stay as
  // they are.
  if (OrderScrollMax(m_nOrderCount, m_nPageRows) <= 0) return 1;
  // The bar's position, a signed 32-bit value.
  int nPos = (int)(DWORD)wParam;
  if (nPos != m_nScrollPos) {
    // The new first row is worked out from both the old and the new position, so m_nScrollPos may
    // be overwritten only after this call.
    m_nFirstRow = ScrolledFirstRow(m_nFirstRow, m_nScrollPos, nPos, m_nOrderCount);
    m_nScrollPos = nPos;
    InvalidateRect(&m_rcList, TRUE);
  }
  if (m_pScrollBar) m_pScrollBar->SetPos(nPos, TRUE);
  return 1;
}

int CArbMatrixWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // A WM_CREATE sent to a view that has been created changes nothing.
  if (m_pScrollBar != NULL) return 0;
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  m_pScrollBar = new (std::nothrow) CMyScrollBar;
  if (!m_pScrollBar) return -1;
  // The bar starts with an empty rectangle; PlaceScrollBar gives it its place and decides whether
  // it shows.
  CRect rcBar(0, 0, 0, 0);
  if (!m_pScrollBar->Create("MyScrollBar", "", WS_CHILD | WS_VISIBLE, rcBar, this, IDC_ARB_SCROLLBAR)) return -1;
  // Tells the bar which window and message to use for its position; WindowProc handles that
  // message.
  m_pScrollBar->SetNotify(0, m_hWnd, WM_ARB_SCROLL_POS, 0);
  StartRefreshTimer();
  return 0;
}

void CArbMatrixWnd::StartRefreshTimer() {
  // Calling this again while the timer runs does nothing. A failed SetTimer leaves m_bTimerSet
  // FALSE, so the next call tries again.
  if (m_bTimerSet || m_hWnd == NULL) return;
  m_bTimerSet = SetTimer(ARB_REFRESH_TIMER, ARB_REFRESH_INTERVAL, NULL) != 0;
}

HICON CArbMatrixWnd::ArrowIcon(BOOL bUp) {
  // A reference to the member, so a handle loaded below is kept for later calls.
  HICON &hIcon = bUp ? m_hIconUp : m_hIconDown;
  // LoadIcon gives the system icon size; shared icons are never destroyed.
  if (hIcon == NULL) hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(bUp ? IDI_ARROW_UP : IDI_ARROW_DOWN));
  return hIcon;
}

void CArbMatrixWnd::FillBackground(CDC *pDC, const RECT &rc) {
  if (m_brBack.GetSafeHandle() == NULL) m_brBack.CreateSolidBrush(m_clrBack);
  FillWithBrush(pDC, rc, m_brBack, m_clrBack);
}

// FillSolidRect needs no brush but changes the DC's background colour; text drawn in TRANSPARENT
// mode does not show that.
void CArbMatrixWnd::FillWithBrush(CDC *pDC, const RECT &rc, CBrush &brush, COLORREF clr) {
  if (brush.GetSafeHandle() != NULL)
    pDC->FillRect(&rc, &brush);
  else
    pDC->FillSolidRect(&rc, clr);
}

void CArbMatrixWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  // Resizing drops the selected order. Before the first paint the cell layout is left to OnPaint.
  m_nSelRow = -1;
  if (m_bLayoutDone) LayoutMatrix();
  PlaceScrollBar();
}

void CArbMatrixWnd::PlaceScrollBar() {
  CRect rc;
  GetClientRect(&rc);
  if (!m_pScrollBar) return;
  // Uses the page size of the last list paint, so a new window height affects the range only at a
  // call after the next paint.
  int nScrollMax = OrderScrollMax(m_nOrderCount, m_nPageRows);
  m_pScrollBar->SetRange(0, nScrollMax, TRUE);
  // The move also hides the bar; it is shown again only with rows to scroll.
  m_pScrollBar->SetWindowPos(&CWnd::wndTop, rc.right - LIST_SCROLLBAR_WIDTH, rc.top, LIST_SCROLLBAR_WIDTH, rc.Height(),
                             SWP_HIDEWINDOW);
  // Moves only the thumb; m_nScrollPos and m_nFirstRow keep their values. A caller that wants to
  // keep the scroll place sets the thumb again, as OnTimer does.
  m_pScrollBar->SetPos(0, TRUE);
  m_pScrollBar->SetColors(GetDisplayScheme().BackColor());
  m_pScrollBar->ShowWindow(nScrollMax > 0 ? SW_SHOW : SW_HIDE);
}

void CArbMatrixWnd::OnTimer(UINT nIDEvent) {
  if (nIDEvent == ARB_REFRESH_TIMER) {
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    if (rcWindow.Width() > 0) {
      // The load comes first because it renews the order count from which PlaceScrollBar takes the
      // range. The thumb is put back last, since PlaceScrollBar sends it to 0.
      LoadOrders();
      PlaceScrollBar();
      RECT rcDraw = OrderListDrawRect(m_rcList);
      InvalidateRect(&rcDraw, TRUE);
      if (m_pScrollBar) m_pScrollBar->SetPos(m_nScrollPos, TRUE);
    }
  }
  CWnd::OnTimer(nIDEvent);
}

LRESULT CArbMatrixWnd::OnRefreshData(WPARAM wParam, LPARAM lParam) {
  StartRefreshTimer();
  // Only a wParam of 1 asks for the full reload. The result is not used: after a failure too, the
  // matrix is repainted and laid out to match what is now stored. InvalidateRect only marks the
  // area, so the paint comes after the new layout.
  LoadMatrix(wParam == 1);
  InvalidateRect(&m_rcMatrix, TRUE);
  // A full reload can change the grid's dimension.
  LayoutMatrix();
  return 0;
}
