/*
 * Turns the list area into columns, rows and button rectangles, and maps between order indexes and
 * visible rows. The area without the scroll bar strip is the base for the columns and rows, and
 * the row functions also need the page row count to find the last row. OrderAtRow and RowOfOrder
 * are inverse mappings that must be given the same first shown order to agree.
 */
#include "view/OrderListLayout.h"

#include "view/ViewGeometry.h"

RECT OrderListDrawRect(const RECT &rcList) {
  return MakeRect(rcList.left, rcList.top, (long long)rcList.right - LIST_SCROLLBAR_WIDTH, rcList.bottom);
}

int OrderColumnWidth(const RECT &rcDraw) { return (int)(((long long)rcDraw.right - rcDraw.left) / ORDER_COLUMNS); }

// One row is taken off for the header band: a height of 415 gives 20 - 1 = 19 rows.
int OrderPageRows(const RECT &rcDraw) { return (int)(((long long)rcDraw.bottom - rcDraw.top) / ORDER_ROW_HEIGHT - 1); }

RECT OrderColumnRect(const RECT &rcDraw, int nCol) {
  long long nLeft = rcDraw.left + (long long)nCol * OrderColumnWidth(rcDraw);
  // The last column takes the remainder: a width of 500 gives columns of 62, and the last runs
  // from 434 to 500.
  long long nRight = nCol >= ORDER_COLUMNS - 1 ? rcDraw.right : nLeft + OrderColumnWidth(rcDraw);
  return MakeRect(nLeft, rcDraw.top, nRight, rcDraw.bottom);
}

RECT OrderTitleRect(const RECT &rcDraw, int nCol) {
  RECT rc = OrderColumnRect(rcDraw, nCol);
  return MakeRect(rc.left, (long long)rcDraw.top + 2, rc.right, (long long)rcDraw.top + ORDER_ROW_HEIGHT);
}

// The 1 skips the header band. The last row absorbs the leftover height: in a list 415 high with
// 19 rows, row 18 runs from 380 to 415.
static void RowSpan(const RECT &rcDraw, int nPageRows, int nRow, long long &nTop, long long &nBottom) {
  nTop = rcDraw.top + (long long)ORDER_ROW_HEIGHT * (1 + (long long)nRow);
  nBottom = nRow == nPageRows - 1 ? rcDraw.bottom : nTop + ORDER_ROW_HEIGHT;
}

RECT OrderCellRect(const RECT &rcDraw, int nPageRows, int nRow, int nCol) {
  RECT rcCol = OrderColumnRect(rcDraw, nCol);
  long long nTop, nBottom;
  RowSpan(rcDraw, nPageRows, nRow, nTop, nBottom);
  return MakeRect(rcCol.left, nTop, rcCol.right, nBottom);
}

RECT OrderRowRect(const RECT &rcDraw, int nPageRows, int nRow) {
  long long nTop, nBottom;
  RowSpan(rcDraw, nPageRows, nRow, nTop, nBottom);
  return MakeRect(rcDraw.left, nTop, rcDraw.right, nBottom);
}

RECT OrderHighlightRect(const RECT &rcDraw, int nPageRows, int nRow) {
  RECT rc = OrderRowRect(rcDraw, nPageRows, nRow);
  return MakeRect((long long)rcDraw.left + 1, rc.top,
                  rcDraw.left + (long long)ORDER_BUTTON_COLUMN * OrderColumnWidth(rcDraw), rc.bottom);
}

RECT OrderButtonColumnRect(const RECT &rcDraw) { return OrderColumnRect(rcDraw, ORDER_BUTTON_COLUMN); }

int FirstShownOrder(int nFirstRow, int nOrderCount, int nPageRows) {
  if (nFirstRow < 0) return 0;
  // When the orders do not fill a page the difference is negative, so even a stored row of 0 takes
  // this branch, with the same result.
  if ((long long)nFirstRow > (long long)nOrderCount - nPageRows) return 0;
  return nFirstRow;
}

int OrderAtRow(int nRow, int nFirstShown, int nOrders) {
  if (nRow < 0 || nFirstShown < 0) return -1;
  long long nIndex = (long long)nRow + nFirstShown;
  return nIndex < nOrders ? (int)nIndex : -1;
}

int RowOfOrder(int nOrder, int nFirstShown, int nPageRows) {
  if (nOrder < 0) return -1;
  long long nRow = (long long)nOrder - nFirstShown;
  return nRow >= 0 && nRow < nPageRows ? (int)nRow : -1;
}

int ScrolledFirstRow(int nFirstRow, int nScrollPos, int nNewPos, int nOrderCount) {
  long long nFirst = (long long)nFirstRow + ((long long)nNewPos - nScrollPos);
  long long nLast = (long long)nOrderCount - 1;
  // The upper limit is applied before the lower one. For an empty list nLast is -1, and the second
  // test brings the result back to 0.
  if (nFirst > nLast) nFirst = nLast;
  if (nFirst < 0) nFirst = 0;
  return (int)nFirst;
}

// The result is negative when the page has more rows than there are orders: 4 orders on 10 rows
// give -6.
int OrderScrollMax(int nOrderCount, int nPageRows) { return ClampToLong((long long)nOrderCount - nPageRows); }

LONG ButtonColumnMid(LONG nLeft, LONG nRight) { return (LONG)(((long long)nLeft + nRight) / 2); }

RECT CloseButtonTextRect(const RECT &rcCell) {
  long long nMid = ButtonColumnMid(rcCell.left, rcCell.right);
  return MakeRect(nMid - 30, (long long)rcCell.top + 2, nMid - 4, (long long)rcCell.bottom - 2);
}

RECT CancelButtonTextRect(const RECT &rcCell) {
  long long nMid = ButtonColumnMid(rcCell.left, rcCell.right);
  return MakeRect(nMid + 4, (long long)rcCell.top + 2, nMid + 30, (long long)rcCell.bottom - 2);
}

OrderButton HitOrderButton(const RECT &rcRow, int nColW, POINT pt) {
  // rcRow must span the whole drawn list, because the button column is measured from its left
  // edge; the middle then matches the one used for the texts. For a row from 0 to 500 with columns
  // of 62 the middle is 467, "close" covers 437 to 463 and "cancel" 471 to 497, and the gap
  // between them hits nothing.
  long long nMid = ButtonColumnMid(ClampToLong(rcRow.left + (long long)ORDER_BUTTON_COLUMN * nColW), rcRow.right);
  if (PointInRect(MakeRect(nMid - 30, rcRow.top, nMid - 4, rcRow.bottom), pt)) return ButtonClose;
  if (PointInRect(MakeRect(nMid + 4, rcRow.top, nMid + 30, rcRow.bottom), pt)) return ButtonCancel;
  return ButtonNone;
}
