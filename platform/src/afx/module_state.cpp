/*
 * Keeps one current module state per thread and answers the queries for application, name,
 * instance and resources from it. A thread that has switched to nothing uses the program's state.
 * AFX_MAINTAIN_STATE2 switches in its constructor and puts the previous state back in its
 * destructor, so switches nest with scopes.
 */
#include <afxwin.h>

#include "afx/program_state.h"
#include "afx/wnd_backend.h"

namespace {

// The program's own module state: the program's instance, no application
// until the program constructs a CWinApp.
AFX_MODULE_STATE g_programState;

}  // namespace

AFX_MODULE_STATE *plat::afx::ProgramState() {
  // Both handles are set on the first call only; a resource handle changed later by
  // AfxSetResourceHandle is not overwritten.
  if (g_programState.m_hCurrentInstanceHandle == NULL) {
    const HMODULE h = GetModuleHandleA(NULL);
    g_programState.m_hCurrentInstanceHandle = h;
    g_programState.m_hCurrentResourceHandle = h;
  }
  return &g_programState;
}

namespace {

// Null stands for the program's state.
thread_local AFX_MODULE_STATE *t_pCurrentState = nullptr;

}  // namespace

AFX_MODULE_STATE *AFXAPI AfxGetModuleState() {
  return t_pCurrentState != nullptr ? t_pCurrentState : plat::afx::ProgramState();
}

AFX_MODULE_STATE *AFXAPI AfxSetModuleState(AFX_MODULE_STATE *pNewState) {
  // Read through AfxGetModuleState so that the result is not null: a thread with nothing set gets
  // the program's state, which can be passed back in.
  AFX_MODULE_STATE *previous = AfxGetModuleState();
  t_pCurrentState = pNewState;
  return previous;
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE *pNewState)
    : m_pPrevModuleState(AfxSetModuleState(pNewState)) {
  plat::afx::EnterModuleCall();
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
  plat::afx::LeaveModuleCall();
  AfxSetModuleState(m_pPrevModuleState);
}

CWinApp *AFXAPI AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }

LPCTSTR AFXAPI AfxGetAppName() { return AfxGetModuleState()->m_lpszCurrentAppName; }

HINSTANCE AFXAPI AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }

HINSTANCE AFXAPI AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) {
  AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}

HINSTANCE AFXAPI AfxLoadLibrary(LPCTSTR lpszModuleName) { return LoadLibraryA(lpszModuleName); }

BOOL AFXAPI AfxFreeLibrary(HINSTANCE hInstLib) { return FreeLibrary(hInstLib); }
