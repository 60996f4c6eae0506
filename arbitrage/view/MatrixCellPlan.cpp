/*
 * Starts from a blank plan and narrows it by early returns: the cell's class first, then its
 * record and value, then the header or data rules. Each return hands back what has been set so
 * far, so the order of the tests matters.
 */
#include "view/MatrixCellPlan.h"

MatrixCellPlan PlanMatrixCell(const MatrixCellState &state, const SignPalette &palette) {
  MatrixCellPlan plan = {PaintBlank, FALSE, FALSE, FALSE, palette.clrFlat, ArrowNone};
  switch (state.eClass) {
    case CellCorner:
      // The corner is labelled whatever the records hold.
      plan.ePaint = PaintCorner;
      return plan;
    case CellColumnHeader:
    case CellRowHeader:
    case CellData: break;
    default: return plan;
  }
  // A missing record paints as an all-zero one would: blank.
  if (!state.bHaveRecord || !IsShownValue(state.dValue)) return plan;

  if (state.eClass != CellData) {
    plan.ePaint = PaintHeader;
    plan.bFillHeader = state.bFillHeader;
    plan.bShowPrice = !state.bNotAvail;
    plan.clrValue = HeaderPriceColor(state.dValue, state.dRefPrice, palette.clrUp, palette.clrDown, palette.clrFlat);
    return plan;
  }
  if (state.bNotAvail) {
    // Returning here leaves the frame and arrow unset, so a selected pair that is unavailable
    // shows neither.
    plan.ePaint = PaintNotAvail;
    return plan;
  }
  plan.ePaint = PaintSpread;
  plan.bInnerFrame = state.bSelected;
  plan.clrValue = SignColor(state.dValue, palette.clrUp, palette.clrDown, palette.clrFlat);
  if (state.bShowChange) plan.eArrow = ChooseChangeArrow(state.dValue, state.dPrevValue, state.nChangeMark);
  return plan;
}
