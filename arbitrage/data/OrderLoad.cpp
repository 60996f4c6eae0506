// The order list of CArbMatrixWnd, refilled from the host's answer.
#include <limits.h>

#include <algorithm>
#include <new>

#include "data/HostRequest.h"
#include "data/OrderRecord.h"
#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"

namespace {

// Zero-filled room the fill call gets beyond the announced size.
const UINT kAnswerSlack = 1024;

}  // namespace

BOOL CArbMatrixWnd::ReserveOrders(UINT nOrders) {
  try {
    m_arrOrders.SetSize((INT_PTR)nOrders);
  } catch (const std::bad_alloc &) {
    m_arrOrders.RemoveAll();
    return FALSE;
  }
  return TRUE;
}

BOOL CArbMatrixWnd::CompareOrderNumber(const ArbOrder &a, const ArbOrder &b) {
  return a.nNumber > b.nNumber;
}

BOOL CArbMatrixWnd::LoadOrders() {
  m_arrOrders.RemoveAll();

  // The size is an unsigned byte count. One that cannot be allocated with its
  // slack, or whose slack does not fit, counts as no orders; the fill call
  // is made in every case, with a null buffer when there is none.
  const UINT cbAnswer = (UINT)CallHostRequest("", -1, REQ_ARB_ORDERS, NULL, REQ_MODE_SIZE);
  UINT nOrders = cbAnswer / OrderRecord::cbSize;
  BYTE *pbAnswer = NULL;
  if (nOrders > 0 && cbAnswer <= UINT_MAX - kAnswerSlack) {
    pbAnswer = (BYTE *)::LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, (SIZE_T)cbAnswer + kAnswerSlack);
    if (pbAnswer != NULL && !ReserveOrders(nOrders)) {
      ::LocalFree(pbAnswer);
      pbAnswer = NULL;
    }
  }
  if (pbAnswer == NULL) nOrders = 0;
  CallHostRequest("", -1, REQ_ARB_ORDERS, pbAnswer, REQ_MODE_FILL);

  ArbOrder *pOrders = m_arrOrders.GetData();
  for (UINT i = 0; i < nOrders; ++i) OrderRecord(pbAnswer + (SIZE_T)OrderRecord::cbSize * i).ReadInto(pOrders[i]);
  m_nOrderCount = (int)nOrders;
  // Through a lambda the comparison is inlined, not called by pointer.
  std::sort(pOrders, pOrders + nOrders,
            [](const ArbOrder &a, const ArbOrder &b) { return CompareOrderNumber(a, b) != FALSE; });

  if (pbAnswer != NULL) ::LocalFree(pbAnswer);
  return TRUE;
}
