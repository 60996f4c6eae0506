/*
 * Holds the orders in a vector and moves each through its states by a single pending change: a
 * target state and a due time. Open and Act set that change, and Advance carries it out once the
 * caller's clock reaches the due time. Reprice works apart from this, taking prices from the
 * market to update the figures of live orders. Act looks at the state as it stands, so a caller
 * that wants overdue changes counted must call Advance first.
 */
#include "orders/OrderBook.h"

namespace varnel {

namespace {

bool IsLive(ArbState state) { return state != ArbState::Closed && state != ArbState::Cancelled; }

// dSpread is written only when both legs have a price, so Reprice can pass over an order and leave
// its earlier figures in place.
bool SpreadOf(const Market &market, const BookOrder &order, double &dSpread) {
  double dLong = 0.0, dShort = 0.0;
  if (!market.PriceOf(order.strLongCode, dLong) || !market.PriceOf(order.strShortCode, dShort)) {
    return false;
  }
  dSpread = dShort - dLong;
  return true;
}

}  // namespace

// The pointer leads into m_orders, so a later Open or Add can invalidate it when the vector grows.
BookOrder *OrderBook::FindOrder(int32_t nNumber) {
  for (BookOrder &order : m_orders) {
    if (order.nNumber == nNumber) {
      return &order;
    }
  }
  return nullptr;
}

const BookOrder *OrderBook::Find(int32_t nNumber) const { return const_cast<OrderBook *>(this)->FindOrder(nNumber); }

int32_t OrderBook::Open(const Market &market, const std::string &strLongCode, const std::string &strShortCode,
                        int nLots, bool bLongLegFirst, int64_t nNowMs) {
  const Contract *pLong = market.FindByCode(strLongCode);
  if (!pLong || !market.FindByCode(strShortCode) || nLots <= 0) {
    return 0;
  }
  // Passes over numbers already taken and wraps from INT32_MAX to 1. Zero and below are excluded
  // because 0 is Open's failure result.
  while (FindOrder(m_nNextNumber) || m_nNextNumber <= 0) {
    m_nNextNumber = m_nNextNumber == INT32_MAX ? 1 : m_nNextNumber + 1;
  }
  BookOrder order;
  order.nNumber = m_nNextNumber;
  order.state = ArbState::Opening;
  order.strLongCode = strLongCode;
  order.strShortCode = strShortCode;
  order.bLongLegFirst = bLongLegFirst;
  order.nLots = nLots;
  // The profit or loss of the whole pair is scaled by the long leg's multiplier alone.
  order.dMultiplier = pLong->dMultiplier;
  SpreadOf(market, order, order.dInitSpread);
  order.dLastSpread = order.dInitSpread;
  order.bPending = true;
  order.nDueMs = nNowMs + m_timing.nOpenDelayMs;
  order.dueState = ArbState::Opened;
  m_orders.push_back(order);
  return order.nNumber;
}

bool OrderBook::Add(const BookOrder &order) {
  if (FindOrder(order.nNumber)) {
    return false;
  }
  m_orders.push_back(order);
  // Keeps the next number above those added by hand. INT32_MAX is left out because adding 1 would
  // overflow; Open's search then deals with any clash.
  if (order.nNumber >= m_nNextNumber && order.nNumber < INT32_MAX) {
    m_nNextNumber = order.nNumber + 1;
  }
  return true;
}

LinkVerdict OrderBook::Act(const HostLink &link, int64_t nNowMs) {
  LinkVerdict verdict;
  if (link.kind != HostLinkKind::Finish && link.kind != HostLinkKind::Cancel) {
    verdict.strReason = "not an order link";
    return verdict;
  }
  const char *pszAction = link.kind == HostLinkKind::Finish ? "close" : "cancel";
  const std::string strOrder = "order " + std::to_string(link.nNumber);
  BookOrder *pOrder = FindOrder(link.nNumber);
  if (!pOrder) {
    verdict.strReason = "no " + strOrder + " to " + pszAction;
    return verdict;
  }
  // Copied before the change, since the verdict names both the old and the new state.
  const ArbState state = pOrder->state;
  if (link.kind == HostLinkKind::Finish) {
    if (state != ArbState::Opened) {
      verdict.strReason = strOrder + " is " + ArbStateName(state) + ": only an opened order can be closed";
      return verdict;
    }
    pOrder->state = ArbState::Closing;
    pOrder->dueState = ArbState::Closed;
    pOrder->nDueMs = nNowMs + m_timing.nCloseDelayMs;
  } else {
    if (state != ArbState::Opening && state != ArbState::Closing) {
      verdict.strReason =
          strOrder + " is " + ArbStateName(state) + ": only an opening or closing order can be cancelled";
      return verdict;
    }
    pOrder->state = ArbState::Cancelling;
    // The cancel reuses the order's one pending slot, so the fill or close that was under way is
    // dropped and cannot fire later.
    pOrder->dueState = state == ArbState::Opening ? ArbState::Cancelled : ArbState::Opened;
    pOrder->nDueMs = nNowMs + m_timing.nCancelDelayMs;
  }
  pOrder->bPending = true;
  verdict.bAccepted = true;
  verdict.strReason = strOrder + " " + ArbStateName(state) + " -> " + ArbStateName(pOrder->state);
  return verdict;
}

void OrderBook::Advance(int64_t nNowMs) {
  for (BookOrder &order : m_orders) {
    // A change due exactly at nNowMs counts as due.
    if (order.bPending && order.nDueMs <= nNowMs) {
      order.state = order.dueState;
      order.bPending = false;
    }
  }
}

void OrderBook::Reprice(const Market &market) {
  for (BookOrder &order : m_orders) {
    double dSpread = 0.0;
    if (IsLive(order.state) && SpreadOf(market, order, dSpread)) {
      order.dLastSpread = dSpread;
      // With an initial spread of 12, a latest of 9, 2 lots and a multiplier of 10 this gives (12
      // - 9) x 2 x 10 = 60, a gain.
      order.dRefPL = (order.dInitSpread - dSpread) * order.nLots * order.dMultiplier;
    }
  }
}

}  // namespace varnel
