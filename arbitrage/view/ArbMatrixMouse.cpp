// CArbMatrixWnd's mouse handling: hot buttons, selection, the popup menu and
// the links to the host.
#include <afxwin.h>

#include "module/HostCallbacks.h"
#include "res/resource.h"
#include "view/ArbMatrixWnd.h"
#include "view/MatrixLayout.h"
#include "view/OrderListLayout.h"
#include "view/OrderStateRules.h"
#include "view/ViewGeometry.h"
#include "view/ViewTexts.h"

// The rectangles stand for rows on the screen, not for orders. The row under the point is combined
// with the first shown order, so the result follows the scrolling; a point outside every row gives
// -1.
int CArbMatrixWnd::OrderAtPoint(POINT pt) const {
  for (int nRow = 0; nRow < m_arrOrderRects.GetSize(); ++nRow) {
    if (!PointInRect(m_arrOrderRects[nRow], pt)) continue;
    int nFirst = FirstShownOrder(m_nFirstRow, m_nOrderCount, m_nPageRows);
    return OrderAtRow(nRow, nFirst, (int)m_arrOrders.GetSize());
  }
  return -1;
}

// Ineligible cells are passed over, so callers need no second check of the cell they get.
int CArbMatrixWnd::EligibleCellAt(POINT pt) const {
  for (int nCell = 0; nCell < m_arrCellRects.GetSize(); ++nCell) {
    if (IsEligibleDataCell(nCell, m_nDim, m_bSixWide, m_nNAMark) && PointInRect(m_arrCellRects[nCell], pt))
      return nCell;
  }
  return -1;
}

void CArbMatrixWnd::OnMouseMove(UINT nFlags, CPoint point) {
  const RECT rcDraw = OrderListDrawRect(m_rcList);
  const int nColW = OrderColumnWidth(rcDraw);
  // Cleared before each search, so moving off a button forgets it. OnLButtonDown relies on this
  // value instead of testing the buttons again.
  m_eHotButton = ButtonNone;
  if (PointInRect(OrderButtonColumnRect(rcDraw), point)) {
    const int nFirst = FirstShownOrder(m_nFirstRow, m_nOrderCount, m_nPageRows);
    for (int nRow = 0; nRow < m_arrOrderRects.GetSize(); ++nRow) {
      // The first row without an order ends the search; the rows below it are not tested.
      if (OrderAtRow(nRow, nFirst, (int)m_arrOrders.GetSize()) < 0) break;
      m_eHotButton = HitOrderButton(m_arrOrderRects[nRow], nColW, point);
      if (m_eHotButton != ButtonNone) {
        ::SetCursor(::LoadCursor(m_hInstance, MAKEINTRESOURCE(IDC_ORDER_BUTTON)));
        return;
      }
    }
  }
  CWnd::OnMouseMove(nFlags, point);
}

void CArbMatrixWnd::OnLButtonDown(UINT nFlags, CPoint point) {
  if (PointInRect(m_rcList, point)) {
    const int nOrder = OrderAtPoint(point);
    // A press in the list but on no order keeps the old selection and goes no further.
    if (nOrder < 0) return;
    m_nSelRow = nOrder;
    RECT rcDraw = OrderListDrawRect(m_rcList);
    InvalidateRect(&rcDraw, FALSE);
    const ArbOrder &order = m_arrOrders[nOrder];
    // The hot button comes from the last mouse move, the order from the press itself. When the
    // order's status does not allow the action, the row is still selected but no link is sent.
    if (m_eHotButton == ButtonClose && IsCloseActive(order.nStatus))
      SendHostLink("tlfinish_%d", order.nNumber);
    else if (m_eHotButton == ButtonCancel && IsCancelActive(order.nStatus))
      SendHostLink("tlcancel_%d", order.nNumber);
    return;
  }
  if (PointInRect(m_rcMatrix, point)) {
    for (int nCell = 0; nCell < m_arrCellRects.GetSize(); ++nCell) {
      if (!PointInRect(m_arrCellRects[nCell], point)) continue;
      // PaintCell sets this mark, so the refusal depends on what was last painted. The index test
      // keeps the lookup inside the fixed array.
      if (nCell < MATRIX_MAX_CELLS && m_nNAMark[nCell] == 1) return;
      if (ClassifyMatrixCell(nCell, m_nDim, m_bSixWide) == CellHidden) return;
      m_nSelCell = nCell;
      InvalidateRect(&m_rcMatrix, FALSE);
      return;
    }
    return;
  }
  CWnd::OnLButtonDown(nFlags, point);
}

void CArbMatrixWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
  // There is no return here: after the link the double click still goes through the pair test and,
  // if that finds nothing, to the base class.
  if (m_arrCellRects.GetSize() > 0 && PointInRect(m_arrCellRects[0], point)) SendHostLink("TLCFG");
  const int nCell = EligibleCellAt(point);
  if (nCell >= 0) {
    SendPairLink(nCell);
    return;
  }
  CWnd::OnLButtonDblClk(nFlags, point);
}

void CArbMatrixWnd::OnRButtonDown(UINT nFlags, CPoint point) {
  const int nCell = EligibleCellAt(point);
  if (nCell < 0) return;
  // Stored before the menu opens because OnPairAnalysis gets no cell with its command and reads
  // the selection instead.
  m_nSelCell = nCell;
  InvalidateRect(&m_rcMatrix, TRUE);
  // The mouse message gives client coordinates, while TrackPopupMenu expects screen coordinates.
  CPoint ptScreen(point);
  ClientToScreen(&ptScreen);
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, ID_PAIR_ANALYSIS, TEXT_PAIR_ANALYSIS);
  menu.AppendMenu(MF_STRING, ID_ARB_SETTINGS, TEXT_ARB_SETTINGS);
  // Modal; the chosen command arrives later as WM_COMMAND. The view may be
  // gone when the call returns: only the menu is touched after it.
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_BOTTOMALIGN | TPM_LEFTBUTTON, ptScreen.x, ptScreen.y, this);
  menu.DestroyMenu();
}

void CArbMatrixWnd::OnPairAnalysis() {
  // Both modes: the cell the right click selected, as long as it is still an
  // eligible data cell.
  if (IsEligibleDataCell(m_nSelCell, m_nDim, m_bSixWide, m_nNAMark)) SendPairLink(m_nSelCell);
}

void CArbMatrixWnd::OnArbSettings() { SendHostLink("TLCFG"); }

void CArbMatrixWnd::SendPairLink(int nCell) {
  if (m_nDim < 1 || nCell < 0) return;
  // Cells are numbered row by row, and the first m_nDim records serve as headers for both axes.
  // With m_nDim 5, cell 13 is row 2, column 3: the short leg is record 3 and the long leg record
  // 2.
  const int nRow = nCell / m_nDim;
  const int nCol = nCell % m_nDim;
  if (nRow >= m_arrCells.GetSize() || nCol >= m_arrCells.GetSize()) return;
  const MatrixCell &shortLeg = m_arrCells[nCol];
  const MatrixCell &longLeg = m_arrCells[nRow];
  // A header without a code holds no contract (the list had none for it, or
  // the matrix was built from no list): such a pair is no pair.
  if (shortLeg.szCode[0] == '\0' || longLeg.szCode[0] == '\0') return;
  // The short leg goes first. The precision given to each string limits how far it is read, so a
  // code that fills its array needs no terminating zero.
  SendHostLink("tloverlap_%d#%.*s_%d#%.*s", (int)shortLeg.nMarket,
               BoundedTextLength(shortLeg.szCode, (int)sizeof(shortLeg.szCode)), shortLeg.szCode, (int)longLeg.nMarket,
               BoundedTextLength(longLeg.szCode, (int)sizeof(longLeg.szCode)), longLeg.szCode);
}
