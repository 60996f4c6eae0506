// CArbMatrixWnd's order list: header band, columns, rows, buttons, highlight.
#include <afxwin.h>

#include "draw/DrawKit.h"
#include "draw/SelectScope.h"
#include "module/DisplayScheme.h"
#include "view/ArbMatrixWnd.h"
#include "view/FittedFigure.h"
#include "view/NumberFormat.h"
#include "view/OrderListLayout.h"
#include "view/OrderStateRules.h"
#include "view/ValueColors.h"
#include "view/ViewConstants.h"
#include "view/ViewTexts.h"

// Draws in layers: background, header band, frame, highlight, then lines and texts, so the
// highlight stays behind the texts. It also records m_nPageRows and the row rectangles for use
// between paints. m_clrHeader must already be set by PaintMatrix.
void CArbMatrixWnd::PaintOrderList(CDC *pDC) {
  const DisplayScheme &scheme = GetDisplayScheme();
  CFont fontList;
  fontList.Attach(CreateSchemeFont(scheme.ListFont()));
  CSelectScope selection(pDC);
  selection.Select(&fontList);
  CBrush brSelect, brHeader;
  brSelect.CreateSolidBrush(scheme.SelectColor());
  brHeader.CreateSolidBrush(m_clrHeader);

  const RECT rcDraw = OrderListDrawRect(m_rcList);
  FillBackground(pDC, rcDraw);
  // Stored before anything below asks for the first shown order or a row rectangle, as these
  // depend on it. WindowProc and PlaceScrollBar work with this value until the next paint.
  m_nPageRows = OrderPageRows(rcDraw);
  RECT rcBand = {rcDraw.left, rcDraw.top, rcDraw.right, rcDraw.top + ORDER_ROW_HEIGHT};
  pDC->FillRect(&rcBand, &brHeader);
  DrawFrame(pDC, rcDraw, GRID_COLOR);

  // PaintOrderCell makes the same call with the same members, so the highlight and the row texts
  // agree on which order is at the top.
  const int nFirst = FirstShownOrder(m_nFirstRow, m_nOrderCount, m_nPageRows);
  // A selection that names no order of the list (the list shrank under it)
  // highlights nothing.
  const int nSelVisible = m_nSelRow < m_arrOrders.GetSize() ? RowOfOrder(m_nSelRow, nFirst, m_nPageRows) : -1;
  if (nSelVisible >= 0) {
    RECT rcHighlight = OrderHighlightRect(rcDraw, m_nPageRows, nSelVisible);
    pDC->FillRect(&rcHighlight, &brSelect);
  }

  // Built anew at each paint, so the rectangles match the rows now on screen.
  m_arrOrderRects.RemoveAll();
  for (int nCol = 0; nCol < ORDER_COLUMNS; ++nCol) {
    const RECT rcCol = OrderColumnRect(rcDraw, nCol);
    // The button column has no title and no separator on its right.
    if (nCol < ORDER_BUTTON_COLUMN) {
      theDrawKit.DrawLine(pDC, rcCol.right, rcDraw.top, rcCol.right, rcDraw.bottom, GRID_COLOR, PS_SOLID, 1);
      RECT rcTitle = OrderTitleRect(rcDraw, nCol);
      pDC->SetTextColor(scheme.TextColor());
      pDC->DrawText(ORDER_COLUMN_TITLES[nCol], -1, &rcTitle, DT_CENTER);
    }
    for (int nRow = 0; nRow < m_nPageRows; ++nRow) {
      RECT rcCell = OrderCellRect(rcDraw, m_nPageRows, nRow, nCol);
      // The last row draws no line of its own; the frame closes the list below it.
      if (nRow != m_nPageRows - 1)
        theDrawKit.DrawLine(pDC, rcCell.left, rcCell.bottom, rcCell.right, rcCell.bottom, GRID_COLOR, PS_SOLID, 1);
      PaintOrderCell(pDC, nRow, nCol, rcCell);
      // Rows are visited once per column, but a rectangle is added only in column 0. A page of 10
      // rows thus gives 10 entries, and the index is the row on the page.
      if (nCol == 0) {
        RECT rcRow = OrderRowRect(rcDraw, m_nPageRows, nRow);
        m_arrOrderRects.Add(rcRow);
      }
    }
  }
  // Drawn after the columns, so the line under the header band lies over the separators and the
  // row fills.
  theDrawKit.DrawLine(pDC, rcDraw.left, rcDraw.top + ORDER_ROW_HEIGHT, rcDraw.right, rcDraw.top + ORDER_ROW_HEIGHT,
                      GRID_COLOR, PS_SOLID, 1);

  // The list font has to leave the DC before it can be deleted.
  selection.Restore();
  fontList.DeleteObject();
  brSelect.DeleteObject();
  brHeader.DeleteObject();
}

