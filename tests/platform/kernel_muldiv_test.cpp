/*
 * Pins down the edge cases of small kernel32 helpers: the rounding and overflow of MulDiv, the
 * zeroed and empty blocks of LocalAlloc, and the null and overlong strings of lstrlenA and
 * lstrcpynA.
 */
#include <windows.h>

#include <climits>

#include <gtest/gtest.h>

namespace {

struct MulDivCase {
  int number, numerator, denominator, expected;
};

// An expected -1 has two meanings in the table: failure, as with a zero divisor, or a true
// quotient, as in -4 * 1 / 3 = -1.33, rounded to -1.
TEST(MulDiv, RoundsHalvesAwayFromZeroAndFailsWithMinusOne) {
  const MulDivCase cases[] = {
      {10, 3, 4, 8},    // 7.5 -> 8
      {-10, 3, 4, -8},  // -7.5 -> -8
      {10, -3, 4, -8},
      {10, 3, -4, -8},
      {-10, -3, -4, -8},  // negative numerator and divisor, negative quotient
      {7, 1, 2, 4},       // 3.5 -> 4
      {5, 1, 3, 2},       // 1.67 -> 2
      {4, 1, 3, 1},       // 1.33 -> 1
      {-4, 1, 3, -1},
      {0, 5, 7, 0},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product needs 62 bits
      {INT_MIN + 1, 2, 2, INT_MIN + 1},
      {INT_MIN, 2, 2, -1},  // -2^31 counts as an overflow
      {INT_MIN, INT_MIN, INT_MIN, -1},
      {1 << 30, 1, INT_MIN, -1},  // -0.5 -> -1 with the smallest divisor
      {1, 1, 0, -1},              // zero divisor
      {0, 0, 0, -1},
      {INT_MAX, 2, 1, -1},   // the result does not fit in 32 bits
      {INT_MIN, -1, 1, -1},  // 2^31
      {INT_MIN, 1, -1, -1},
      {INT_MAX, 4, 2, -1},
  };
  for (const MulDivCase &c : cases)
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(LocalAlloc, ZeroInitClearsAndZeroBytesStillGivesABlock) {
  // LPTR joins LMEM_FIXED and LMEM_ZEROINIT; the handle of a fixed block is its address, so it can
  // be read through a cast.
  HLOCAL p = LocalAlloc(LPTR, 64);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(static_cast<unsigned char *>(p)[i], 0) << i;
  HLOCAL empty = LocalAlloc(LMEM_FIXED, 0);
  EXPECT_NE(empty, nullptr);
  EXPECT_NE(empty, p);
  EXPECT_EQ(LocalFree(p), nullptr);
  EXPECT_EQ(LocalFree(empty), nullptr);
  EXPECT_EQ(LocalFree(NULL), nullptr);
}

TEST(Strings, NullCountsAsEmptyAndCopiesAlwaysTerminate) {
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrlenA("abc"), 3);
  char buf[4] = {'x', 'x', 'x', 'x'};
  // The count includes the NUL: 4 leaves room for "abc". The null source below must then replace
  // that text with an empty string.
  lstrcpynA(buf, "abcdef", 4);
  EXPECT_STREQ(buf, "abc");
  lstrcpynA(buf, nullptr, 4);
  EXPECT_STREQ(buf, "");
}

}  // namespace
