// The spread matrix of CArbMatrixWnd, built from the host's contract list and
// quotes.
#include <math.h>
#include <string.h>

#include "data/ContractListReply.h"
#include "data/HostRequest.h"
#include "data/QuoteReply.h"
#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"

namespace {

// The double nearest 0.005: below it a value counts as flat, a move between
// two values as no move.
const double kFlatBound = 0.005;

// The contracts of one build in matrix order, the trailing one last.
struct ContractRun {
  MatrixCell arrCells[ContractListReply::nMaxSlots];
  int nCount;
};

void AddContract(ContractRun &run, const MatrixCell &contract) {
  if (run.nCount < ContractListReply::nMaxSlots) run.arrCells[run.nCount++] = contract;
}

}  // namespace

BOOL CArbMatrixWnd::LoadMatrix(BOOL bFull) {
  int nOld = (int)m_arrCells.GetSize();
  for (int i = 0; i < nOld && i < ARB_MAX_CELLS; ++i) {
    double dValue = m_arrCells[i].dValue;
    if (fabs(dValue) >= kFlatBound) m_dPrevValue[i] = dValue;
  }

  MatrixCell cellZero;
  memset(&cellZero, 0, sizeof(cellZero));
  m_arrCells.RemoveAll();
  m_arrCells.Add(cellZero);

  // The host may run a load of its own from inside one of the requests
  // below. What this load builds rests only on what it held before the
  // requests and on its own answers, so that it leaves a whole matrix.
  const BOOL bCompare = bFull ? FALSE : m_bHavePrev;
  BOOL bSixWide = m_bSixWide;
  ContractRun load;
  load.nCount = 0;
  if (bFull) {
    m_bHavePrev = FALSE;
    memset(m_dPrevValue, 0, sizeof(m_dPrevValue));
    memset(m_nChangeMark, 0, sizeof(m_nChangeMark));
    memset(m_nNAMark, 0, sizeof(m_nNAMark));
    m_arrContracts.RemoveAll();
    m_nSelCell = -1;

    BYTE abAnswer[ContractListReply::cbSize];
    memset(abAnswer, 0, sizeof(abAnswer));
    if (CallHostRequest("", -1, REQ_CONTRACT_LIST, abAnswer, REQ_MODE_FILL) < 1) return FALSE;
    ContractListReply reply(abAnswer);
    m_bSixWide = reply.GetCount() == 5;
    bSixWide = m_bSixWide;
    int nSlots = reply.GetSlotCount();
    for (int k = 0; k < nSlots; ++k) reply.ReadContract(k, load.arrCells[load.nCount++]);
  } else {
    int nStored = (int)m_arrContracts.GetSize();
    for (int k = 0; k < nStored && k < m_nDim - 1; ++k) AddContract(load, m_arrContracts[k]);
  }

  // A contract with trailing mark 1 goes after all others; of several such,
  // the last one stays and the earlier ones are dropped.
  ContractRun ordered;
  ordered.nCount = 0;
  MatrixCell cellHeld = cellZero;
  BOOL bHeld = FALSE;
  for (int k = 0; k < load.nCount; ++k) {
    MatrixCell &contract = load.arrCells[k];
    BYTE abQuote[QuoteReply::cbSize];
    memset(abQuote, 0, sizeof(abQuote));
    CallHostRequest(contract.szCode, contract.nMarket, REQ_QUOTE, abQuote, REQ_MODE_FILL);
    QuoteReply(abQuote).ApplyTo(contract);
    if (contract.bTrailing == 1) {
      cellHeld = contract;
      bHeld = TRUE;
    } else {
      AddContract(ordered, contract);
    }
  }
  if (bHeld) AddContract(ordered, cellHeld);
  m_arrCells.RemoveAll();
  m_arrCells.Add(cellZero);
  if (bFull) {
    m_bSixWide = bSixWide;
    m_arrContracts.RemoveAll();
    for (int k = 0; k < ordered.nCount; ++k) m_arrContracts.Add(ordered.arrCells[k]);
  }

  m_nDim = m_bSixWide ? 6 : 5;
  const int nDim = m_nDim;

  // Positions 1 to nDim - 1 are the first nDim - 1 contracts; a contract that
  // is missing leaves its header, and every spread on it, all zero.
  const int nPlaced = ordered.nCount < nDim - 1 ? ordered.nCount : nDim - 1;
  for (int c = 1; c < nDim; ++c) m_arrCells.Add(c <= nPlaced ? ordered.arrCells[c - 1] : cellZero);
  for (int p = nDim; p < nDim * nDim; ++p) {
    const int r = p / nDim;
    const int c = p % nDim;
    MatrixCell cell = cellZero;
    if (c == 0) {
      cell = m_arrCells[r];
    } else if (r != c && r <= nPlaced && c <= nPlaced) {
      const MatrixCell &cellCol = m_arrCells[c];
      const MatrixCell &cellRow = m_arrCells[r];
      cell.dValue = cellCol.dValue - cellRow.dValue;
      cell.bNotAvail = (cellCol.bNotAvail || cellRow.bNotAvail) ? TRUE : FALSE;
    }
    m_arrCells.Add(cell);
  }

  if (bCompare) {
    for (int i = 0; i < nDim * nDim; ++i) {
      const double v = m_arrCells[i].dValue;
      const double w = m_dPrevValue[i];
      if (fabs(v) >= kFlatBound || fabs(w) >= kFlatBound) {
        const double d = v - w;
        if (d > kFlatBound)
          m_nChangeMark[i] = 1;
        else if (d < -kFlatBound)
          m_nChangeMark[i] = 2;
      }
    }
    m_bShowChange = TRUE;
  }
  m_bHavePrev = TRUE;
  return TRUE;
}
