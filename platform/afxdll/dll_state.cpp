// The module state of an MFC regular DLL and the steps of its start-up and
// shut-down, linked into each such module.
#include <afxwin.h>

#include "dll_state.h"

namespace {

AFX_MODULE_STATE g_moduleState;
AFX_MODULE_STATE *g_pLoaderState = nullptr;
char g_szAppName[MAX_PATH];

// The module file's name without folder and extension, as MFC names an
// application constructed without a name.
void DeriveAppName(HMODULE hModule) {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(hModule, path, sizeof path);
  if (n == 0 || n >= sizeof path) return;
  const char *name = path;
  for (const char *p = path; *p != '\0'; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  lstrcpynA(g_szAppName, name, sizeof g_szAppName);
  for (char *p = g_szAppName + lstrlenA(g_szAppName); p > g_szAppName; --p)
    if (p[-1] == '.') {
      p[-1] = '\0';
      break;
    }
}

}  // namespace

void afxdll::BeginStartup() {
  HMODULE hModule = NULL;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&g_moduleState), &hModule);
  g_moduleState.m_hCurrentInstanceHandle = hModule;
  g_moduleState.m_hCurrentResourceHandle = hModule;
  g_moduleState.m_bDLL = TRUE;
  g_pLoaderState = AfxSetModuleState(&g_moduleState);
}

void afxdll::FinishStartup() {
  CWinApp *app = g_moduleState.m_pCurrentWinApp;
  if (app != nullptr) {
    if (app->m_pszAppName == nullptr) {
      DeriveAppName(g_moduleState.m_hCurrentInstanceHandle);
      app->m_pszAppName = g_szAppName;
    }
    g_moduleState.m_lpszCurrentAppName = app->m_pszAppName;
    app->m_hInstance = g_moduleState.m_hCurrentInstanceHandle;
    // A failing InitInstance does not fail the load; the module stays
    // loaded with its application initialised as far as it got, and the
    // debug output says so.
    try {
      if (!app->InitInstance()) OutputDebugStringA("winplat: InitInstance returned FALSE; the library stays loaded\n");
    } catch (...) {
      OutputDebugStringA("winplat: InitInstance threw; the exception was stopped and the library stays loaded\n");
    }
  }
  AfxSetModuleState(g_pLoaderState);
}

void afxdll::Shutdown() {
  AFX_MODULE_STATE *previous = AfxSetModuleState(&g_moduleState);
  if (CWinApp *app = g_moduleState.m_pCurrentWinApp) {
    try {
      app->ExitInstance();
    } catch (...) {
      OutputDebugStringA("winplat: ExitInstance threw; the exception was stopped\n");
    }
  }
  AfxSetModuleState(previous);
}

AFX_MODULE_STATE *afxdll::ModuleState() { return &g_moduleState; }
