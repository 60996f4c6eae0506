// MulDiv: signs, rounding of halves and near-halves, results at and past the
// 32-bit limits, and a zero divisor.
#include "probe.h"

#include <climits>

// Prints MulDiv(a, b, c) for each row of a table, in table order. The rows probe a * b / c where
// the product needs more than 32 bits, where the quotient falls on or near a half, and where the
// result can't be returned as an int.
int main() {
  // Halves round away from zero: 5 * 1 / 2 gives 3 and -5 * 1 / 2 gives -3. Failure is reported as
  // -1, which 1 * -1 / 1 also yields as a true result.
  const struct {
    const char *key;
    int a, b, c;
  } cases[] = {
      {"plain", 6, 7, 3},
      {"exact_neg", -6, 7, 3},
      {"half_up", 5, 1, 2},
      {"half_neg_number", -5, 1, 2},
      {"half_neg_divisor", 5, 1, -2},
      {"half_both_neg", -5, 1, -2},
      {"half_large", 3, 1, 2},
      {"below_half", 4, 1, 3},
      {"above_half", 5, 1, 3},
      {"below_half_neg", -4, 1, 3},
      {"above_half_neg", -5, 1, 3},
      {"percent", 255, 155, 255},
      {"darken", 200, 155, 255},
      {"zero_divisor", 5, 6, 0},
      {"zero_divisor_zero", 0, 0, 0},
      {"zero_number", 0, 123, -7},
      {"int_max", INT_MAX, INT_MAX, INT_MAX},
      {"int_min", INT_MIN, 1, 1},
      {"int_min_neg", INT_MIN, 1, -1},
      {"int_min_square", INT_MIN, INT_MIN, INT_MIN},
      {"int_min_over_max", INT_MIN, INT_MIN, INT_MAX},
      {"overflow", INT_MAX, 2, 1},
      {"overflow_neg", INT_MIN, 2, 1},
      {"overflow_by_rounding", INT_MAX, 2, 2},
      {"just_below_max", 2147483646, 3, 3},
      {"wide_product", 1000000, 1000000, 1000},
      {"wide_product_neg", -1000000, 1000000, 1000},
      {"wide_half", 2000000001, 3, 6},
      {"wide_half_neg", -2000000001, 3, 6},
      {"minus_one_result", 1, -1, 1},
      {"max_times_minus_one", INT_MAX, -1, 1},
      {"round_to_max", 2147483647, 2, 2},
      {"round_past_min", INT_MIN, 3, 3},
      {"divisor_int_min", 5, 1, INT_MIN},
      {"divisor_int_min_half", 1073741824, 1, INT_MIN},
  };
  for (const auto &t : cases) probe::Line((std::string("MulDiv.") + t.key).c_str(), "%d", MulDiv(t.a, t.b, t.c));
  return 0;
}
