// A demonstration book: orders over pairs of the listed contracts, their
// states going round all six, both leg orders of the answer, and initial
// spreads a few ticks away from the market's.
#pragma once

#include <cstdint>

#include "market/Market.h"
#include "orders/OrderBook.h"

namespace varnel {

void AddSampleOrders(OrderBook &book, const Market &market, int nCount, uint64_t nSeed);

}  // namespace varnel
