// One contract of the contract list, and one position of the spread matrix.
#pragma once

#include <windows.h>

#include "data/AnswerBytes.h"

struct MatrixCell {
  short nMarket;               // market code; 0 for a spread position
  char szCode[ARB_CODE_SIZE];  // contract code; empty for a spread position
  BYTE bTrailing;              // 1: the contract goes after all others
  double dValue;               // the contract's price, or the spread
  double dRefPrice;            // the contract's reference price; 0 for a spread
  BOOL bNotAvail;              // the contract is "N/A", or a leg of the spread is
};
