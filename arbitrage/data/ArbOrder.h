// One arbitrage order as the order list keeps it; the figures are the host's.
#pragma once

#include <windows.h>

#include "data/AnswerBytes.h"
#include "data/ArbStatus.h"

struct ArbOrder {
  int nNumber;                      // arbitrage number, the order's identity
  ArbStatus nStatus;                // as the host gives it, named or not
  char szLongCode[ARB_CODE_SIZE];   // contract of the long leg
  char szShortCode[ARB_CODE_SIZE];  // contract of the short leg
  double dInitSpread;
  double dLastSpread;
  double dRefPL;  // reference profit or loss
};
