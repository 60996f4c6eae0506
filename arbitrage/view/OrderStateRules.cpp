/*
 * Each test names the codes it accepts, so code 5 gets FALSE from all four.
 */
#include "view/OrderStateRules.h"

BOOL IsCloseActive(int nStatus) { return nStatus == 2; }

BOOL IsCancelActive(int nStatus) { return nStatus == 1 || nStatus == 3; }

BOOL ShowsLiveFigures(int nStatus) { return nStatus == 1 || nStatus == 2; }

BOOL IsDimmedStatus(int nStatus) { return nStatus == 4 || nStatus == 6; }
