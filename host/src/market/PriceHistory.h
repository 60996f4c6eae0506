// The prices the terminal's contracts had at each quote tick of the
// session, for the pair-analysis chart. Keeps the latest kMaxSamples ticks,
// each as one price per built-in contract (about 100 bytes), so that a day
// of quotes costs no more memory than its first hour.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "market/Market.h"

namespace varnel {

struct SpreadPoint {
  int64_t nTimeMs = 0;
  double dSpread = 0.0;  // short leg's price minus long leg's price
};

class PriceHistory {
 public:
  static constexpr size_t kMaxSamples = 20000;

  PriceHistory();

  // Notes the price of every contract of the market at nTimeMs.
  void Record(const Market &market, int64_t nTimeMs);
  // The pair's spread at every tick where both legs had a price.
  std::vector<SpreadPoint> Spread(const std::string &strShortCode, const std::string &strLongCode) const;
  // The samples kept, and all ever recorded (which goes on growing once the
  // oldest are dropped: the number to watch for new quotes).
  size_t Size() const { return m_samples.size(); }
  uint64_t Recorded() const { return m_nRecorded; }

 private:
  struct Sample {
    int64_t nTimeMs = 0;
    std::vector<double> prices;  // by m_codes; NaN where there was no price
  };

  int CodeIndex(const std::string &strCode) const;

  std::vector<std::string> m_codes;  // the contracts of both lists, each once
  std::deque<Sample> m_samples;
  uint64_t m_nRecorded = 0;
};

}  // namespace varnel
