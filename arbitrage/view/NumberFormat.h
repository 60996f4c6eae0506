// The number texts of the view. Every double is formatted safely: the buffer
// holds the longest fixed-point text of any double ("%.2f" of -DBL_MAX is 313
// characters), and no double is ever converted to an integer type, so NaN,
// infinities and 1e308 print as the C library prints them.
#pragma once

#include <windows.h>

const int NUMBER_TEXT_SIZE = 320;

struct NumberText {
  char sz[NUMBER_TEXT_SIZE];
};

// "%.*f" of dValue with nDecimals (0 to 2) decimals, as the C library
// writes it: the exact value rounded (to nearest in the default rounding
// mode), never cut.
NumberText FormatFixed(int nDecimals, double dValue);

// Decimals of a header cell's price.
const int PRICE_DECIMALS = 1;
// Decimals of an order's spreads and reference profit or loss.
const int AMOUNT_DECIMALS = 2;
// Decimals of a data cell's spread: 0 when the spread truncated toward zero
// is at least 100 in magnitude, else 2.
int SpreadDecimals(double dSpread);

// A header cell's price: "%.1f".
NumberText FormatPrice(double dPrice);

// A data cell's spread: "%.0f" when the spread truncated toward zero is at
// least 100 in magnitude, else "%.2f" (99.99, 100, 123).
NumberText FormatSpread(double dSpread);

// An order's spreads and reference profit or loss: "%.2f".
NumberText FormatAmount(double dAmount);

// An order's number: "%d".
NumberText FormatOrderNumber(int nNumber);
