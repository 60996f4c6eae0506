/*
 * Turns an order state into the lower-case word that order messages use, falling back to "unknown"
 * for any value outside the enumeration.
 */
#include "orders/ArbState.h"

namespace varnel {

const char *ArbStateName(ArbState state) {
  switch (state) {
    case ArbState::Opening: return "opening";
    case ArbState::Opened: return "opened";
    case ArbState::Closing: return "closing";
    case ArbState::Closed: return "closed";
    case ArbState::Cancelling: return "cancelling";
    case ArbState::Cancelled: return "cancelled";
  }
  return "unknown";
}

}  // namespace varnel
