// A demonstration book: orders over pairs of the listed contracts, their
// states going round all six, both leg orders of the answer, and initial
// spreads a few ticks away from the market's.
#pragma once

#include <cstdint>

#include "market/Market.h"
#include "orders/OrderBook.h"

namespace varnel {

// Puts nCount orders in every state into the book. Those in a state of
// change (opening, closing, cancelling) move on as the book's own would,
// counted from nNowMs: opening fills, closing closes, and a cancel
// withdraws an opening order (cancelled).
void AddSampleOrders(OrderBook &book, const Market &market, int nCount, uint64_t nSeed, const OrderTiming &timing,
                     int64_t nNowMs);

}  // namespace varnel
