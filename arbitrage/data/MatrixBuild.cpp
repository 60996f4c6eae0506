/*
 * Turns priced contracts into a square of pairwise spreads and marks what moved since the last
 * build. The functions hold no state and work on the caller's arrays, so order matters:
 * KeepPreviousValues runs before the positions are overwritten, MarkChanges after
 * BuildMatrixPositions has filled them.
 */
#include "data/MatrixBuild.h"

#include <math.h>
#include <string.h>

#include "data/FlatBound.h"

void AddContract(ContractRun &run, const MatrixCell &contract) {
  if (run.nCount < ContractListReply::nMaxSlots) run.arrCells[run.nCount++] = contract;
}

void KeepPreviousValues(const MatrixCell *pCells, int nCells, double *pdPrev) {
  for (int i = 0; i < nCells; ++i) {
    if (fabs(pCells[i].dValue) >= FLAT_BOUND) pdPrev[i] = pCells[i].dValue;
  }
}

ContractRun OrderContracts(const ContractRun &loaded) {
  ContractRun ordered = {};
  const MatrixCell *pHeld = NULL;
  for (int k = 0; k < loaded.nCount; ++k) {
    const MatrixCell &contract = loaded.arrCells[k];
    // With marks on B and C, the run A, B, C, D leaves as A, D, C.
    if (contract.bTrailing == 1)
      pHeld = &contract;
    else
      AddContract(ordered, contract);
  }
  if (pHeld != NULL) AddContract(ordered, *pHeld);
  return ordered;
}

void BuildMatrixPositions(const ContractRun &contracts, int nDim, MatrixCell *pCells) {
  memset(pCells, 0, sizeof(MatrixCell) * nDim * nDim);
  // Without this limit, a fifth contract in a 5 x 5 matrix would land at position 5, the first of
  // row 1.
  const int nPlaced = contracts.nCount < nDim - 1 ? contracts.nCount : nDim - 1;
  for (int c = 1; c <= nPlaced; ++c) pCells[c] = contracts.arrCells[c - 1];
  // Row 0 must be complete by now, since later rows take their headers and prices from it. With
  // nDim 5, position 7 is row 1, column 2: price(2) - price(1).
  for (int p = nDim; p < nDim * nDim; ++p) {
    const int r = p / nDim;
    const int c = p % nDim;
    if (c == 0) {
      pCells[p] = pCells[r];
    } else if (r != c && r <= nPlaced && c <= nPlaced) {
      pCells[p].dValue = pCells[c].dValue - pCells[r].dValue;
      pCells[p].bNotAvail = (pCells[c].bNotAvail || pCells[r].bNotAvail) ? TRUE : FALSE;
    }
  }
}

void MarkChanges(const MatrixCell *pCells, int nCells, const double *pdPrev, int *pnMark) {
  for (int i = 0; i < nCells; ++i) {
    const double v = pCells[i].dValue;
    const double w = pdPrev[i];
    // A move from -0.004 to 0.004 exceeds the bound, yet sets no mark because both ends are flat.
    if (fabs(v) < FLAT_BOUND && fabs(w) < FLAT_BOUND) continue;
    const double d = v - w;
    if (d > FLAT_BOUND)
      pnMark[i] = 1;
    else if (d < -FLAT_BOUND)
      pnMark[i] = 2;
  }
}
