// One arbitrage order in the answer to request 117: 185 packed bytes; the
// answer is a run of them, back to back from the start of the buffer.
#pragma once

#include <windows.h>

#include "data/ArbOrder.h"

class OrderRecord {
 public:
  enum { cbSize = 185 };

  // pbRecord points at cbSize bytes that outlive this reader.
  explicit OrderRecord(const BYTE *pbRecord);

  // Fills order: number and status as they stand, the figures unchanged, and
  // the legs by the first leg's side byte (0: the first leg is the long one).
  void ReadInto(ArbOrder &order) const;

 private:
  enum {
    ofsNumber = 0,
    ofsStatus = 4,
    ofsInitSpread = 5,
    ofsLastSpread = 13,
    ofsRefPL = 21,
    ofsFirstCode = 32,
    ofsFirstSide = 62,
    ofsSecondCode = 110,
  };

  const BYTE *m_pbRecord;
};
