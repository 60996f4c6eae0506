/*
 * Derives the spread matrix's geometry from the client height: first the full width, then the
 * matrix and order list areas, then a cell by its row-major number, then the text places inside
 * it. Coordinates are computed in 64 bits and clamped by MakeRect. The ForFont functions start
 * from the plain rectangles and replace them only when the font's lines are too tall.
 */
#include "view/MatrixLayout.h"

#include "view/ViewGeometry.h"

int MatrixFullWidth(const RECT &rcClient) {
  long long nHeight = (long long)rcClient.bottom - rcClient.top;
  if (nHeight <= 0) return 0;
  // Truncation toward zero; heights beyond 2^31 / 1.618 would not fit an int.
  double dWidth = (double)nHeight * MATRIX_WIDTH_RATIO;
  // Tested before the cast, since converting a double beyond int's range is undefined. A height of
  // 600 gives 970.
  if (dWidth >= 2147483647.0) return 0x7FFFFFFF;
  return (int)dWidth;
}

RECT MatrixAreaRect(const RECT &rcClient, BOOL bSixWide) {
  int nWidth = MatrixFullWidth(rcClient);
  // Dividing first makes five equal whole columns: 970 / 6 is 161, so the edge lies at 805, or at
  // 970 in six-column mode.
  long long nRight = (long long)rcClient.left + (bSixWide ? nWidth : (nWidth / 6) * 5);
  return MakeRect(rcClient.left, rcClient.top, nRight, rcClient.bottom);
}

RECT OrderListAreaRect(const RECT &rcClient) {
  int nWidth = MatrixFullWidth(rcClient);
  // Must stay the same expression as the five-column edge above, or a gap or overlap appears
  // between matrix and list.
  return MakeRect((long long)rcClient.left + (nWidth / 6) * 5, rcClient.top, rcClient.right, rcClient.bottom);
}

RECT MatrixCellRect(const RECT &rcMatrix, int nDim, int nCell) {
  // Comparing the row with nDim rejects cells past the grid without forming nDim * nDim, which
  // could overflow.
  if (nDim < 1 || nCell < 0 || nCell / nDim >= nDim) return MakeRect(0, 0, 0, 0);
  long long nCellW = ((long long)rcMatrix.right - rcMatrix.left) / nDim;
  long long nCellH = ((long long)rcMatrix.bottom - rcMatrix.top) / nDim;
  int nRow = nCell / nDim;
  int nCol = nCell % nDim;
  long long nLeft = rcMatrix.left + nCol * nCellW;
  long long nTop = rcMatrix.top + nRow * nCellH;
  // The last column takes the division's remainder: 805 pixels over 6 columns are 134 each, and
  // the last is 135.
  long long nRight = nCol == nDim - 1 ? rcMatrix.right : nLeft + nCellW;
  long long nBottom = nRow == nDim - 1 ? rcMatrix.bottom : nTop + nCellH;
  return MakeRect(nLeft, nTop, nRight, nBottom);
}

MatrixCellClass ClassifyMatrixCell(int nCell, int nDim, BOOL bSixWide) {
  if (nDim < 1 || nCell < 0 || nCell / nDim >= nDim) return CellOutside;
  if (nCell == 0) return CellCorner;
  // Column 5 when nDim is 6: cells 5, 11, up to 35. Tested early because 5 is also a column header
  // and 35 a diagonal cell.
  if (bSixWide && (nCell + 1) % 6 == 0) return CellHidden;
  // Equal row and column k give k * nDim + k, a multiple of nDim + 1: 7, 14, 21 for nDim 6.
  if (nCell % (nDim + 1) == 0) return CellDiagonal;
  if (nCell < nDim) return CellColumnHeader;
  if (nCell % nDim == 0) return CellRowHeader;
  return CellData;
}

BOOL IsSpreadCell(int nCell, int nDim) {
  if (nDim < 1 || nCell < nDim || nCell / nDim >= nDim) return FALSE;
  return nCell % nDim != 0 && nCell % (nDim + 1) != 0;
}

BOOL IsEligibleDataCell(int nCell, int nDim, BOOL bSixWide, const int *pnNAMark) {
  if (!IsSpreadCell(nCell, nDim)) return FALSE;
  if (bSixWide && (nCell + 1) % 6 == 0) return FALSE;
  // Marks exist for the cells of the largest grid only.
  if (nCell >= MATRIX_MAX_CELLS) return FALSE;
  // Read last, once the tests above have kept nCell within the array. Only the value 1 blocks a
  // cell.
  return pnNAMark[nCell] != 1;
}

