/*
 * Holds one entry per contract of both lists, each pairing the contract with its quote and its
 * walk position in ticks. Every lookup goes through FindEntry by code, and Step and SetQuote
 * change the quotes that PriceOf and QuoteOf read. SelectList changes only which list
 * ListedContracts returns, so it touches no price.
 */
#include "market/Market.h"

#include <cmath>

namespace varnel {

Market::Market(uint64_t nSeed)
    : m_fiveMonths(BuiltInContracts(ContractListKind::FiveMonths)),
      m_fourMonths(BuiltInContracts(ContractListKind::FourMonths)),
      m_random(nSeed) {
  for (const auto *pList : {&m_fiveMonths, &m_fourMonths}) {
    for (const Contract &contract : *pList) {
      Entry entry;
      entry.contract = contract;
      entry.quote.dReference = contract.dReference;
      entry.quote.dLatest = contract.dReference;
      // Rounding recovers the whole tick count from the price: 812.5 at a tick of 0.5 gives 1625.
      entry.nLastTicks = std::llround(contract.dReference / contract.dTickSize);
      m_entries.push_back(entry);
    }
  }
}

bool Market::SelectList(ContractListKind kind) {
  const bool bChanged = kind != m_kind;
  m_kind = kind;
  return bChanged;
}

const std::vector<Contract> &Market::ListedContracts() const {
  return m_kind == ContractListKind::FiveMonths ? m_fiveMonths : m_fourMonths;
}

Market::Entry *Market::FindEntry(std::string_view code) {
  for (Entry &entry : m_entries) {
    if (entry.contract.strCode == code) {
      return &entry;
    }
  }
  return nullptr;
}

const Market::Entry *Market::FindEntry(std::string_view code) const {
  // The cast is sound because the other overload only searches and changes nothing.
  return const_cast<Market *>(this)->FindEntry(code);
}

const Contract *Market::Find(std::string_view code, int16_t nMarket) const {
  const Entry *pEntry = FindEntry(code);
  return pEntry && pEntry->contract.nMarket == nMarket ? &pEntry->contract : nullptr;
}

const Contract *Market::FindByCode(std::string_view code) const {
  const Entry *pEntry = FindEntry(code);
  return pEntry ? &pEntry->contract : nullptr;
}

const Quote *Market::QuoteOf(std::string_view code, int16_t nMarket) const {
  const Entry *pEntry = FindEntry(code);
  return pEntry && pEntry->contract.nMarket == nMarket ? &pEntry->quote : nullptr;
}

bool Market::PriceOf(std::string_view code, double &dPrice) const {
  const Entry *pEntry = FindEntry(code);
  if (!pEntry) {
    return false;
  }
  dPrice = pEntry->quote.dLatest != 0.0 ? pEntry->quote.dLatest : pEntry->quote.dReference;
  return true;
}

void Market::Step() {
  for (Entry &entry : m_entries) {
    const int64_t nRef = std::llround(entry.contract.dReference / entry.contract.dTickSize);
    // Integer division gives the 5 % band, at least one tick wide. A reference of 1625 ticks gives
    // a band of 81, so the walk stays within 1544 to 1706 ticks. A position that SetQuote left
    // outside is pulled to the nearer edge on the next step.
    const int64_t nBand = nRef / 20 > 0 ? nRef / 20 : 1;
    const int64_t nLow = nRef - nBand > 1 ? nRef - nBand : 1;
    const int64_t nHigh = nRef + nBand;
    int64_t nTicks = entry.nLastTicks + m_random.Between(-2, 2);
    nTicks = nTicks < nLow ? nLow : (nTicks > nHigh ? nHigh : nTicks);
    entry.nLastTicks = nTicks;
    entry.quote.dLatest = static_cast<double>(nTicks) * entry.contract.dTickSize;
  }
}

bool Market::SetQuote(std::string_view code, double dLatest, double dReference) {
  Entry *pEntry = FindEntry(code);
  if (!pEntry) {
    return false;
  }
  pEntry->quote.dLatest = dLatest;
  pEntry->quote.dReference = dReference;
  // The quote is stored as given, but the walk's position follows only a price that llround can
  // turn into ticks. With a latest price of 0 the position stays, and Step goes on from there.
  if (std::isfinite(dLatest) && dLatest > 0.0 && dLatest < 1e15) {
    pEntry->nLastTicks = std::llround(dLatest / pEntry->contract.dTickSize);
  }
  return true;
}

}  // namespace varnel
