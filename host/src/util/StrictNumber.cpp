#include "util/StrictNumber.h"

#include <charconv>

#include <cmath>
#include <cstdlib>
#include <string>

namespace varnel {

namespace {

bool ParseDigits(std::string_view text, bool bCanonical, int64_t nMin, int64_t nMax, int64_t &nOut) {
  bool bNegative = false;
  if (!text.empty() && text.front() == '-') {
    bNegative = true;
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return false;
  }
  if (bCanonical && text.front() == '0' && (text.size() > 1 || bNegative)) {
    return false;
  }
  // Accumulate towards the sign's side so the most negative value fits.
  int64_t nValue = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') {
      return false;
    }
    const int nDigit = ch - '0';
    if (bNegative) {
      if (nValue < (nMin + nDigit) / 10) {
        return false;
      }
      nValue = nValue * 10 - nDigit;
      if (nValue < nMin) {
        return false;
      }
    } else {
      if (nValue > (nMax - nDigit) / 10) {
        return false;
      }
      nValue = nValue * 10 + nDigit;
    }
  }
  if (nValue < nMin || nValue > nMax) {
    return false;
  }
  nOut = nValue;
  return true;
}

}  // namespace

bool ParseCanonicalInt(std::string_view text, int64_t nMin, int64_t nMax, int64_t &nOut) {
  return ParseDigits(text, true, nMin, nMax, nOut);
}

bool ParseDecimalInt(std::string_view text, int64_t nMin, int64_t nMax, int64_t &nOut) {
  return ParseDigits(text, false, nMin, nMax, nOut);
}

bool ParseFiniteDouble(std::string_view text, double dMaxAbs, double &dOut) {
  if (text.empty() || text.size() > 64) {
    return false;
  }
  // strtod accepts more than a decimal number (spaces, "inf", "nan", hex):
  // allow only the characters of a plain decimal with an exponent.
  for (char ch : text) {
    const bool bAllowed = (ch >= '0' && ch <= '9') || ch == '-' || ch == '+' || ch == '.' || ch == 'e' || ch == 'E';
    if (!bAllowed) {
      return false;
    }
  }
  if (text.front() == '+') {
    return false;
  }
  // from_chars reads as strtod does in the C locale, without a copy.
  double dValue = 0.0;
  const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), dValue);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(dValue) ||
      std::fabs(dValue) > dMaxAbs) {
    return false;
  }
  dOut = dValue;
  return true;
}

}  // namespace varnel
