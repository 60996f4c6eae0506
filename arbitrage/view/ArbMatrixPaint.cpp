// CArbMatrixWnd's painting: the off-screen pass over the whole client area,
// the matrix layout and the matrix cells.
#include <afxwin.h>

#include "draw/DrawKit.h"
#include "draw/SelectScope.h"
#include "module/DisplayScheme.h"
#include "view/ArbMatrixWnd.h"
#include "view/FittedFigure.h"
#include "view/HeaderShade.h"
#include "view/MatrixCellPlan.h"
#include "view/MatrixLayout.h"
#include "view/NumberFormat.h"
#include "view/OrderListLayout.h"
#include "view/RectBands.h"
#include "view/ViewConstants.h"
#include "view/ViewTexts.h"

// Areas come first because everything drawn below depends on them. PaintMatrix has to run before
// PaintOrderList: it sets m_clrHeader, which the list uses for its header band and its inactive
// buttons. PaintOrderList in turn sets m_nPageRows, which the scroll bar's range needs, so the
// first PlaceScrollBar waits until the drawing is done.
void CArbMatrixWnd::OnPaint() {
  CPaintDC dc(this);
  const DisplayScheme &scheme = GetDisplayScheme();
  CRect rcClient;
  GetClientRect(&rcClient);
  m_rcMatrix = MatrixAreaRect(rcClient, m_bSixWide);
  m_rcList = OrderListAreaRect(rcClient);

  CDC dcMem;
  CBitmap bmpMem;
  CSelectScope selection(&dcMem);
  // Without its off-screen bitmap (at the GDI object quota) the paint goes
  // straight to the window: it may flicker, but it is whole.
  const BOOL bOffscreen = dcMem.CreateCompatibleDC(&dc) &&
                          bmpMem.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height()) &&
                          selection.Select(&bmpMem);
  CDC &dcDraw = bOffscreen ? dcMem : dc;
  // Only the part to be painted reaches the window, so the off-screen pass
  // draws only there; everything it records of the layout it still records.
  if (bOffscreen) dcMem.IntersectClipRect(&dc.m_ps.rcPaint);
  dcDraw.SetBkColor(scheme.BackColor());
  // Cell texts are drawn over fills made earlier (highlight, header shade), so the text background
  // must not cover them.
  dcDraw.SetBkMode(TRANSPARENT);
  // The matrix and the list each fill their own area before drawing in it,
  // so the background goes only where neither of them paints.
  CBrush brBack;
  brBack.CreateSolidBrush(scheme.BackColor());
  const RECT rcListDraw = OrderListDrawRect(m_rcList);
  RECT arcOutsideMatrix[4];
  const int nOutsideMatrix = RectMinusRect(rcClient, m_rcMatrix, arcOutsideMatrix);
  // Two subtractions give the bare area: the client area less the matrix, then each remaining
  // piece less the list. No pixel of the matrix or the list is filled here, which keeps flicker
  // down when the paint goes straight to the window.
  for (int i = 0; i < nOutsideMatrix; ++i) {
    RECT arcBare[4];
    const int nBare = RectMinusRect(arcOutsideMatrix[i], rcListDraw, arcBare);
    for (int j = 0; j < nBare; ++j) FillWithBrush(&dcDraw, arcBare[j], brBack, scheme.BackColor());
  }
  brBack.DeleteObject();

  PaintMatrix(&dcDraw);
  PaintOrderList(&dcDraw);

  if (bOffscreen) dc.BitBlt(rcClient.left, rcClient.top, rcClient.Width(), rcClient.Height(), &dcMem, 0, 0, SRCCOPY);
  // GDI does not delete a bitmap that is still selected in a DC, so the old one goes back first,
  // then the bitmap and the DC are released.
  selection.Restore();
  bmpMem.DeleteObject();
  dcMem.DeleteDC();
  StartRefreshTimer();

  // Runs once, after the first paint. Until then OnSize leaves the cell rectangles alone;
  // afterwards OnSize and OnRefreshData keep them current.
  if (!m_bLayoutDone) {
    LayoutMatrix();
    PlaceScrollBar();
    m_bLayoutDone = TRUE;
  }
}

void CArbMatrixWnd::LayoutMatrix() {
  CRect rcClient;
  GetClientRect(&rcClient);
  m_rcMatrix = MatrixAreaRect(rcClient, m_bSixWide);
  // Emptied before the dimension check, so a view without a matrix keeps no rectangles of an
  // earlier one. Otherwise the index of a rectangle is its matrix position, row by row.
  m_arrCellRects.RemoveAll();
  if (m_nDim < 1 || m_nDim > MATRIX_MAX_DIM) return;
  for (int nCell = 0; nCell < m_nDim * m_nDim; ++nCell) {
    RECT rcCell = MatrixCellRect(m_rcMatrix, m_nDim, nCell);
    m_arrCellRects.Add(rcCell);
  }
}

