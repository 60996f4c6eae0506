// Feeds arbitrary bytes to a view's data loads as the host's answers, and
// checks after every load what the painting and mouse code rely on.
//
// The input is read front to back. Each step takes one operation byte (its
// low two bits: 0 a full matrix load, 1 a quote refresh, 2 an order load, 3
// the request callback registered or withdrawn), then the load takes its
// answers from the bytes that follow, in the order it asks for them:
//   request 116  one byte, the result as a signed 8-bit value; 102 answer bytes
//   request 104  103 answer bytes
//   117 size     four bytes, little-endian: when the top byte is 0xFF a size
//                whose slack of 1024 bytes overflows (0xFFFFFC00 plus the
//                low ten bits), else the value modulo 4096
//   117 fill     the announced number of bytes, at most
// Bytes that run out leave an answer as the module zero-filled it.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>

#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"
#include "wire/AnswerLayout.h"
#include "wire/HostCallbackTypes.h"

namespace answer_feed {

struct Feed {
  const uint8_t *pData;
  size_t cbLeft;
  UINT cbAnnounced;
  bool bSound;  // every request the module made had sound arguments
};

inline Feed &CurrentFeed() {
  static Feed feed;
  return feed;
}

inline size_t Take(void *pDest, size_t cbWanted) {
  Feed &feed = CurrentFeed();
  const size_t cb = std::min(cbWanted, feed.cbLeft);
  if (pDest != NULL && cb > 0) memcpy(pDest, feed.pData, cb);
  feed.pData += cb;
  feed.cbLeft -= cb;
  return cb;
}

inline bool IsCode(LPCSTR psz) { return psz != NULL && memchr(psz, 0, ARB_CODE_SIZE) != NULL; }

inline int Answer(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode) {
  Feed &feed = CurrentFeed();
  if (!IsCode(pszCode)) {
    feed.bSound = false;
    return 0;
  }
  switch (nRequest) {
    case varnel::kRequestContractList: {
      feed.bSound &= pszCode[0] == 0 && nMarket == -1 && pBuffer != NULL && nMode == varnel::kModeFill;
      int8_t nResult = 0;
      Take(&nResult, 1);
      Take(pBuffer, varnel::kContractListBytes);
      return nResult;
    }
    case varnel::kRequestQuote:
      feed.bSound &= pBuffer != NULL && nMode == varnel::kModeFill;
      Take(pBuffer, varnel::kQuoteBytes);
      return 1;
    case varnel::kRequestArbOrders:
      feed.bSound &= pszCode[0] == 0 && nMarket == -1;
      if (nMode == varnel::kModeSize) {
        feed.bSound &= pBuffer == NULL;
        uint8_t ab[4] = {0, 0, 0, 0};
        Take(ab, 4);
        UINT cb = ab[0] | (ab[1] << 8) | (ab[2] << 16) | ((UINT)ab[3] << 24);
        feed.cbAnnounced = ab[3] == 0xFF ? 0xFFFFFC00u | (cb & 0x3FF) : cb % 4096;
        return (int)feed.cbAnnounced;
      }
      feed.bSound &= nMode == varnel::kModeFill;
      feed.bSound &=
          (pBuffer == NULL) == (feed.cbAnnounced < varnel::kOrderRecordBytes || feed.cbAnnounced > 0xFFFFFFFFu - 1024);
      if (pBuffer != NULL) Take(pBuffer, feed.cbAnnounced);
      return 1;
  }
  feed.bSound = false;
  return 0;
}

inline bool IsTerminated(const char *psz) { return psz[ARB_CODE_SIZE - 1] == 0; }

inline bool MatrixHolds(const CArbMatrixWnd &view, BOOL bLoaded) {
  if (!bLoaded)
    return view.m_arrCells.GetSize() == 1 && view.m_arrContracts.GetSize() == 0 && !view.m_bHavePrev &&
           view.m_nSelCell == -1;
  const int nDim = view.m_nDim;
  if (nDim != (view.m_bSixWide ? 6 : 5) || view.m_arrCells.GetSize() != nDim * nDim) return false;
  if (view.m_arrContracts.GetSize() > 5 || !view.m_bHavePrev) return false;
  for (int p = 0; p < nDim * nDim; ++p) {
    const MatrixCell &cell = view.m_arrCells[p];
    if (!IsTerminated(cell.szCode)) return false;
    if (view.m_nChangeMark[p] < 0 || view.m_nChangeMark[p] > 2) return false;
    if ((p == 0 || p % (nDim + 1) == 0) && (cell.dValue != 0 || cell.bNotAvail || cell.szCode[0])) return false;
  }
  return true;
}

inline bool OrdersHold(const CArbMatrixWnd &view) {
  const INT_PTR n = view.m_arrOrders.GetSize();
  if (n != view.m_nOrderCount) return false;
  for (INT_PTR i = 0; i < n; ++i) {
    const ArbOrder &order = view.m_arrOrders[i];
    if (!IsTerminated(order.szLongCode) || !IsTerminated(order.szShortCode)) return false;
    if (i > 0 && view.m_arrOrders[i - 1].nNumber < order.nNumber) return false;
  }
  return true;
}

inline int CALLBACK FeedRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode, HostReserved,
                                HostReserved, int, int) {
  return Answer(pszCode, nMarket, nRequest, pBuffer, nMode);
}

// Runs the script in pData against a fresh view; false when a load broke
// what the rest of the view relies on or passed unsound request arguments.
inline bool FeedAnswers(const uint8_t *pData, size_t cbData) {
  Feed &feed = CurrentFeed();
  feed.pData = pData;
  feed.cbLeft = cbData;
  feed.cbAnnounced = 0;
  feed.bSound = true;

  const auto pfnPrevious = HostRequestProc;
  HostRequestProc = &FeedRequest;
  bool bHolds = true;
  {
    CArbMatrixWnd view;
    for (int nStep = 0; bHolds && feed.cbLeft > 0 && nStep < 64; ++nStep) {
      uint8_t nOp = 0;
      Take(&nOp, 1);
      switch (nOp & 3) {
        case 0: bHolds = MatrixHolds(view, view.LoadMatrix(TRUE)); break;
        case 1: bHolds = view.LoadMatrix(FALSE) && MatrixHolds(view, TRUE); break;
        case 2: bHolds = view.LoadOrders() && OrdersHold(view); break;
        case 3: HostRequestProc = HostRequestProc != NULL ? NULL : &FeedRequest; break;
      }
      bHolds = bHolds && feed.bSound;
    }
  }
  HostRequestProc = pfnPrevious;
  return bHolds;
}

}  // namespace answer_feed
