// The built-in market: its two lists and its seeded walk in whole ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "market/Market.h"
#include "market/PriceHistory.h"
#include "orders/SampleOrders.h"

namespace varnel {
namespace {

// Checks the built-in market, the price history that samples it and the sample orders made from
// it. This helper steps a seeded market and, after each step, collects the latest prices of both
// lists, so two runs can be compared as plain vectors. Time is passed in as a number by the
// history and order tests, so nothing waits on a clock.
std::vector<double> Walk(uint64_t nSeed, int nSteps) {
  Market market(nSeed);
  std::vector<double> prices;
  for (int i = 0; i < nSteps; ++i) {
    market.Step();
    for (const auto kind : {ContractListKind::FiveMonths, ContractListKind::FourMonths}) {
      market.SelectList(kind);
      for (const Contract &contract : market.ListedContracts()) {
        prices.push_back(market.QuoteOf(contract.strCode, contract.nMarket)->dLatest);
      }
    }
  }
  return prices;
}

TEST(Market, ListsHaveFiveAndFourContractsWithShortCodes) {
  Market market;
  EXPECT_EQ(market.ListedContracts().size(), 5u);
  // The result tells whether the selection changed: a new market already shows the five-month
  // list.
  EXPECT_FALSE(market.SelectList(ContractListKind::FiveMonths));
  EXPECT_TRUE(market.SelectList(ContractListKind::FourMonths));
  EXPECT_EQ(market.ListedContracts().size(), 4u);
  for (const auto kind : {ContractListKind::FiveMonths, ContractListKind::FourMonths}) {
    for (const Contract &contract : BuiltInContracts(kind)) {
      EXPECT_LE(contract.strCode.size(), kMaxCodeBytes);
      // A code alone finds the same contract as code and market together, also for contracts of
      // the list not selected now.
      EXPECT_EQ(market.Find(contract.strCode, contract.nMarket), market.FindByCode(contract.strCode));
    }
  }
}

TEST(Market, WalkIsDeterministicForASeed) {
  const std::vector<double> first = Walk(42, 300);
  EXPECT_EQ(first, Walk(42, 300));
  EXPECT_NE(first, Walk(43, 300));
}

// Reads both built-in lists without selecting them, since contracts that are not listed must walk
// as well. The band is a twentieth of the reference: around 3500 it would run from 3325 to 3675.
TEST(Market, WalkStaysOnTheTickGridWithinItsBand) {
  Market market(9);
  bool bMoved = false;
  for (int i = 0; i < 2000; ++i) {
    market.Step();
    for (const auto kind : {ContractListKind::FiveMonths, ContractListKind::FourMonths}) {
      for (const Contract &contract : BuiltInContracts(kind)) {
        const double dLatest = market.QuoteOf(contract.strCode, contract.nMarket)->dLatest;
        const double dTicks = dLatest / contract.dTickSize;
        // An exact comparison: it holds only while prices and tick sizes divide without a rounding
        // error.
        ASSERT_EQ(dTicks, std::floor(dTicks)) << contract.strCode << " at " << dLatest;
        ASSERT_LE(std::fabs(dLatest - contract.dReference), contract.dReference / 20) << contract.strCode;
        // float32, the width of the quote answer, holds every price exactly.
        ASSERT_EQ(static_cast<double>(static_cast<float>(dLatest)), dLatest);
        // Without this a market that stood still would pass the checks above.
        bMoved = bMoved || dLatest != contract.dReference;
      }
    }
  }
  EXPECT_TRUE(bMoved);
}

TEST(Market, PriceFallsBackToTheReferenceWithoutATrade) {
  Market market;
  double dPrice = 0.0;
  // A latest price of 0 stands for no trade yet.
  ASSERT_TRUE(market.SetQuote("vx2501", 0.0, 3500.0));
  ASSERT_TRUE(market.PriceOf("vx2501", dPrice));
  EXPECT_EQ(dPrice, 3500.0);
  ASSERT_TRUE(market.SetQuote("vx2501", 3490.0, 3500.0));
  ASSERT_TRUE(market.PriceOf("vx2501", dPrice));
  EXPECT_EQ(dPrice, 3490.0);
  EXPECT_FALSE(market.SetQuote("zz", 1.0, 1.0));
  EXPECT_FALSE(market.PriceOf("zz", dPrice));
}

// The history keeps its latest samples only, and its count of samples ever
// recorded goes on, so that a chart still sees new quotes after the oldest
// are dropped.
TEST(PriceHistory, KeepsTheLatestSamplesAndCountsEveryOne) {
  // The market is not stepped, so the samples differ in their times alone.
  Market market(3);
  PriceHistory history;
  for (int64_t i = 0; i < static_cast<int64_t>(PriceHistory::kMaxSamples) + 5; ++i) {
    history.Record(market, i);
  }
  EXPECT_EQ(history.Size(), PriceHistory::kMaxSamples);
  EXPECT_EQ(history.Recorded(), PriceHistory::kMaxSamples + 5);
  const std::vector<SpreadPoint> spread = history.Spread("vx2503", "vx2501");
  ASSERT_EQ(spread.size(), PriceHistory::kMaxSamples);
  // Times 0 to 4 belonged to the five samples dropped.
  EXPECT_EQ(spread.front().nTimeMs, 5);
  double dShort = 0.0, dLong = 0.0;
  ASSERT_TRUE(market.PriceOf("vx2503", dShort) && market.PriceOf("vx2501", dLong));
  // The spread is the first code's price minus the second's. The market has not moved since the
  // last sample, so its current prices still apply.
  EXPECT_EQ(spread.back().dSpread, dShort - dLong);
  EXPECT_TRUE(history.Spread("vx2503", "qq0101").empty());
}

TEST(SampleOrders, CoverEveryStateAndBothLegOrders) {
  Market market(3);
  OrderBook book;
  AddSampleOrders(book, market, 12, 5, OrderTiming(), 0);
  ASSERT_EQ(book.Orders().size(), 12u);
  // Indexed by the state's value, 1 to 6. Twelve orders over six states make two each; an order
  // with state 0 would leave another state short.
  int nStates[7] = {};
  int nLongFirst = 0;
  for (const BookOrder &order : book.Orders()) {
    ++nStates[static_cast<int>(order.state)];
    nLongFirst += order.bLongLegFirst ? 1 : 0;
    EXPECT_NE(order.strLongCode, order.strShortCode);
  }
  for (int nState = 1; nState <= 6; ++nState) {
    EXPECT_EQ(nStates[nState], 2) << nState;
  }
  EXPECT_EQ(nLongFirst, 6);
}

TEST(SampleOrders, OrdersInAStateOfChangeMoveOnAsTheBookSays) {
  Market market(3);
  OrderBook book;
  const OrderTiming timing;
  AddSampleOrders(book, market, 6, 5, timing, 1000);
  const std::pair<ArbState, ArbState> moves[] = {
      {ArbState::Opening, ArbState::Opened},       {ArbState::Opened, ArbState::Opened},
      {ArbState::Closing, ArbState::Closed},       {ArbState::Closed, ArbState::Closed},
      {ArbState::Cancelling, ArbState::Cancelled}, {ArbState::Cancelled, ArbState::Cancelled}};
  // Times are absolute and count from the 1000 at which the orders were added. One millisecond
  // before the delay ends, order 4 must still be cancelling.
  book.Advance(1000 + timing.nCancelDelayMs - 1);
  EXPECT_EQ(book.Orders()[4].state, ArbState::Cancelling) << "not before its delay";
  // One jump has to finish the opening, closing and cancelling orders together, so the close delay
  // must not be shorter than the other two. Settled orders stay as they are, and none leaves the
  // book.
  book.Advance(1000 + timing.nCloseDelayMs);
  ASSERT_EQ(book.Orders().size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(book.Orders()[i].state, moves[i].second) << "order " << i << " from " << ArbStateName(moves[i].first);
  }
}

}  // namespace
}  // namespace varnel
