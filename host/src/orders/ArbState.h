// The six states of an arbitrage order, with the values the order answer
// carries in its status byte.
#pragma once

#include <cstdint>

namespace varnel {

enum class ArbState : uint8_t {
  Opening = 1,
  Opened = 2,
  Closing = 3,
  Closed = 4,
  Cancelling = 5,
  Cancelled = 6,
};

const char *ArbStateName(ArbState state);

}  // namespace varnel
