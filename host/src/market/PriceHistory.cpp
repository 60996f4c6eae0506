#include "market/PriceHistory.h"

namespace varnel {

void PriceHistory::Record(const Market &market, int64_t nTimeMs)
{
  Sample sample;
  sample.nTimeMs = nTimeMs;
  for (ContractListKind kind : {ContractListKind::FiveMonths, ContractListKind::FourMonths}) {
    for (const Contract &contract : BuiltInContracts(kind)) {
      double dPrice = 0.0;
      if (market.PriceOf(contract.strCode, dPrice)) {
        sample.prices[contract.strCode] = dPrice;
      }
    }
  }
  if (m_samples.size() >= kMaxSamples) {
    m_samples.pop_front();
  }
  m_samples.push_back(std::move(sample));
}

std::vector<SpreadPoint> PriceHistory::Spread(const std::string &strShortCode, const std::string &strLongCode) const
{
  std::vector<SpreadPoint> points;
  for (const Sample &sample : m_samples) {
    const auto itShort = sample.prices.find(strShortCode);
    const auto itLong = sample.prices.find(strLongCode);
    if (itShort != sample.prices.end() && itLong != sample.prices.end()) {
      points.push_back(SpreadPoint{sample.nTimeMs, itShort->second - itLong->second});
    }
  }
  return points;
}

} // namespace varnel
