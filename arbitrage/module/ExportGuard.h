// The frame of every export but ZR_GetModuleInfo: the module's own MFC
// module state is current for the span of the call, the caller's comes back
// on every way out, and no exception crosses into the host. When the call
// is the outermost one into the module, the views retired during it are
// closed on the way out, with no view code left running.
#pragma once

#include <afxwin.h>

#include "module/WindowRegistry.h"

inline void CloseRetiredViewsAfter(BOOL bNested) {
  if (bNested) return;
  try {
    GetWindowRegistry().CloseRetired();
  } catch (...) {
  }
}

template <typename Result, typename Body>
Result CallGuarded(Result resultOnFailure, Body body) {
  const BOOL bNested = IsCalledFromModule();
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  Result result = resultOnFailure;
  try {
    result = body();
  } catch (...) {
  }
  CloseRetiredViewsAfter(bNested);
  return result;
}

template <typename Body>
void CallGuarded(Body body) {
  const BOOL bNested = IsCalledFromModule();
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  try {
    body();
  } catch (...) {
  }
  CloseRetiredViewsAfter(bNested);
}
