// Geometry of the spread matrix: how the view's client area is split between
// the matrix and the order list, the rectangle of every cell, the class of a
// cell by its number, and the text rectangles inside a cell. Painting and the
// mouse handlers both use these, so what is drawn is what is hit.
#pragma once

#include <windows.h>

// 1 / 0.618 as the nearest double: the matrix is this many times as wide as
// the client area is high (before the sixth column is hidden).
const double MATRIX_WIDTH_RATIO = 1.6181229773462784;

// Largest grid: six positions per row and column.
const int MATRIX_MAX_DIM = 6;
const int MATRIX_MAX_CELLS = MATRIX_MAX_DIM * MATRIX_MAX_DIM;

// Width of the whole six-column matrix for a client area: the client height
// times MATRIX_WIDTH_RATIO, truncated toward zero (0 for an empty client).
int MatrixFullWidth(const RECT &rcClient);

// The matrix area: the client's left, top and bottom, and a right edge five
// or six columns of MatrixFullWidth / 6 along (six-column mode keeps the whole
// full width, so its last column is the widest).
RECT MatrixAreaRect(const RECT &rcClient, BOOL bSixWide);

// The order list area: from where a sixth matrix column would begin to the
// client's right edge, full height, the scroll bar strip included.
RECT OrderListAreaRect(const RECT &rcClient);

// Rectangle of cell nCell of an nDim x nDim grid over rcMatrix, row-major.
// Cells are (width / nDim) x (height / nDim); the last column and the last row
// reach rcMatrix's right and bottom edges. Neighbours share their edge
// coordinate. An empty rectangle for nDim < 1 or a cell outside the grid.
RECT MatrixCellRect(const RECT &rcMatrix, int nDim, int nCell);

enum MatrixCellClass {
  CellOutside,       // not a cell of the grid (or no grid)
  CellCorner,        // cell 0: the axis labels
  CellColumnHeader,  // row 0: the short leg of its column
  CellRowHeader,     // column 0: the long leg of its row
  CellDiagonal,      // a contract paired with itself
  CellHidden,        // six-column mode: column 5, under the order list
  CellData           // the spread of a pair
};

// Class of cell nCell of an nDim x nDim grid. A hidden cell is reported as
// hidden even where it would also be a header or diagonal cell: it is never
// painted whatever else it is.
MatrixCellClass ClassifyMatrixCell(int nCell, int nDim, BOOL bSixWide);

// A cell that stands for a pair of two different contracts: not in row 0, not
// in column 0, not on the diagonal. Hidden cells of six-column mode count:
// this is the test by which a selection highlights a cell and its headers.
BOOL IsSpreadCell(int nCell, int nDim);

// A spread cell that the user can act on: not hidden in six-column mode and
// not marked unavailable. pnNAMark holds MATRIX_MAX_CELLS flags.
BOOL IsEligibleDataCell(int nCell, int nDim, BOOL bSixWide, const int *pnNAMark);

// Text rectangles inside a cell R of height h (integer halves and quarters):
RECT CellTopHalf(const RECT &rcCell);     // bottom moved up by h / 2
RECT CellBottomHalf(const RECT &rcCell);  // top moved down by h / 2
RECT CellMiddle(const RECT &rcCell);      // top and bottom moved in by h / 4

// The corner's labels: the short-leg label right-aligned in the top half, the
// long-leg label left-aligned in the bottom half.
RECT CornerShortLabelRect(const RECT &rcCell);
RECT CornerLongLabelRect(const RECT &rcCell);

// A header cell's contract code: the top half moved in by 2 at top and bottom.
RECT HeaderCodeRect(const RECT &rcCell);

// A data cell's spread, right-aligned: the middle with its right edge moved
// left by (middle width / 5 + 2), leaving room for the change arrow.
RECT SpreadTextRect(const RECT &rcCell);

// Top-left corner of a data cell's change arrow.
POINT ChangeArrowOrigin(const RECT &rcCell);

// The lines of the font a cell's texts are drawn in (TEXTMETRIC's tmHeight,
// tmAscent and tmInternalLeading): figures need their ascent, the part of
// the line above the baseline that digits, '.' and '-' stay in; codes the
// whole line, for letters that reach below it.
struct CellTextLines {
  int nHeight;
  int nAscent;
  int nInternalLeading;
};

// The text rectangles above, kept wherever the font's lines fit them. In a
// cell too low for that, figures come first and every text stays inside
// its cell's grid lines:
// - the spread's line is centred in the cell between its grid lines;
// - the header price's line ends at the cell's bottom, so that its digits
//   stand on the cell's last row;
// - the code's line is raised so that its characters start just below the
//   cell's top grid line, clipped where the price begins (at the half, or
//   higher when the price was raised), so that it shows as much of itself
//   as the cell leaves it and never reaches the price.
RECT SpreadTextRectForFont(const RECT &rcCell, const CellTextLines &lines);
RECT HeaderPriceRectForFont(const RECT &rcCell, const CellTextLines &lines);
RECT HeaderCodeRectForFont(const RECT &rcCell, const CellTextLines &lines);
