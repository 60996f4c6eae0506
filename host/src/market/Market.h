// The terminal's market: the contracts it knows, the list the plug-in's
// matrix shows, and a quote for each contract.
//
// Quotes move either by a seeded random walk in whole ticks (Step) or by
// explicit prices from a replay or a scenario (SetQuote). Both lists are
// quoted all the time, so switching lists shows moved prices at once.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "market/Contract.h"
#include "market/ContractLists.h"
#include "market/SeededRandom.h"

namespace varnel {

class Market {
 public:
  explicit Market(uint64_t nSeed = 1);

  // The list that request 116 answers with. Returns true when it changed.
  bool SelectList(ContractListKind kind);
  ContractListKind SelectedList() const { return m_kind; }
  const std::vector<Contract> &ListedContracts() const;

  // Any contract of either list, by code and market code; null when unknown.
  const Contract *Find(std::string_view code, int16_t nMarket) const;
  const Contract *FindByCode(std::string_view code) const;
  const Quote *QuoteOf(std::string_view code, int16_t nMarket) const;

  // The price the spreads are taken from: the latest price, or the reference
  // price while there is no trade (latest 0), as the plug-in shows it.
  // Returns false for an unknown contract.
  bool PriceOf(std::string_view code, double &dPrice) const;

  // One step of the walk: every contract's latest price moves by -2 to +2
  // ticks, staying within 5 % of its reference price and above zero.
  void Step();

  // Sets a contract's quote as given (a replay's prices need not lie on the
  // tick grid). Returns false for an unknown code.
  bool SetQuote(std::string_view code, double dLatest, double dReference);

 private:
  struct Entry {
    Contract contract;
    Quote quote;
    int64_t nLastTicks = 0;  // the walk's position, the latest price in ticks
  };

  Entry *FindEntry(std::string_view code);
  const Entry *FindEntry(std::string_view code) const;

  std::vector<Contract> m_fiveMonths;
  std::vector<Contract> m_fourMonths;
  std::vector<Entry> m_entries;  // both lists, five months first
  ContractListKind m_kind = ContractListKind::FiveMonths;
  SeededRandom m_random;
};

}  // namespace varnel
