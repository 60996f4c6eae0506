// The frame of every export but ZR_GetModuleInfo: the module's own MFC
// module state is current for the span of the call, the caller's comes back
// on every way out, and no exception crosses into the host. When the call
// is the outermost one into the module, the views retired during it are
// closed on the way out, with no view code left running.
#pragma once

#include <afxwin.h>

#include <stdio.h>

#include <exception>

#include "module/CompilerSupport.h"
#include "module/WindowRegistry.h"

// Called from inside a catch block: tells a debugger, through
// OutputDebugStringA, that pszWhere stopped the exception being handled, with
// what it says when it is a std::exception.
inline void ReportStoppedException(LPCSTR pszWhere) noexcept {
  LPCSTR pszWhat = "an exception of no standard type";
  try {
    throw;
  } catch (const std::exception &e) {
    pszWhat = e.what();
  } catch (...) {
  }
  char szText[512];
  snprintf(szText, sizeof(szText), "ZR_Arbitrage: %s stopped an exception: %s\n", pszWhere, pszWhat);
  ::OutputDebugStringA(szText);
}

inline void CloseRetiredViewsAfter(BOOL bNested) {
  if (bNested) return;
  try {
    GetWindowRegistry().CloseRetired();
  } catch (...) {
    ReportStoppedException("closing the retired views");
  }
}

// pszExport names the export in the report of a stopped exception; by
// default the function that calls CallGuarded, where the compiler tells.
template <typename Result, typename Body>
Result CallGuarded(Result resultOnFailure, Body body, LPCSTR pszExport = ZR_CALLER_NAME()) {
  const BOOL bNested = IsCalledFromModule();
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  Result result = resultOnFailure;
  try {
    result = body();
  } catch (...) {
    ReportStoppedException(pszExport);
  }
  CloseRetiredViewsAfter(bNested);
  return result;
}

template <typename Body>
void CallGuarded(Body body, LPCSTR pszExport = ZR_CALLER_NAME()) {
  const BOOL bNested = IsCalledFromModule();
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  try {
    body();
  } catch (...) {
    ReportStoppedException(pszExport);
  }
  CloseRetiredViewsAfter(bNested);
}
