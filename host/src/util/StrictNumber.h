// Number parsing for texts that come from outside the terminal: links from a
// plug-in, replay files, scenario files. A text is accepted only when the whole
// of it is one number in range; no sign other than a leading '-', no spaces,
// no trailing characters.
#pragma once

#include <cstdint>
#include <string_view>

namespace varnel {

// Decimal integers as printf "%d" writes them: an optional '-', then digits
// with no leading zero ("0" alone excepted, "-0" refused).
bool ParseCanonicalInt(std::string_view text, int64_t nMin, int64_t nMax, int64_t &nOut);

// Decimal integers as people write them in files: an optional '-', digits,
// leading zeros allowed.
bool ParseDecimalInt(std::string_view text, int64_t nMin, int64_t nMax, int64_t &nOut);

// A finite decimal number such as "3512", "-0.5" or "1e3"; NaN, infinities,
// hexadecimal floats and anything whose magnitude exceeds dMaxAbs are refused.
bool ParseFiniteDouble(std::string_view text, double dMaxAbs, double &dOut);

}  // namespace varnel
