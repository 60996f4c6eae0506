// The shade of the matrix's corner and header cells and of the order list's
// header band: slightly lighter than a dark background, slightly darker than
// a light one. Inactive order buttons are written in it too.
#pragma once

#include <windows.h>

COLORREF HeaderShade(COLORREF clrBack);
