/*
 * Checks what PlanMatrixCell decides for one matrix cell: what to paint, in which colour, and
 * whether with a price, header fill, inner frame or arrow. Each test takes a state from Cell,
 * changes the fields it is about and compares the returned plan. Nothing is drawn, so the rules
 * are tested without a window.
 */
#include <gtest/gtest.h>

#include "view/MatrixCellPlan.h"

namespace {

// Three different colours, so a mix-up of up, down and flat cannot pass.
const SignPalette kPalette = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(128, 128, 128)};

MatrixCellState Cell(MatrixCellClass eClass, double dValue) {
  // Zeroing first leaves the reference price, previous value, change mark and remaining flags at 0
  // or FALSE; a test sets only what it varies.
  MatrixCellState state = {};
  state.eClass = eClass;
  state.bHaveRecord = TRUE;
  state.dValue = dValue;
  state.bFillHeader = TRUE;
  return state;
}

TEST(ViewMatrixCellPlan, CellsThatAreNeverPaintedAndTheCornerThatAlwaysIs) {
  for (MatrixCellClass eClass : {CellDiagonal, CellHidden, CellOutside})
    EXPECT_EQ(PaintBlank, PlanMatrixCell(Cell(eClass, 350.0), kPalette).ePaint) << eClass;
  MatrixCellState corner = Cell(CellCorner, 0.0);
  corner.bHaveRecord = FALSE;
  EXPECT_EQ(PaintCorner, PlanMatrixCell(corner, kPalette).ePaint);
}

TEST(ViewMatrixCellPlan, ValuesUpToATenThousandthOrMissingRecordsAreBlank) {
  for (MatrixCellClass eClass : {CellColumnHeader, CellRowHeader, CellData}) {
    EXPECT_EQ(PaintBlank, PlanMatrixCell(Cell(eClass, 0.0001), kPalette).ePaint);
    // The limit applies to the signed value: -2.0 is blank despite its size.
    EXPECT_EQ(PaintBlank, PlanMatrixCell(Cell(eClass, -2.0), kPalette).ePaint);
    MatrixCellState missing = Cell(eClass, 5.0);
    missing.bHaveRecord = FALSE;
    EXPECT_EQ(PaintBlank, PlanMatrixCell(missing, kPalette).ePaint);
    // Nor is an unavailable record without a value marked.
    MatrixCellState na = Cell(eClass, 0.0);
    na.bNotAvail = TRUE;
    EXPECT_EQ(PaintBlank, PlanMatrixCell(na, kPalette).ePaint);
  }
}

TEST(ViewMatrixCellPlan, HeaderPricesAndUnavailableContracts) {
  struct Case {
    double dPrice, dRef;
    BOOL bNotAvail;
    BOOL bShowPrice;
    COLORREF clr;
  };
  // The colour follows price minus reference: 1.0 is up, -10.0 down, -0.004 still flat. The price
  // 0.03 is flat too, although it lies 99.97 below its reference.
  const Case cases[] = {
      {0.03, 100.0, FALSE, TRUE, kPalette.clrFlat},    {350.0, 349.0, FALSE, TRUE, kPalette.clrUp},
      {350.0, 350.004, FALSE, TRUE, kPalette.clrFlat}, {350.0, 360.0, FALSE, TRUE, kPalette.clrDown},
      {350.0, 349.0, TRUE, FALSE, kPalette.clrUp},  // the code without a price
  };
  for (const Case &c : cases) {
    MatrixCellState state = Cell(CellColumnHeader, c.dPrice);
    state.dRefPrice = c.dRef;
    state.bNotAvail = c.bNotAvail;
    MatrixCellPlan plan = PlanMatrixCell(state, kPalette);
    EXPECT_EQ(PaintHeader, plan.ePaint);
    EXPECT_EQ(c.bShowPrice, plan.bShowPrice) << c.dPrice;
    EXPECT_EQ(c.clr, plan.clrValue) << c.dPrice << " " << c.dRef;
  }
  // A header highlighted by the selection keeps the selection fill.
  MatrixCellState selected = Cell(CellRowHeader, 350.0);
  selected.bFillHeader = FALSE;
  EXPECT_FALSE(PlanMatrixCell(selected, kPalette).bFillHeader);
  EXPECT_TRUE(PlanMatrixCell(Cell(CellRowHeader, 350.0), kPalette).bFillHeader);
}

TEST(ViewMatrixCellPlan, SpreadsTheirColourFrameAndArrow) {
  EXPECT_EQ(kPalette.clrFlat, PlanMatrixCell(Cell(CellData, 0.003), kPalette).clrValue);
  EXPECT_EQ(kPalette.clrUp, PlanMatrixCell(Cell(CellData, 99.99), kPalette).clrValue);

  // Unlike a header, which stays PaintHeader and only loses its price, an unavailable spread gets
  // its own kind of painting.
  MatrixCellState na = Cell(CellData, 3.0);
  na.bNotAvail = TRUE;
  EXPECT_EQ(PaintNotAvail, PlanMatrixCell(na, kPalette).ePaint);

  MatrixCellState selected = Cell(CellData, 3.0);
  selected.bSelected = TRUE;
  EXPECT_TRUE(PlanMatrixCell(selected, kPalette).bInnerFrame);
  EXPECT_FALSE(PlanMatrixCell(Cell(CellData, 3.0), kPalette).bInnerFrame);

  // Arrows only once change marks exist.
  MatrixCellState moved = Cell(CellData, 3.0);
  moved.dPrevValue = 2.0;
  moved.nChangeMark = 2;
  EXPECT_EQ(ArrowNone, PlanMatrixCell(moved, kPalette).eArrow);
  moved.bShowChange = TRUE;
  EXPECT_EQ(ArrowUp, PlanMatrixCell(moved, kPalette).eArrow);
  // An equal previous value, 3.0 against 3.0, gives the down arrow, not none.
  moved.dPrevValue = 3.0;
  EXPECT_EQ(ArrowDown, PlanMatrixCell(moved, kPalette).eArrow);
}

}  // namespace
