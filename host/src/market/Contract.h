// One tradable contract of the terminal's market.
#pragma once

#include <cstdint>
#include <string>

namespace varnel {

// Longest contract code the answers carry: 10 bytes before the NUL.
constexpr size_t kMaxCodeBytes = 10;

// The code the contract list answer puts in a slot without a contract.
constexpr const char kNotAvailableCode[] = "N/A";

struct Contract {
  std::string strCode;       // at most kMaxCodeBytes bytes
  int16_t nMarket = 0;       // the exchange's market code
  uint8_t nTrailing = 0;     // 1: the plug-in places the contract after all others
  double dTickSize = 1.0;    // price step, exactly representable in binary
  double dMultiplier = 1.0;  // units per lot, for profit and loss
  double dReference = 0.0;   // reference price (previous settlement), on the tick grid
};

// The quote of a contract as request 104 answers it. A latest price of 0
// means no trade yet; the plug-in then shows the reference price.
struct Quote {
  double dLatest = 0.0;
  double dReference = 0.0;
};

}  // namespace varnel