void CArbMatrixWnd::PaintMatrix(CDC *pDC) {
  FillBackground(pDC, m_rcMatrix);
  // Set before the early return, because the order list needs the shade even when there is no
  // matrix to draw.
  m_clrHeader = HeaderShade(GetDisplayScheme().BackColor());
  const int nDim = m_nDim;
  if (nDim < 1 || nDim > MATRIX_MAX_DIM) return;

  // Position = row * nDim + column. With nDim 5 and position 13 selected, the column is 13 % 5 = 3
  // and the row 13 / 5 = 2, so the highlight goes to positions 3 (column header), 10 (row header)
  // and 13. Without a selection both stay 0, and only the corner is passed FALSE below.
  int nSelCol = 0, nSelRow = 0;
  if (m_nSelCell > 0 && IsSpreadCell(m_nSelCell, nDim)) {
    nSelCol = m_nSelCell % nDim;
    nSelRow = m_nSelCell / nDim;
    CBrush brSelect;
    brSelect.CreateSolidBrush(GetDisplayScheme().SelectColor());
    const int nHighlight[3] = {nSelCol, nDim * nSelRow, m_nSelCell};
    for (int nCell : nHighlight) {
      // The recorded rectangles may still be missing, since the first layout can come after the
      // first paint; the highlight is then left out for this pass.
      if (nCell < m_arrCellRects.GetSize()) pDC->FillRect(&m_arrCellRects[nCell], &brSelect);
    }
    brSelect.DeleteObject();
  }
  for (int nCell = 0; nCell < nDim * nDim; ++nCell) {
    RECT rcCell = MatrixCellRect(m_rcMatrix, nDim, nCell);
    // The highlight is already on the DC, so the two headers of the selected cell are passed FALSE
    // to keep the header shade from covering it. The frame follows the cell, so its lines lie on
    // top of any fill.
    PaintCell(pDC, rcCell, nCell, nCell != nDim * nSelRow && nCell != nSelCol);
    DrawFrame(pDC, rcCell, GRID_COLOR);
  }
}

// The lines of the font selected in pDC; FALSE when it cannot say, and the
// cell's texts then go where a font that fits would put them.
static BOOL GetCellTextLines(CDC *pDC, CellTextLines *pLines) {
  TEXTMETRIC tm;
  if (!pDC->GetTextMetrics(&tm)) return FALSE;
  pLines->nHeight = tm.tmHeight;
  pLines->nAscent = tm.tmAscent;
  pLines->nInternalLeading = tm.tmInternalLeading;
  return TRUE;
}

