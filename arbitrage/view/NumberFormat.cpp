#include "view/NumberFormat.h"

#include <math.h>
#include <stdio.h>

static NumberText FormatDouble(const char *pszFormat, double dValue) {
  NumberText text;
  snprintf(text.sz, sizeof(text.sz), pszFormat, dValue);
  return text;
}

NumberText FormatPrice(double dPrice) { return FormatDouble("%.1f", dPrice); }

NumberText FormatSpread(double dSpread) {
  // |trunc(v)| >= 100 exactly when |v| >= 100; tested in double so that no
  // value outside int (nor NaN) meets a conversion. NaN compares false.
  return FormatDouble(fabs(dSpread) >= 100.0 ? "%.0f" : "%.2f", dSpread);
}

NumberText FormatAmount(double dAmount) { return FormatDouble("%.2f", dAmount); }

NumberText FormatOrderNumber(int nNumber) {
  NumberText text;
  snprintf(text.sz, sizeof(text.sz), "%d", nNumber);
  return text;
}
