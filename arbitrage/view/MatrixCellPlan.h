// What one matrix cell shows, decided from its class, its record and the
// view's state alone; PaintCell draws the plan. Keeping the decision apart
// from GDI lets every rule of a cell be checked without pixels.
#pragma once

#include <windows.h>

#include "view/MatrixLayout.h"
#include "view/ValueColors.h"

// What a cell is painted from.
struct MatrixCellState {
  MatrixCellClass eClass;
  BOOL bHaveRecord;   // the model holds a record for the cell
  double dValue;      // header: the price; data cell: the spread
  double dRefPrice;   // header: the reference price
  BOOL bNotAvail;     // the contract, or a leg of the pair, is unavailable
  BOOL bSelected;     // the cell is the selected cell
  BOOL bFillHeader;   // a header that is not highlighted by the selection
  BOOL bShowChange;   // change arrows are drawn
  double dPrevValue;  // data cell: the value of the previous build
  int nChangeMark;    // data cell: 1 rose, 2 fell, else none
};

// The three colours of a signed value and the neutral one.
struct SignPalette {
  COLORREF clrUp;
  COLORREF clrDown;
  COLORREF clrFlat;
};

enum MatrixCellPaint {
  PaintBlank,    // left as it is: background or selection fill
  PaintCorner,   // header fill, diagonal line, both axis labels
  PaintHeader,   // optional header fill, the code, optionally the price
  PaintSpread,   // the spread, optionally the inner frame and an arrow
  PaintNotAvail  // blank, and marked so that clicks ignore the cell
};

struct MatrixCellPlan {
  MatrixCellPaint ePaint;
  BOOL bFillHeader;    // PaintHeader: fill with the header shade first
  BOOL bShowPrice;     // PaintHeader: the price below the code
  BOOL bInnerFrame;    // PaintSpread: the selected cell's frame 1 pixel inside
  COLORREF clrValue;   // the price's or the spread's colour
  ChangeArrow eArrow;  // PaintSpread: the change arrow, if any
};

MatrixCellPlan PlanMatrixCell(const MatrixCellState &state, const SignPalette &palette);