static long long CellHeight(const RECT &rcCell) { return (long long)rcCell.bottom - rcCell.top; }

RECT CellTopHalf(const RECT &rcCell) {
  // With an odd height both halves include the middle row: at 21 pixels each is 11 high.
  return MakeRect(rcCell.left, rcCell.top, rcCell.right, rcCell.bottom - CellHeight(rcCell) / 2);
}

RECT CellBottomHalf(const RECT &rcCell) {
  return MakeRect(rcCell.left, rcCell.top + CellHeight(rcCell) / 2, rcCell.right, rcCell.bottom);
}

RECT CellMiddle(const RECT &rcCell) {
  long long nQuarter = CellHeight(rcCell) / 4;
  return MakeRect(rcCell.left, rcCell.top + nQuarter, rcCell.right, rcCell.bottom - nQuarter);
}

RECT CornerShortLabelRect(const RECT &rcCell) {
  RECT rc = CellTopHalf(rcCell);
  return MakeRect(rc.left, (long long)rc.top + 3, (long long)rc.right - 2, rc.bottom);
}

RECT CornerLongLabelRect(const RECT &rcCell) {
  RECT rc = CellBottomHalf(rcCell);
  return MakeRect((long long)rc.left + 10, (long long)rc.top + 4, rc.right, rc.bottom);
}

RECT HeaderCodeRect(const RECT &rcCell) {
  RECT rc = CellTopHalf(rcCell);
  return MakeRect(rc.left, (long long)rc.top + 2, rc.right, (long long)rc.bottom - 2);
}

RECT SpreadTextRect(const RECT &rcCell) {
  RECT rc = CellMiddle(rcCell);
  long long nWidth = (long long)rc.right - rc.left;
  // For a width of 100 the text ends 22 pixels before the right edge, at 78; ChangeArrowOrigin
  // starts at 82.
  return MakeRect(rc.left, rc.top, rc.right - (nWidth / 5 + 2), rc.bottom);
}

POINT ChangeArrowOrigin(const RECT &rcCell) {
  RECT rc = CellMiddle(rcCell);
  long long nWidth = (long long)rc.right - rc.left;
  POINT pt = {ClampToLong(rc.left + (4 * nWidth) / 5 + 2), ClampToLong((long long)rc.top + 2)};
  return pt;
}

static long long RectHeight(const RECT &rc) { return (long long)rc.bottom - rc.top; }

RECT SpreadTextRectForFont(const RECT &rcCell, const CellTextLines &lines) {
  const RECT rc = SpreadTextRect(rcCell);
  if (RectHeight(rc) >= lines.nAscent) return rc;
  const long long nInside = CellHeight(rcCell) - 1;
  // In a cell 16 high with an ascent of 11 the middle has only 8 rows, so the line starts at 1 +
  // (15 - 11) / 2 = 3 below the cell's top.
  const long long nAbove = nInside > lines.nAscent ? (nInside - lines.nAscent) / 2 : 0;
  return MakeRect(rc.left, (long long)rcCell.top + 1 + nAbove, rc.right, rcCell.bottom);
}

RECT HeaderPriceRectForFont(const RECT &rcCell, const CellTextLines &lines) {
  const RECT rc = CellBottomHalf(rcCell);
  if (RectHeight(rc) >= lines.nAscent) return rc;
  long long nTop = (long long)rcCell.bottom - lines.nAscent;
  if (nTop < (long long)rcCell.top + 1) nTop = (long long)rcCell.top + 1;
  return MakeRect(rc.left, nTop, rc.right, rc.bottom);
}

RECT HeaderCodeRectForFont(const RECT &rcCell, const CellTextLines &lines) {
  const RECT rc = HeaderCodeRect(rcCell);
  if (RectHeight(rc) >= lines.nHeight) return rc;
  const long long nLeading = lines.nInternalLeading > 0 ? lines.nInternalLeading : 0;
  const RECT rcPrice = HeaderPriceRectForFont(rcCell, lines);
  // Internal leading is blank space above the characters, so the rectangle may begin above the
  // cell: a leading of 2 puts it 1 pixel over the top.
  return MakeRect(rc.left, (long long)rcCell.top + 1 - nLeading, rc.right, rcPrice.top);
}
