#include <gtest/gtest.h>

#include <float.h>
#include <math.h>
#include <string.h>

#include <string>

#include "view/NumberFormat.h"

namespace {

TEST(ViewNumberFormat, SpreadsPrintWholeFrom100AndWithTwoDecimalsBelow) {
  struct Case {
    double dValue;
    const char *pszText;
  };
  const Case cases[] = {
      {99.99, "99.99"},   {100.0, "100"},     {250.7, "251"},     {123.456, "123"},
      {0.003, "0.00"},    {0.0001, "0.00"},   {-99.99, "-99.99"}, {-100.4, "-100"},
      {-250.7, "-251"},   {99.999, "100.00"},  // truncates to 99: two decimals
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

}  // namespace
