// The part of a rectangle that another one leaves uncovered, as at most four
// non-overlapping bands: above, below, then left and right of the cut.
#pragma once

#include <windows.h>

// Writes into arcOut the bands of rc outside rcCut and returns their number
// (0 to 4); rc itself when the two do not overlap. Empty rectangles cover
// nothing; the bands are half-open like rc and tile rc minus rcCut exactly.
int RectMinusRect(const RECT &rc, const RECT &rcCut, RECT arcOut[4]);
