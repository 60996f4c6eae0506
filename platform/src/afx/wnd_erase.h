// Cracks WM_ERASEBKGND for an OnEraseBkgnd(CDC *) handler.
#pragma once

#include <afxwin.h>

namespace plat {

// Calls the handler with the DC's CDC and stores its result; false when no
// CDC can be made, and the message then takes the default handling.
bool AfxCrackEraseBkgnd(CWnd *pWnd, AFX_PMSGW pfn, HDC hdc, LRESULT *pResult);

}  // namespace plat