// Gathers what is known of the position into a MatrixCellState, lets PlanMatrixCell choose what to
// show, and then only draws that plan. Fonts and brush are made for each call: a 6 x 6 matrix
// takes 72 fonts and 36 brushes in one paint, so each must be released at the end.
void CArbMatrixWnd::PaintCell(CDC *pDC, const RECT &rcCell, int nCell, BOOL bFillHeader) {
  const DisplayScheme &scheme = GetDisplayScheme();
  CFont fontMatrix, fontList;
  // Attach makes the CFont the owner of the handle, so DeleteObject below frees it.
  fontMatrix.Attach(CreateSchemeFont(scheme.MatrixFont()));
  fontList.Attach(CreateSchemeFont(scheme.ListFont()));
  CBrush brHeader;
  brHeader.CreateSolidBrush(m_clrHeader);
  // A font that could not be made leaves the DC's font in place.
  CSelectScope selection(pDC);
  selection.Select(&fontMatrix);
  pDC->SetTextColor(scheme.TextColor());

  MatrixCellState state = {};
  state.eClass = ClassifyMatrixCell(nCell, m_nDim, m_bSixWide);
  // A position may have no record, as after a failed build that leaves the corner only. The value,
  // reference price and availability then keep the zeros of the initializer.
  state.bHaveRecord = nCell >= 0 && nCell < m_arrCells.GetSize();
  if (state.bHaveRecord) {
    const MatrixCell &cell = m_arrCells[nCell];
    state.dValue = cell.dValue;
    state.dRefPrice = cell.dRefPrice;
    state.bNotAvail = cell.bNotAvail != 0;
  }
  state.bSelected = nCell == m_nSelCell;
  state.bFillHeader = bFillHeader;
  state.bShowChange = m_bShowChange;
  if (nCell >= 0 && nCell < MATRIX_MAX_CELLS) {
    state.dPrevValue = m_dPrevValue[nCell];
    state.nChangeMark = m_nChangeMark[nCell];
  }
  const SignPalette palette = {scheme.UpColor(), scheme.DownColor(), scheme.FlatColor()};
  const MatrixCellPlan plan = PlanMatrixCell(state, palette);

  switch (plan.ePaint) {
    case PaintCorner: {
      // Only the corner uses the list font. The diagonal parts the two labels, each in the colour
      // that its leg's codes have in the order list.
      selection.Select(&fontList);
      pDC->FillRect(&rcCell, &brHeader);
      theDrawKit.DrawLine(pDC, rcCell.left, rcCell.top, rcCell.right, rcCell.bottom, GRID_COLOR, PS_SOLID, 1);
      RECT rcShort = CornerShortLabelRect(rcCell);
      pDC->SetTextColor(scheme.DownColor());
      pDC->DrawText(TEXT_SHORT_LEG, -1, &rcShort, DT_RIGHT);
      RECT rcLong = CornerLongLabelRect(rcCell);
      pDC->SetTextColor(scheme.UpColor());
      pDC->DrawText(TEXT_LONG_LEG, -1, &rcLong, DT_LEFT);
      break;
    }
    case PaintHeader: {
      const MatrixCell &cell = m_arrCells[nCell];
      if (plan.bFillHeader) pDC->FillRect(&rcCell, &brHeader);
      CellTextLines lines;
      // Measures the font now selected, so it must follow the Select of the matrix font above.
      const BOOL bLines = GetCellTextLines(pDC, &lines);
      RECT rcCode = bLines ? HeaderCodeRectForFont(rcCell, lines) : HeaderCodeRect(rcCell);
      pDC->SetTextColor(scheme.TextColor());
      DrawFittedCode(pDC, cell.szCode, BoundedTextLength(cell.szCode, (int)sizeof(cell.szCode)), rcCode, DT_CENTER);
      if (!plan.bShowPrice) break;
      RECT rcPrice = bLines ? HeaderPriceRectForFont(rcCell, lines) : CellBottomHalf(rcCell);
      pDC->SetTextColor(plan.clrValue);
      DrawFittedFigure(pDC, cell.dValue, PRICE_DECIMALS, rcPrice, DT_CENTER);
      break;
    }
    // Draws nothing, but records in m_nNAMark that the spread was left blank. PaintCell sets this
    // mark and does not clear it.
    case PaintNotAvail: m_nNAMark[nCell] = 1; break;
    case PaintSpread: {
      if (plan.bInnerFrame) {
        // One pixel inside the frame that PaintMatrix draws afterwards, so both together look like
        // a thicker border: a cell of 10,10,60,40 gets its inner frame at 11,11,59,39.
        RECT rcInner = {rcCell.left + 1, rcCell.top + 1, rcCell.right - 1, rcCell.bottom - 1};
        DrawFrame(pDC, rcInner, GRID_COLOR);
      }
      CellTextLines lines;
      RECT rcText = GetCellTextLines(pDC, &lines) ? SpreadTextRectForFont(rcCell, lines) : SpreadTextRect(rcCell);
      pDC->SetTextColor(plan.clrValue);
      DrawFittedFigure(pDC, state.dValue, SpreadDecimals(state.dValue), rcText, DT_RIGHT);
      HICON hArrow = plan.eArrow == ArrowNone ? NULL : ArrowIcon(plan.eArrow == ArrowUp);
      // Without an icon the figure stands alone; ArrowIcon tries to load it again at the next
      // paint.
      if (hArrow) {
        POINT pt = ChangeArrowOrigin(rcCell);
        pDC->DrawIcon(pt.x, pt.y, hArrow);
      }
      break;
    }
    case PaintBlank: break;
  }

  // The fonts must be out of the DC before they are deleted; a font still selected would not be
  // freed, and the loss would repeat for each cell and paint.
  selection.Restore();
  brHeader.DeleteObject();
  fontMatrix.DeleteObject();
  fontList.DeleteObject();
}

// The lines run clockwise, each starting where the last one ended. They lie on rc.right and
// rc.bottom themselves, which FillRect leaves out, so a cell's fill does not cover its own right
// and bottom lines.
void CArbMatrixWnd::DrawFrame(CDC *pDC, const RECT &rc, COLORREF clr) {
  theDrawKit.DrawLine(pDC, rc.left, rc.top, rc.right, rc.top, clr, PS_SOLID, 1);
  theDrawKit.DrawLine(pDC, rc.right, rc.top, rc.right, rc.bottom, clr, PS_SOLID, 1);
  theDrawKit.DrawLine(pDC, rc.right, rc.bottom, rc.left, rc.bottom, clr, PS_SOLID, 1);
  theDrawKit.DrawLine(pDC, rc.left, rc.bottom, rc.left, rc.top, clr, PS_SOLID, 1);
}
