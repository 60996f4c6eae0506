/*
 * Restores the handler's real signature from its generic pointer, then calls it with a CDC.
 */
#include "afx/wnd_erase.h"

namespace plat {

bool AfxCrackEraseBkgnd(CWnd *pWnd, AFX_PMSGW pfn, HDC hdc, LRESULT *pResult) {
  CDC *pDC = CDC::FromHandle(hdc);
  if (pDC == nullptr) return false;
  *pResult = (pWnd->*AfxPmfCastBack<BOOL (CWnd::*)(CDC *)>(pfn))(pDC);
  return true;
}

}  // namespace plat
