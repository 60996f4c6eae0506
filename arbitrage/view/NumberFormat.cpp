#include "view/NumberFormat.h"

#include <fenv.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

// Fixed-point text of dValue with nDecimals (0 to 2) digits, exactly as the
// C library's "%.*f" writes it in the default rounding mode: the exact binary
// value rounded to nearest, halves to even, and a '-' for every negative
// sign bit ("-0.00"). Integer arithmetic on the value's bits, for magnitudes
// below 2^53; FALSE for anything else, which the C library then formats.
static BOOL FormatFixed(double dValue, int nDecimals, char *pszOut) {
  if (!(fabs(dValue) < 9007199254740992.0) || nDecimals < 0 || nDecimals > 2) return FALSE;
  if (fegetround() != FE_TONEAREST) return FALSE;
  uint64_t nBits;
  memcpy(&nBits, &dValue, sizeof(nBits));
  const BOOL bNegative = (nBits >> 63) != 0;
  const int nBiased = (int)((nBits >> 52) & 0x7FF);
  uint64_t nMantissa = nBits & ((UINT64_C(1) << 52) - 1);
  if (nBiased != 0) nMantissa |= UINT64_C(1) << 52;
  const int nExponent = (nBiased != 0 ? nBiased : 1) - 1075;  // value = mantissa * 2^exponent
  static const uint64_t s_nScale[3] = {1, 10, 100};
  const uint64_t nScaled = nMantissa * s_nScale[nDecimals];  // below 2^60
  uint64_t nUnits;  // the value in units of the last digit, rounded
  if (nExponent >= 0) {
    nUnits = nScaled << nExponent;  // below 2^53 * 100: no bits lost
  } else if (nExponent <= -64) {
    nUnits = 0;  // below 2^60 / 2^64: less than half a unit
  } else {
    const int nShift = -nExponent;
    nUnits = nScaled >> nShift;
    const uint64_t nRest = nScaled & ((UINT64_C(1) << nShift) - 1);
    const uint64_t nHalf = UINT64_C(1) << (nShift - 1);
    if (nRest > nHalf || (nRest == nHalf && (nUnits & 1) != 0)) ++nUnits;
  }
  char szDigits[24];
  int nDigits = 0;
  const uint64_t nWhole = nUnits / s_nScale[nDecimals];
  uint64_t nFraction = nUnits % s_nScale[nDecimals];
  for (int i = 0; i < nDecimals; ++i, nFraction /= 10) szDigits[nDigits++] = (char)('0' + nFraction % 10);
  if (nDecimals > 0) szDigits[nDigits++] = '.';
  uint64_t nLeft = nWhole;
  do {
    szDigits[nDigits++] = (char)('0' + nLeft % 10);
    nLeft /= 10;
  } while (nLeft != 0);
  char *p = pszOut;
  if (bNegative) *p++ = '-';
  while (nDigits > 0) *p++ = szDigits[--nDigits];
  *p = '\0';
  return TRUE;
}

static NumberText FormatDouble(int nDecimals, double dValue) {
  NumberText text;
  if (!FormatFixed(dValue, nDecimals, text.sz)) snprintf(text.sz, sizeof(text.sz), "%.*f", nDecimals, dValue);
  return text;
}

NumberText FormatPrice(double dPrice) { return FormatDouble(1, dPrice); }

NumberText FormatSpread(double dSpread) {
  // |trunc(v)| >= 100 exactly when |v| >= 100; tested in double so that no
  // value outside int (nor NaN) meets a conversion. NaN compares false.
  return FormatDouble(fabs(dSpread) >= 100.0 ? 0 : 2, dSpread);
}

NumberText FormatAmount(double dAmount) { return FormatDouble(2, dAmount); }

NumberText FormatOrderNumber(int nNumber) {
  NumberText text;
  snprintf(text.sz, sizeof(text.sz), "%d", nNumber);
  return text;
}
