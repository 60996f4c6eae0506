// One arbitrage order of the terminal's order book.
//
// Spread convention, the same as the plug-in's matrix: the spread of an
// order is the price of its short leg minus the price of its long leg (the
// matrix cell whose row is the long leg and whose column is the short leg).
// Being long the long leg and short the short leg gains when that spread
// narrows, so the reference profit or loss is
// (initial spread - latest spread) x lots x multiplier.
#pragma once

#include <cstdint>
#include <string>

#include "orders/ArbState.h"

namespace varnel {

struct BookOrder {
  int32_t nNumber = 0;
  ArbState state = ArbState::Opening;
  std::string strLongCode;
  std::string strShortCode;
  // Which leg the order answer puts first: true writes the long leg first
  // with side byte 0, false the short leg first with side byte 1.
  bool bLongLegFirst = true;
  int nLots = 1;
  double dMultiplier = 1.0;
  double dInitSpread = 0.0;
  double dLastSpread = 0.0;
  double dRefPL = 0.0;
  // A pending change: at nDueMs (platform clock) the order moves to dueState.
  bool bPending = false;
  int64_t nDueMs = 0;
  ArbState dueState = ArbState::Opening;
};

}  // namespace varnel
