#include <gtest/gtest.h>

#include <float.h>
#include <math.h>
#include <string.h>

#include <stdint.h>
#include <stdio.h>

#include <fenv.h>

#include <string>
#include <vector>

#include "view/NumberFormat.h"

namespace {

TEST(ViewNumberFormat, SpreadsPrintWholeFrom100AndWithTwoDecimalsBelow) {
  struct Case {
    double dValue;
    const char *pszText;
  };
  const Case cases[] = {
      {99.99, "99.99"},   {100.0, "100"},   {250.7, "251"},   {123.456, "123"},   {0.003, "0.00"}, {0.0001, "0.00"},
      {-99.99, "-99.99"}, {-100.4, "-100"}, {-250.7, "-251"}, {99.999, "100.00"},  // truncates to 99: two decimals
      {100.5, "100"},
  };
  for (const Case &c : cases) EXPECT_STREQ(c.pszText, FormatSpread(c.dValue).sz) << c.dValue;
  // 1e308 prints all of its 309 digits.
  std::string strHuge = FormatSpread(1e308).sz;
  EXPECT_EQ(309u, strHuge.size());
  EXPECT_EQ("1000000000000000010979", strHuge.substr(0, 22));
}

TEST(ViewNumberFormat, PricesAndAmounts) {
  EXPECT_STREQ("350.0", FormatPrice(350).sz);
  EXPECT_STREQ("0.0", FormatPrice(0.03).sz);
  EXPECT_STREQ("3521.5", FormatPrice(3521.46).sz);
  EXPECT_STREQ("-1.50", FormatAmount(-1.5).sz);
  EXPECT_STREQ("0.00", FormatAmount(0.004).sz);
  EXPECT_STREQ("0.01", FormatAmount(0.006).sz);
  EXPECT_STREQ("123", FormatOrderNumber(123).sz);
  EXPECT_STREQ("-2147483648", FormatOrderNumber(-2147483647 - 1).sz);
}

TEST(ViewNumberFormat, EveryDoubleFitsWithoutAConversion) {
  // The longest fixed-point text of a double: -DBL_MAX with two decimals.
  std::string strMax = FormatAmount(-DBL_MAX).sz;
  EXPECT_EQ(313u, strMax.size());
  EXPECT_EQ(".00", strMax.substr(310));
  EXPECT_LT(strlen(FormatPrice(-DBL_MAX).sz), (size_t)NUMBER_TEXT_SIZE);
  EXPECT_STREQ("0.00", FormatSpread(DBL_MIN).sz);
  EXPECT_STREQ("-0.00", FormatSpread(-DBL_TRUE_MIN).sz);

  // Values no int can hold, and NaN, never meet an integer conversion (UBSan
  // would stop here); they print as the C library prints them.
  EXPECT_STREQ("inf", FormatSpread(INFINITY).sz);
  EXPECT_STREQ("-inf", FormatSpread(-INFINITY).sz);
  EXPECT_STREQ("inf", FormatPrice(INFINITY).sz);
  EXPECT_NE(nullptr, strstr(FormatSpread(NAN).sz, "nan"));
  EXPECT_NE(nullptr, strstr(FormatAmount(-NAN).sz, "nan"));
  EXPECT_STREQ("3000000000", FormatSpread(3e9).sz);
}

// In the default rounding mode the formats are written without the C
// library; they must give its text for every double. Halves of the last digit that are exact in
// binary go to even, near-halves that are not go the way their binary value
// lies, and the sign of a negative value that rounds to zero stays.
TEST(ViewNumberFormat, SameTextAsTheCLibraryForEveryKindOfValue) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                1.5,
                                2.5,
                                -0.5,
                                0.125,
                                0.375,
                                2.675,
                                1.005,
                                0.045,
                                -0.045,
                                0.05,
                                0.25,
                                0.35,
                                99.995,
                                9.995,
                                1e15,
                                1e15 + 0.125,
                                4503599627370495.5,
                                9007199254740991.0,
                                9007199254740992.0,
                                1e16,
                                123456789.125,
                                -123456789.125,
                                5e-324,
                                2.2250738585072014e-308,
                                0.004999999999999999,
                                0.005,
                                0.0050000000000000001};
  // Random bit patterns over every magnitude, and values at and next to the
  // halves of each digit: a fixed-seed generator, so every run checks the same.
  uint64_t nState = 0x9E3779B97F4A7C15u;
  auto next = [&nState]() {
    nState ^= nState << 13;
    nState ^= nState >> 7;
    nState ^= nState << 17;
    return nState;
  };
  for (int i = 0; i < 30000; ++i) {
    const uint64_t nBits = next();
    double d;
    memcpy(&d, &nBits, sizeof(d));
    if (isfinite(d)) values.push_back(d);
    const double dHalf = (double)(int64_t)(next() % 20000000 - 10000000) / 200.0;
    values.push_back(dHalf);
    values.push_back(nextafter(dHalf, INFINITY));
    values.push_back(nextafter(dHalf, -INFINITY));
    values.push_back((double)(int64_t)(next() % 2000001 - 1000000) / 20.0);
  }
  ASSERT_EQ(FE_TONEAREST, fegetround());
  char szWant[NUMBER_TEXT_SIZE];
  int nChecked = 0;
  for (double d : values) {
    snprintf(szWant, sizeof(szWant), "%.1f", d);
    ASSERT_STREQ(szWant, FormatPrice(d).sz) << "%.1f of " << d;
    snprintf(szWant, sizeof(szWant), "%.2f", d);
    ASSERT_STREQ(szWant, FormatAmount(d).sz) << "%.2f of " << d;
    snprintf(szWant, sizeof(szWant), fabs(d) >= 100.0 ? "%.0f" : "%.2f", d);
    ASSERT_STREQ(szWant, FormatSpread(d).sz) << "spread of " << d;
    ++nChecked;
  }
  EXPECT_EQ((int)values.size(), nChecked);
}

TEST(ViewNumberFormat, OtherRoundingModesStillFollowTheCLibrary) {
  const int modes[] = {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
  for (int nMode : modes) {
    ASSERT_EQ(0, fesetround(nMode));
    char szWant[NUMBER_TEXT_SIZE];
    for (double d : {0.125, -0.125, 2.675, 1.004, -1.006, 0.5}) {
      snprintf(szWant, sizeof(szWant), "%.2f", d);
      EXPECT_STREQ(szWant, FormatAmount(d).sz) << nMode << " " << d;
    }
    fesetround(FE_TONEAREST);
  }
}

}  // namespace
