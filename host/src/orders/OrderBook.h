// The terminal's book of arbitrage orders and what the plug-in's links do
// to it.
//
// The book never reads a clock: every call that can start or finish a state
// change takes the platform clock's current time in milliseconds.
//
// State changes:
//   opening    --(fill, after OpenDelay)-------------------> opened
//   opened     --tlfinish--> closing --(after CloseDelay)--> closed
//   opening    --tlcancel--> cancelling --(CancelDelay)----> cancelled
//   closing    --tlcancel--> cancelling --(CancelDelay)----> opened
// Cancelling a close withdraws the closing legs only: the position is still
// held, so the order goes back to opened rather than to cancelled.
// Any other link on an order and a link naming no order are refused with a
// reason and change nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "market/Market.h"
#include "orders/BookOrder.h"
#include "orders/HostLink.h"

namespace varnel {

struct OrderTiming {
  int64_t nOpenDelayMs = 2000;
  int64_t nCloseDelayMs = 4000;
  int64_t nCancelDelayMs = 1500;
};

struct LinkVerdict {
  bool bAccepted = false;
  std::string strReason;  // why it was refused, or what it started
};

class OrderBook {
 public:
  explicit OrderBook(OrderTiming timing = OrderTiming()) : m_timing(timing) {}

  // Opens an order for a pair of the market's contracts at the current
  // spread: state opening, filled after the open delay. Returns its number,
  // or 0 when a leg is unknown or the lots are not positive.
  int32_t Open(const Market &market, const std::string &strLongCode, const std::string &strShortCode, int nLots,
               bool bLongLegFirst, int64_t nNowMs);

  // Puts an order in as it stands (sample books, tests). Refused (false)
  // when its number is already in the book.
  bool Add(const BookOrder &order);

  // Acts on a finish or cancel link; pair and settings links are not the
  // book's and are refused.
  LinkVerdict Act(const HostLink &link, int64_t nNowMs);

  // Completes every pending change that is due at nNowMs.
  void Advance(int64_t nNowMs);

  // Recomputes the latest spread and the reference profit or loss of every
  // order still holding or building a position (opening, opened, closing,
  // cancelling); closed and cancelled orders keep their last figures.
  void Reprice(const Market &market);

  const std::vector<BookOrder> &Orders() const { return m_orders; }
  const BookOrder *Find(int32_t nNumber) const;

 private:
  BookOrder *FindOrder(int32_t nNumber);

  OrderTiming m_timing;
  std::vector<BookOrder> m_orders;  // in the order they were placed
  int32_t m_nNextNumber = 1001;
};

}  // namespace varnel
