// The answer to request 116: the contracts that span the matrix, 102 packed
// bytes that the module zero-fills before the call.
#pragma once

#include <windows.h>

#include "data/MatrixCell.h"

class ContractListReply {
 public:
  enum {
    cbSize = 102,
    nMaxSlots = 5,  // the answer has room for five contracts, no more
  };

  // pbAnswer points at cbSize bytes that outlive this reader.
  explicit ContractListReply(const BYTE *pbAnswer);

  // The number of contracts as the host writes it (4 or 5 when sound).
  short GetCount() const;
  // The slots to read: the count, limited to 0..nMaxSlots.
  int GetSlotCount() const;
  // Fills cell from slot k (0 <= k < nMaxSlots): market, code, trailing mark
  // and the not-available flag; the prices are zero.
  void ReadContract(int k, MatrixCell &cell) const;

 private:
  enum {
    ofsCount = 0,
    ofsMarkets = 12,
    ofsCodes = 22,
    cbCodeSlot = 11,
    ofsTrailing = 97,
  };

  const BYTE *m_pbAnswer;
};
