// The view's private numbers: messages, timer, child control id, grid colour.
#pragma once

#include <windows.h>

// From the host through ZR_ProcMsg: reload the matrix data; wParam 1 asks for
// a full reload of the contract list, any other value for fresh quotes.
const UINT WM_ARB_REFRESH_DATA = 3033;

// From the scroll bar: its new position in wParam; lParam unused.
const UINT WM_ARB_SCROLL_POS = 2137;

// The order list's refresh timer.
const UINT_PTR ARB_REFRESH_TIMER = 111;
const UINT ARB_REFRESH_INTERVAL = 3000;  // milliseconds

// Control id of the scroll bar child.
const UINT IDC_ARB_SCROLLBAR = 16010;

// Grid lines, cell frames and the corner's diagonal.
const COLORREF GRID_COLOR = 0x333333;
