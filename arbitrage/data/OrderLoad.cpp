// The order list of CArbMatrixWnd, refilled from the host's answer.
#include <limits.h>
#include <stddef.h>
#include <string.h>

#include <new>

#include "data/HostRequest.h"
#include "data/OrderKeySort.h"
#include "data/OrderRecord.h"
#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"

namespace {

// Zero-filled room the fill call gets beyond the announced size.
const UINT kAnswerSlack = 1024;

// Once read, a record's 185 bytes have room for its ArbOrder and two sort
// keys, so the answer buffer holds the whole sort and the list is written
// once, in its final order.
const SIZE_T cbCompactOrder = (sizeof(ArbOrder) + 7) / 8 * 8;
static_assert(cbCompactOrder + 2 * sizeof(ULONGLONG) <= OrderRecord::cbSize,
              "a record has room for its order and two keys");

// Fills pOrders with the nOrders records of the answer at pbAnswer, largest
// number first, using the answer's bytes as the work space.
void ReadSortedOrders(BYTE *pbAnswer, UINT nOrders, ArbOrder *pOrders) {
  // Compacted in place: order i lands within the bytes of records 0 to i,
  // all of which have been read by then.
  for (UINT i = 0; i < nOrders; ++i) {
    ArbOrder order;
    OrderRecord(pbAnswer + (SIZE_T)OrderRecord::cbSize * i).ReadInto(order);
    memcpy(pbAnswer + cbCompactOrder * i, &order, sizeof(order));
  }
  ULONGLONG *pKeys = reinterpret_cast<ULONGLONG *>(pbAnswer + cbCompactOrder * nOrders);
  for (UINT i = 0; i < nOrders; ++i) {
    int nNumber;
    memcpy(&nNumber, pbAnswer + cbCompactOrder * i + offsetof(ArbOrder, nNumber), sizeof(nNumber));
    pKeys[i] = OrderKeySort::MakeKey(nNumber, i);
  }
  const ULONGLONG *pSorted = OrderKeySort::Sort(pKeys, pKeys + nOrders, nOrders);
  for (UINT i = 0; i < nOrders; ++i)
    memcpy(&pOrders[i], pbAnswer + cbCompactOrder * OrderKeySort::IndexOf(pSorted[i]), sizeof(ArbOrder));
}

}  // namespace

BOOL CArbMatrixWnd::ReserveOrders(UINT nOrders) {
  // The storage of the last list serves again for a list of at least half
  // its length, so that a reload of about the same list neither frees nor
  // clears its memory; any other is released first, so that old and new
  // never take room at once.
  const INT_PTR nHave = m_arrOrders.GetSize();
  if ((INT_PTR)nOrders > nHave || (INT_PTR)nOrders < nHave / 2) m_arrOrders.RemoveAll();
  try {
    m_arrOrders.SetSize((INT_PTR)nOrders);
  } catch (const std::bad_alloc &) {
    m_arrOrders.RemoveAll();
    return FALSE;
  }
  return TRUE;
}

BOOL CArbMatrixWnd::CompareOrderNumber(const ArbOrder &a, const ArbOrder &b) { return a.nNumber > b.nNumber; }

BOOL CArbMatrixWnd::LoadOrders() {
  // The size is an unsigned byte count. One that cannot be allocated with its
  // slack, or whose slack does not fit, counts as no orders; the fill call
  // is made in every case, with a null buffer when there is none.
  const UINT cbAnswer = (UINT)CallHostRequest("", -1, REQ_ARB_ORDERS, NULL, REQ_MODE_SIZE);
  UINT nOrders = cbAnswer / OrderRecord::cbSize;
  BYTE *pbAnswer = NULL;
  if (nOrders > 0 && cbAnswer <= UINT_MAX - kAnswerSlack) {
    if (ReserveOrders(nOrders)) {
      pbAnswer = (BYTE *)::LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, (SIZE_T)cbAnswer + kAnswerSlack);
    }
  }
  if (pbAnswer == NULL) {
    nOrders = 0;
    m_arrOrders.RemoveAll();
  }
  CallHostRequest("", -1, REQ_ARB_ORDERS, pbAnswer, REQ_MODE_FILL);
  // A host that reloads the list from inside the fill call leaves it sized
  // for its own answer: size it for this one again before writing it.
  if (m_arrOrders.GetSize() != (INT_PTR)nOrders && !ReserveOrders(nOrders)) nOrders = 0;

  // The list is sorted as CompareOrderNumber orders it; orders with equal
  // numbers keep the answer's order.
  if (nOrders > 0) ReadSortedOrders(pbAnswer, nOrders, m_arrOrders.GetData());
  m_nOrderCount = (int)nOrders;

  if (pbAnswer != NULL) ::LocalFree(pbAnswer);
  return TRUE;
}
