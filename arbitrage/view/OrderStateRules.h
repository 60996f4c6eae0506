// What the order list shows and offers for an order's state code (1 to 6;
// any other byte may arrive and offers nothing).
#pragma once

#include <windows.h>

// "Close" acts on an opened order (state 2) only.
BOOL IsCloseActive(int nStatus);

// "Cancel" acts on an order being opened (1) or being closed (3).
BOOL IsCancelActive(int nStatus);

// The latest spread and the reference profit or loss are shown for orders
// being opened (1) and opened (2) only.
BOOL ShowsLiveFigures(int nStatus);

// Finished orders (closed, 4, and cancelled, 6) show their state dimmed.
BOOL IsDimmedStatus(int nStatus);