void CArbMatrixWnd::PaintOrderCell(CDC *pDC, int nRow, int nCol, const RECT &rcCell) {
  const int nFirst = FirstShownOrder(m_nFirstRow, m_nOrderCount, m_nPageRows);
  // Bounded by the orders actually stored, not by the announced m_nOrderCount, so a load that
  // stored fewer cannot lead to an index past the array. Rows beyond the last order stay empty.
  const int nOrder = OrderAtRow(nRow, nFirst, (int)m_arrOrders.GetSize());
  if (nOrder < 0) return;
  const ArbOrder &order = m_arrOrders[nOrder];
  const DisplayScheme &scheme = GetDisplayScheme();
  const COLORREF clrText = scheme.TextColor();
  const int nStatus = order.nStatus;
  // Set again for each cell, so a colour chosen for one column does not carry over into the next.
  pDC->SetTextColor(clrText);

  if (nCol == ORDER_BUTTON_COLUMN) {
    RECT rcClose = CloseButtonTextRect(rcCell);
    // Both buttons are drawn for each order. The status only picks the colour: an inactive one
    // takes the header shade and so looks faded.
    pDC->SetTextColor(IsCloseActive(nStatus) ? clrText : m_clrHeader);
    DrawFittedLabel(pDC, TEXT_CLOSE_BUTTON, TEXT_CLOSE_BUTTON_SHORT, rcClose, DT_LEFT);
    RECT rcCancel = CancelButtonTextRect(rcCell);
    pDC->SetTextColor(IsCancelActive(nStatus) ? clrText : m_clrHeader);
    DrawFittedLabel(pDC, TEXT_CANCEL_BUTTON, TEXT_CANCEL_BUTTON_SHORT, rcCancel, DT_RIGHT);
    return;
  }

  // A figure that does not fit is shown rounded or marked and a code that
  // does not fit shows its end (FittedFigure); the state text is drawn as
  // it is.
  RECT rcText = {rcCell.left, rcCell.top + 2, rcCell.right, rcCell.bottom - 2};
  switch (nCol) {
    case 0: DrawFittedWholeFigure(pDC, FormatOrderNumber(order.nNumber).sz, rcText, DT_CENTER); return;
    case 1:
      // A dimmed status darkens only this text; the other columns keep their own colours.
      if (IsDimmedStatus(nStatus)) pDC->SetTextColor(theDrawKit.DarkenColor(80, clrText));
      pDC->DrawText(GetArbStatusText(order.nStatus), -1, &rcText, DT_CENTER);
      return;
    case 2:
      pDC->SetTextColor(scheme.UpColor());
      // The size of the array is passed as the bound, so the length does not rest on a terminator
      // alone.
      DrawFittedCode(pDC, order.szLongCode, BoundedTextLength(order.szLongCode, (int)sizeof(order.szLongCode)), rcText,
                     DT_CENTER);
      return;
    case 3:
      pDC->SetTextColor(scheme.DownColor());
      DrawFittedCode(pDC, order.szShortCode, BoundedTextLength(order.szShortCode, (int)sizeof(order.szShortCode)),
                     rcText, DT_CENTER);
      return;
    case 4:
    case 5:
    case 6: {
      // The initial spread (column 4) shows for every status. The last spread and the reference
      // profit or loss (columns 5 and 6) stay blank unless the status has live figures.
      if (nCol != 4 && !ShowsLiveFigures(nStatus)) return;
      double dAmount = nCol == 4 ? order.dInitSpread : nCol == 5 ? order.dLastSpread : order.dRefPL;
      // The last colour is the normal text colour here, where the matrix palette has FlatColor.
      pDC->SetTextColor(SignColor(dAmount, scheme.UpColor(), scheme.DownColor(), clrText));
      DrawFittedFigure(pDC, dAmount, AMOUNT_DECIMALS, rcText, DT_CENTER);
      return;
    }
    default: return;
  }
}
