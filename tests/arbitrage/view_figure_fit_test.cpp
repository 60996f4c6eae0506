// What a figure shows in a rectangle narrower than its text, measured with a
// font in which every character is 6 pixels wide.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>

#include "view/FigureFit.h"

namespace {

int SixEach(LPCSTR, int cch, void *) { return 6 * cch; }
const TextMeasure kSixEach = {&SixEach, nullptr};

TEST(ViewFigureFit, RoundsToFewerDecimalsThenMarks) {
  struct Case {
    double dValue;
    int nDecimals;
    int nWidth;
    const char *pszShown;
  };
  const Case cases[] = {
      {26.0, 2, 30, "26.00"},                                                   // just fits
      {26.0, 2, 29, "26.0"},     {26.0, 2, 23, "26"},      {26.0, 2, 11, "#"},  // the whole part alone is 12
      {3523.0, 1, 36, "3523.0"}, {3523.0, 1, 35, "3523"},  {3523.0, 1, 23, "###"},   {-40.0, 2, 36, "-40.00"},
      {-40.0, 2, 35, "-40.0"},   {-40.0, 2, 18, "-40"},    {-40.0, 2, 17, "##"},    // never "40" without its sign
      {99.996, 2, 36, "100.00"}, {99.996, 2, 35, "100.0"}, {99.996, 2, 29, "100"},  // rounding carries
      {-9.996, 2, 35, "-10.0"},  {-9.996, 2, 29, "-10"},   {12.75, 2, 24, "12.8"},  // rounded, not cut to 12.7
      {250.7, 0, 18, "251"},  // values of 100 and more print whole already
      {-1234.0, 0, 29, "####"},  {0.004, 2, 23, "0.0"},    {-0.004, 2, 30, "-0.00"}, {1.5, 2, 0, "#"},
      {1.5, 2, -40, "#"},  // no room: one mark all the same
  };
  for (const Case &c : cases)
    EXPECT_STREQ(c.pszShown, FitFigure(c.dValue, c.nDecimals, c.nWidth, kSixEach).sz)
        << c.dValue << " at " << c.nDecimals << " decimals in " << c.nWidth << " px";
}

TEST(ViewFigureFit, NotANumberAndInfinityAsTheLibraryPrintsThemOrTheMark) {
  const std::string strNan = FormatFixed(2, NAN).sz;
  EXPECT_STREQ(strNan.c_str(), FitFigure(NAN, 2, 6 * (int)strNan.size(), kSixEach).sz);
  EXPECT_EQ(std::string(strNan.size() - 1, '#'), FitFigure(NAN, 2, 6 * (int)strNan.size() - 1, kSixEach).sz);
  EXPECT_STREQ("-inf", FitFigure(-INFINITY, 1, 24, kSixEach).sz);
  EXPECT_STREQ("###", FitFigure(-INFINITY, 1, 23, kSixEach).sz);
}

TEST(ViewFigureFit, MarksFillTheRoom) {
  // 1e300 is 301 digits: with two decimals 304 characters.
  EXPECT_EQ(std::string(100, '#'), FitFigure(1e300, 2, 600, kSixEach).sz);
  EXPECT_EQ(304u, strlen(FitFigure(1e300, 2, 6 * 304, kSixEach).sz));
  EXPECT_EQ(303u, strlen(FitFigure(1e300, 2, 6 * 304 - 1, kSixEach).sz));  // one decimal
}

TEST(ViewFigureFit, OrderNumbersWholeOrMarkedAndLabelsWholeOrShort) {
  EXPECT_STREQ("20270103", FitWholeFigure("20270103", 48, kSixEach).sz);
  EXPECT_STREQ("#######", FitWholeFigure("20270103", 47, kSixEach).sz);
  EXPECT_STREQ("-7", FitWholeFigure("-7", 12, kSixEach).sz);
  EXPECT_STREQ("#", FitWholeFigure("-7", 11, kSixEach).sz);
  EXPECT_STREQ("long", FitLabel("long", "l", 24, kSixEach));
  EXPECT_STREQ("l", FitLabel("long", "l", 23, kSixEach));
}

TEST(ViewFigureFit, ACodeTooWideShowsItsEnd) {
  EXPECT_EQ((UINT)DT_CENTER, FitCodeFormat("rb2405", 6, DT_CENTER, 36, kSixEach));
  EXPECT_EQ((UINT)DT_RIGHT, FitCodeFormat("rb2405", 6, DT_CENTER, 35, kSixEach));
  EXPECT_EQ((UINT)DT_LEFT, FitCodeFormat("rb2405", 4, DT_LEFT, 24, kSixEach));  // its length, not its NUL
  EXPECT_EQ((UINT)(DT_RIGHT | DT_NOPREFIX), FitCodeFormat("rb2405", 6, DT_CENTER | DT_NOPREFIX, 0, kSixEach));
}

}  // namespace
