/*
 * Fills a book with generated orders by drawing legs, lots, spread offsets and number gaps from
 * one seeded generator. The same seed, market and count therefore give the same orders, but
 * adding, removing or reordering a draw changes those after it. Each order gets its pending change
 * before it is added, and one Reprice at the end works out the figures of the live ones.
 */
#include "orders/SampleOrders.h"

#include "market/SeededRandom.h"

namespace varnel {

namespace {

// Where an order in a state of change goes, and after how long.
void ScheduleChange(BookOrder &order, const OrderTiming &timing, int64_t nNowMs) {
  // Opened, closed and cancelled orders leave through the default branch before bPending is set,
  // so they stay as they are.
  switch (order.state) {
    case ArbState::Opening:
      order.dueState = ArbState::Opened;
      order.nDueMs = nNowMs + timing.nOpenDelayMs;
      break;
    case ArbState::Closing:
      order.dueState = ArbState::Closed;
      order.nDueMs = nNowMs + timing.nCloseDelayMs;
      break;
    case ArbState::Cancelling:
      order.dueState = ArbState::Cancelled;
      order.nDueMs = nNowMs + timing.nCancelDelayMs;
      break;
    default: return;
  }
  order.bPending = true;
}

}  // namespace

void AddSampleOrders(OrderBook &book, const Market &market, int nCount, uint64_t nSeed, const OrderTiming &timing,
                     int64_t nNowMs) {
  const std::vector<Contract> &contracts = market.ListedContracts();
  const int nContracts = static_cast<int>(contracts.size());
  if (nContracts < 2 || nCount <= 0) {
    return;
  }
  SeededRandom random(nSeed);
  int32_t nNumber = 101;
  for (int i = 0; i < nCount; ++i) {
    const int nLong = random.Between(0, nContracts - 1);
    // An offset of 1 to nContracts - 1 means the legs always differ. With 5 contracts, long 3 and
    // offset 4 give (3 + 4) % 5 = 2.
    const int nShort = (nLong + random.Between(1, nContracts - 1)) % nContracts;
    BookOrder order;
    order.nNumber = nNumber;
    // Relies on the enumerators running from 1 to 6 without a gap.
    order.state = static_cast<ArbState>(1 + i % 6);
    order.strLongCode = contracts[nLong].strCode;
    order.strShortCode = contracts[nShort].strCode;
    order.bLongLegFirst = i % 2 == 0;
    order.nLots = random.Between(1, 5);
    order.dMultiplier = contracts[nLong].dMultiplier;
    double dLong = 0.0, dShort = 0.0;
    market.PriceOf(order.strLongCode, dLong);
    market.PriceOf(order.strShortCode, dShort);
    // Shifts the start by up to six of the long contract's ticks either way, so that repricing can
    // show a gain or a loss.
    order.dInitSpread = dShort - dLong + random.Between(-6, 6) * contracts[nLong].dTickSize;
    order.dLastSpread = order.dInitSpread;
    ScheduleChange(order, timing, nNowMs);
    book.Add(order);
    // The step is at least 1, so numbers within one run do not repeat.
    nNumber += random.Between(1, 7);
  }
  book.Reprice(market);
}

}  // namespace varnel
