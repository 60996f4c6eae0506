// The colour rules of values shown in the matrix and the order list.
#pragma once

#include <windows.h>

#include "data/FlatBound.h"

// The sign colour of x: clrUp above +0.005, clrDown below -0.005, else the
// neutral colour (the flat colour in the matrix, the text colour in the list).
// NaN is neutral.
COLORREF SignColor(double dValue, COLORREF clrUp, COLORREF clrDown, COLORREF clrNeutral);

// A header price: above 0.05 the sign colour of its change against the
// reference price, otherwise the flat colour.
COLORREF HeaderPriceColor(double dPrice, double dRefPrice, COLORREF clrUp, COLORREF clrDown, COLORREF clrFlat);

// Which change arrow a data cell shows, given its value, its value at the
// previous build and its stored change mark: a move of more than 0.005 picks
// the arrow by its direction; otherwise mark 1 shows the rise arrow, mark 2
// the fall arrow, any other mark none.
enum ChangeArrow { ArrowNone = 0, ArrowUp = 1, ArrowDown = 2 };
ChangeArrow ChooseChangeArrow(double dValue, double dPrevValue, int nChangeMark);

// A cell's value is drawn only when it exceeds this (NaN is not drawn).
const double MIN_SHOWN_VALUE = 0.0001;
BOOL IsShownValue(double dValue);
