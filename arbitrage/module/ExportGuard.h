// The frame of every export but ZR_GetModuleInfo: the module's own MFC
// module state is current for the span of the call, the caller's comes back
// on every way out, and no exception crosses into the host.
#pragma once

#include <afxwin.h>

template <typename Result, typename Body>
Result CallGuarded(Result resultOnFailure, Body body) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  try {
    return body();
  } catch (...) {
    return resultOnFailure;
  }
}

template <typename Body>
void CallGuarded(Body body) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  try {
    body();
  } catch (...) {
  }
}
