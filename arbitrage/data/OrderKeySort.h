// The order list's sort keys: one 64-bit key per order that puts the largest
// arbitrage number first and, among equal numbers, keeps the answer's order;
// sorted by a least-significant-digit radix sort in linear time.
#pragma once

#include <windows.h>

class OrderKeySort {
 public:
  // The key of the order at nIndex of the answer with number nNumber: in
  // ascending key order, numbers come largest first as signed 32-bit
  // integers, then by index. IndexOf gives nIndex back.
  static ULONGLONG MakeKey(int nNumber, UINT nIndex);
  static UINT IndexOf(ULONGLONG nKey);

  // Sorts the nKeys keys of pKeys in ascending order using pScratch (room for
  // nKeys keys, not overlapping pKeys) and returns the sorted run: pKeys or
  // pScratch. Only the number half of the keys is compared, so the keys of
  // one list must carry distinct indices in ascending order.
  static ULONGLONG *Sort(ULONGLONG *pKeys, ULONGLONG *pScratch, UINT nKeys);
};
