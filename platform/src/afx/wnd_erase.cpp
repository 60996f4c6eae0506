#include "afx/wnd_erase.h"

namespace plat {

bool AfxCrackEraseBkgnd(CWnd *, AFX_PMSGW, HDC, LRESULT *) { return false; }

}  // namespace plat
