// The prices the terminal's contracts had at each quote tick of the
// session, for the pair-analysis chart. Keeps the latest kMaxSamples ticks.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "market/Market.h"

namespace varnel {

struct SpreadPoint {
  int64_t nTimeMs = 0;
  double dSpread = 0.0; // short leg's price minus long leg's price
};

class PriceHistory {
public:
  static constexpr size_t kMaxSamples = 20000;

  // Notes the price of every contract of the market at nTimeMs.
  void Record(const Market &market, int64_t nTimeMs);
  // The pair's spread at every tick where both legs had a price.
  std::vector<SpreadPoint> Spread(const std::string &strShortCode, const std::string &strLongCode) const;
  size_t Size() const { return m_samples.size(); }

private:
  struct Sample {
    int64_t nTimeMs = 0;
    std::map<std::string, double> prices;
  };
  std::deque<Sample> m_samples;
};

} // namespace varnel
