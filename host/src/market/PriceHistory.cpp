/*
 * Samples the price of every built-in contract into a bounded queue and derives pair spreads from
 * it on request. The constructor fixes the order of m_codes, and Record and Spread both index a
 * sample's prices by it, so that order must not change afterwards.
 */
#include "market/PriceHistory.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varnel {

PriceHistory::PriceHistory() {
  for (ContractListKind kind : {ContractListKind::FiveMonths, ContractListKind::FourMonths}) {
    for (const Contract &contract : BuiltInContracts(kind)) {
      if (std::find(m_codes.begin(), m_codes.end(), contract.strCode) == m_codes.end()) {
        m_codes.push_back(contract.strCode);
      }
    }
  }
}

int PriceHistory::CodeIndex(const std::string &strCode) const {
  const auto it = std::find(m_codes.begin(), m_codes.end(), strCode);
  return it == m_codes.end() ? -1 : static_cast<int>(it - m_codes.begin());
}

void PriceHistory::Record(const Market &market, int64_t nTimeMs) {
  Sample sample;
  if (m_samples.size() >= kMaxSamples) {
    sample = std::move(m_samples.front());  // its buffer serves again
    m_samples.pop_front();
  }
  sample.nTimeMs = nTimeMs;
  // Starting from NaN keeps a contract without a price distinct from one priced at 0, and Spread
  // skips such samples.
  sample.prices.assign(m_codes.size(), std::numeric_limits<double>::quiet_NaN());
  for (size_t i = 0; i < m_codes.size(); ++i) {
    double dPrice = 0.0;
    if (market.PriceOf(m_codes[i], dPrice)) {
      sample.prices[i] = dPrice;
    }
  }
  m_samples.push_back(std::move(sample));
  ++m_nRecorded;
}

// An unknown code gives an empty result. With 812.5 for the short leg and 819 for the long leg,
// the point's spread is -6.5.
std::vector<SpreadPoint> PriceHistory::Spread(const std::string &strShortCode, const std::string &strLongCode) const {
  std::vector<SpreadPoint> points;
  const int nShort = CodeIndex(strShortCode), nLong = CodeIndex(strLongCode);
  if (nShort < 0 || nLong < 0) {
    return points;
  }
  for (const Sample &sample : m_samples) {
    const double dShort = sample.prices[static_cast<size_t>(nShort)];
    const double dLong = sample.prices[static_cast<size_t>(nLong)];
    if (!std::isnan(dShort) && !std::isnan(dLong)) {
      points.push_back(SpreadPoint{sample.nTimeMs, dShort - dLong});
    }
  }
  return points;
}

}  // namespace varnel
