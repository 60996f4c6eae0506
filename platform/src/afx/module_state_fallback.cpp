// The program's module state, for as long as the library has no module
// state layer of its own; a strong definition elsewhere in the library
// replaces these.
#include <afxwin.h>

namespace {
AFX_MODULE_STATE g_fallbackState = {};
AFX_MODULE_STATE *g_currentState = &g_fallbackState;
}  // namespace

__attribute__((weak)) AFX_MODULE_STATE *AFXAPI AfxGetModuleState() { return g_currentState; }

__attribute__((weak)) AFX_MODULE_STATE *AFXAPI AfxSetModuleState(AFX_MODULE_STATE *pNewState) {
  AFX_MODULE_STATE *prev = g_currentState;
  g_currentState = pNewState ? pNewState : &g_fallbackState;
  return prev;
}
