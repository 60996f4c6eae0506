#include "view/NumberFormat.h"

#include <fenv.h>
#include <math.h>
#include <stdio.h>

#include <charconv>

// "%.*f" of dValue as the C library writes it. For finite values in the
// default rounding mode std::to_chars writes the same text, exactly and at a
// fraction of the cost; only the C library follows another mode, and C
// libraries differ in how they spell a NaN.
NumberText FormatFixed(int nDecimals, double dValue) {
  NumberText text;
  if (isfinite(dValue) && fegetround() == FE_TONEAREST) {
    const std::to_chars_result result =
        std::to_chars(text.sz, text.sz + sizeof(text.sz) - 1, dValue, std::chars_format::fixed, nDecimals);
    if (result.ec == std::errc()) {
      *result.ptr = '\0';
      return text;
    }
  }
  snprintf(text.sz, sizeof(text.sz), "%.*f", nDecimals, dValue);
  return text;
}

NumberText FormatPrice(double dPrice) { return FormatFixed(PRICE_DECIMALS, dPrice); }

int SpreadDecimals(double dSpread) {
  // |trunc(v)| >= 100 exactly when |v| >= 100; tested in double so that no
  // value outside int (nor NaN) meets a conversion. NaN compares false.
  return fabs(dSpread) >= 100.0 ? 0 : 2;
}

NumberText FormatSpread(double dSpread) { return FormatFixed(SpreadDecimals(dSpread), dSpread); }

NumberText FormatAmount(double dAmount) { return FormatFixed(AMOUNT_DECIMALS, dAmount); }

NumberText FormatOrderNumber(int nNumber) {
  NumberText text;
  snprintf(text.sz, sizeof(text.sz), "%d", nNumber);
  return text;
}
