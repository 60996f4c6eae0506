// The states of an arbitrage order, one byte in the host's answer.
#pragma once

#include <windows.h>

// Any byte value may arrive; only these six have a name and a text.
enum ArbStatus : BYTE {
  ArbOpening = 1,
  ArbOpened = 2,
  ArbClosing = 3,
  ArbClosed = 4,
  ArbCancelling = 5,
  ArbCancelled = 6,
};

// The GBK text the order list shows for a state; "" for a value without one.
LPCSTR GetArbStatusText(ArbStatus nStatus);
