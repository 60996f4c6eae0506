#include "data/OrderKeySort.h"

#include <string.h>

namespace {

// The number half of a key is sorted a byte at a time, low byte first.
const int kDigitBits = 8;
const int kDigitValues = 1 << kDigitBits;
const int kDigits = 32 / kDigitBits;

UINT DigitOf(ULONGLONG nKey, int nDigit) { return (UINT)(nKey >> (32 + nDigit * kDigitBits)) & (kDigitValues - 1); }

}  // namespace

ULONGLONG OrderKeySort::MakeKey(int nNumber, UINT nIndex) {
  // Flipping every bit but the sign maps the signed numbers onto the unsigned
  // ones in reverse: INT_MAX to 0, INT_MIN to 0xFFFFFFFF.
  const UINT nRank = (UINT)nNumber ^ 0x7FFFFFFFu;
  return ((ULONGLONG)nRank << 32) | nIndex;
}

UINT OrderKeySort::IndexOf(ULONGLONG nKey) { return (UINT)nKey; }

ULONGLONG *OrderKeySort::Sort(ULONGLONG *pKeys, ULONGLONG *pScratch, UINT nKeys) {
  // One counting pass for every digit at once; a digit that all keys share
  // moves nothing and is skipped. Each scatter is stable, so the keys leave
  // in number order and, within one number, in the order they came.
  UINT anCount[kDigits][kDigitValues];
  memset(anCount, 0, sizeof(anCount));
  for (UINT i = 0; i < nKeys; ++i) {
    for (int nDigit = 0; nDigit < kDigits; ++nDigit) ++anCount[nDigit][DigitOf(pKeys[i], nDigit)];
  }
  ULONGLONG *pFrom = pKeys, *pTo = pScratch;
  for (int nDigit = 0; nDigit < kDigits; ++nDigit) {
    UINT *pnCount = anCount[nDigit];
    if (nKeys == 0 || pnCount[DigitOf(pFrom[0], nDigit)] == nKeys) continue;
    UINT nStart = 0;
    for (int nValue = 0; nValue < kDigitValues; ++nValue) {
      const UINT n = pnCount[nValue];
      pnCount[nValue] = nStart;
      nStart += n;
    }
    for (UINT i = 0; i < nKeys; ++i) {
      const ULONGLONG nKey = pFrom[i];
      pTo[pnCount[DigitOf(nKey, nDigit)]++] = nKey;
    }
    ULONGLONG *pSwap = pFrom;
    pFrom = pTo;
    pTo = pSwap;
  }
  return pFrom;
}
