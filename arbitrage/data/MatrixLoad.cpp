// The spread matrix of CArbMatrixWnd, built from the host's contract list and
// quotes.
#include <string.h>

#include "data/ContractListReply.h"
#include "data/HostRequest.h"
#include "data/MatrixBuild.h"
#include "data/QuoteReply.h"
#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"

namespace {

// Request 116 into run, in slot order; *pbSixWide tells whether the list
// holds five contracts. FALSE when the host answers below 1.
BOOL RequestContractList(ContractRun &run, BOOL *pbSixWide) {
  BYTE abAnswer[ContractListReply::cbSize];
  memset(abAnswer, 0, sizeof(abAnswer));
  if (CallHostRequest("", -1, REQ_CONTRACT_LIST, abAnswer, REQ_MODE_FILL) < 1) return FALSE;
  ContractListReply reply(abAnswer);
  *pbSixWide = reply.GetCount() == 5;
  run.nCount = 0;
  for (int k = 0; k < reply.GetSlotCount(); ++k) reply.ReadContract(k, run.arrCells[run.nCount++]);
  return TRUE;
}

// Request 104 for every contract of run, in order: its price and reference
// price.
void RequestQuotes(ContractRun &run) {
  for (int k = 0; k < run.nCount; ++k) {
    MatrixCell &contract = run.arrCells[k];
    BYTE abQuote[QuoteReply::cbSize];
    memset(abQuote, 0, sizeof(abQuote));
    CallHostRequest(contract.szCode, contract.nMarket, REQ_QUOTE, abQuote, REQ_MODE_FILL);
    QuoteReply(abQuote).ApplyTo(contract);
  }
}

}  // namespace

BOOL CArbMatrixWnd::LoadMatrix(BOOL bFull) {
  const int nOld = (int)m_arrCells.GetSize();
  KeepPreviousValues(m_arrCells.GetData(), nOld < MATRIX_MAX_CELLS ? nOld : MATRIX_MAX_CELLS, m_dPrevValue);
  MatrixCell cellCorner;
  memset(&cellCorner, 0, sizeof(cellCorner));
  m_arrCells.RemoveAll();
  m_arrCells.Add(cellCorner);

  // The host may run a load of its own from inside one of the requests
  // below. What this load builds rests only on what it held before the
  // requests and on its own answers, so that it leaves a whole matrix.
  const BOOL bCompare = bFull ? FALSE : m_bHavePrev;
  BOOL bSixWide = m_bSixWide;
  ContractRun load = {};
  if (bFull) {
    m_bHavePrev = FALSE;
    memset(m_dPrevValue, 0, sizeof(m_dPrevValue));
    memset(m_nChangeMark, 0, sizeof(m_nChangeMark));
    memset(m_nNAMark, 0, sizeof(m_nNAMark));
    m_arrContracts.RemoveAll();
    m_nSelCell = -1;
    if (!RequestContractList(load, &bSixWide)) return FALSE;
    m_bSixWide = bSixWide;
  } else {
    const int nStored = (int)m_arrContracts.GetSize();
    for (int k = 0; k < nStored && k < m_nDim - 1; ++k) AddContract(load, m_arrContracts[k]);
  }
  RequestQuotes(load);
  ContractRun ordered = OrderContracts(load);
  if (bFull) {
    m_bSixWide = bSixWide;
    m_arrContracts.RemoveAll();
    for (int k = 0; k < ordered.nCount; ++k) m_arrContracts.Add(ordered.arrCells[k]);
  }

  m_nDim = m_bSixWide ? 6 : 5;
  m_arrCells.SetSize(m_nDim * m_nDim);
  BuildMatrixPositions(ordered, m_nDim, m_arrCells.GetData());
  if (bCompare) {
    MarkChanges(m_arrCells.GetData(), m_nDim * m_nDim, m_dPrevValue, m_nChangeMark);
    m_bShowChange = TRUE;
  }
  m_bHavePrev = TRUE;
  return TRUE;
}
