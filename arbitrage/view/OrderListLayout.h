// Geometry of the order list: its drawn area, its eight columns and 20-pixel
// rows, which order a visible row shows, the scroll arithmetic of the first
// row, and the two text buttons of a row with their hit rectangles. Painting
// and the mouse handlers both use these.
#pragma once

#include <windows.h>

// Width of the scroll bar strip at the list's right edge, pixels.
const int LIST_SCROLLBAR_WIDTH = 15;
// Height of the header band and of every order row, pixels.
const int ORDER_ROW_HEIGHT = 20;
// Eight columns: seven titled ones and the button column.
const int ORDER_COLUMNS = 8;
const int ORDER_BUTTON_COLUMN = 7;

// The list as drawn: the list area without the scroll bar strip.
RECT OrderListDrawRect(const RECT &rcList);

// Width of each column of the drawn list (the last one is stretched to the
// list's right edge).
int OrderColumnWidth(const RECT &rcDraw);

// Order rows that fit below the header band; 0 or less when none fits.
int OrderPageRows(const RECT &rcDraw);

// Column nCol (0 to 7) over the drawn list's full height.
RECT OrderColumnRect(const RECT &rcDraw, int nCol);

// The title of column nCol: the column's width, 2 pixels below the list's top
// down to the header band's bottom.
RECT OrderTitleRect(const RECT &rcDraw, int nCol);

// Visible row nRow of column nCol: 20 pixels high below the header band; the
// last of nPageRows rows reaches down to the drawn list's bottom.
RECT OrderCellRect(const RECT &rcDraw, int nPageRows, int nRow, int nCol);

// Visible row nRow across the whole drawn list: what a click is tested with.
RECT OrderRowRect(const RECT &rcDraw, int nPageRows, int nRow);

// The highlight of visible row nRow: the first seven columns, without the
// list outline's left line and without the button column.
RECT OrderHighlightRect(const RECT &rcDraw, int nPageRows, int nRow);

// The button column over the drawn list's full height.
RECT OrderButtonColumnRect(const RECT &rcDraw);

// Index of the order shown in the first visible row. The stored first row is
// used while it lies within the last page (0 <= nFirstRow <= nOrderCount -
// nPageRows); otherwise the list shows its first orders until it is scrolled
// again.
int FirstShownOrder(int nFirstRow, int nOrderCount, int nPageRows);

// Index of the order that visible row nRow shows when the first row shows
// nFirstShown, or -1 when that index is not one of nOrders orders.
int OrderAtRow(int nRow, int nFirstShown, int nOrders);

// Visible row that shows order nOrder, or -1 when it is scrolled out of the
// nPageRows rows (or is no order at all).
int RowOfOrder(int nOrder, int nFirstShown, int nPageRows);

// First row after the scroll bar moved from nScrollPos to nNewPos: moved by
// the difference, never beyond the last order and never before the first.
int ScrolledFirstRow(int nFirstRow, int nScrollPos, int nNewPos, int nOrderCount);

// The scroll bar's largest position: orders beyond a full page.
int OrderScrollMax(int nOrderCount, int nPageRows);

// Middle of the button column of a row or cell whose button column spans
// nLeft to nRight, truncated toward zero.
LONG ButtonColumnMid(LONG nLeft, LONG nRight);

// Where the button texts are drawn in a cell of the button column:
// "close" left-aligned in {mid - 30, top + 2, mid - 4, bottom - 2},
// "cancel" right-aligned in {mid + 4, top + 2, mid + 30, bottom - 2}.
RECT CloseButtonTextRect(const RECT &rcCell);
RECT CancelButtonTextRect(const RECT &rcCell);

enum OrderButton { ButtonNone = 0, ButtonClose = 1, ButtonCancel = 2 };

// The button of row rcRow under pt: the same horizontal ranges as the texts,
// over the whole row height. nColW is the list's column width.
OrderButton HitOrderButton(const RECT &rcRow, int nColW, POINT pt);
