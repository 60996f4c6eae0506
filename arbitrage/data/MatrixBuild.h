// The steps of a matrix build that need no host: keeping the old values,
// putting the contracts in matrix order, the positions of the matrix and the
// change marks. LoadMatrix asks the host and runs these in turn.
#pragma once

#include <windows.h>

#include "data/ContractListReply.h"
#include "data/MatrixCell.h"

// The contracts of one build, at most the five a contract list holds.
struct ContractRun {
  MatrixCell arrCells[ContractListReply::nMaxSlots];
  int nCount;
};

// Appends contract unless the run is full.
void AddContract(ContractRun &run, const MatrixCell &contract);

// Entry i of pdPrev takes the value of position i wherever its magnitude is
// at least FLAT_BOUND, and keeps its own elsewhere (nCells positions).
void KeepPreviousValues(const MatrixCell *pCells, int nCells, double *pdPrev);

// The contracts in matrix order: a contract with trailing mark 1 goes after
// all others; of several such, the last one stays and the earlier ones are
// dropped.
ContractRun OrderContracts(const ContractRun &loaded);

// Writes the nDim x nDim positions of the matrix over these contracts into
// pCells, row by row: the all-zero corner, contract c as column header c and
// row header c (c = 1 to nDim - 1), zero diagonal positions, and at row r
// and column c the spread price(c) - price(r), unavailable when either leg
// is. A contract the run lacks leaves its headers, and every spread on it,
// all zero.
void BuildMatrixPositions(const ContractRun &contracts, int nDim, MatrixCell *pCells);

// The change marks of nCells positions against the previous values: where
// either magnitude is at least FLAT_BOUND, a rise of more than FLAT_BOUND sets
// mark 1 and a fall of more than FLAT_BOUND mark 2; every other mark stays.
void MarkChanges(const MatrixCell *pCells, int nCells, const double *pdPrev, int *pnMark);
