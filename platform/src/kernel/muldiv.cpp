#include <windows.h>

#include <cstdint>

int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
  if (nDenominator == 0) return -1;
  const int64_t product = static_cast<int64_t>(nNumber) * nNumerator;
  int64_t quotient = product / nDenominator;
  const int64_t remainder = product % nDenominator;
  // |remainder| < |nDenominator| <= 2^31, so doubling it cannot overflow.
  const int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
  const int64_t divisor = nDenominator < 0 ? -static_cast<int64_t>(nDenominator) : nDenominator;
  if (twice >= divisor) quotient += ((product < 0) != (nDenominator < 0)) ? -1 : 1;
  // Results lie within +-(2^31 - 1), as on Windows: -2^31 comes back as the
  // overflow value -1 too.
  if (quotient > INT32_MAX || quotient < -INT32_MAX) return -1;
  return static_cast<int>(quotient);
}
