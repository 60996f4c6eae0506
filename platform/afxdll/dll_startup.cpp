// Start-up and shut-down of an MFC regular DLL, linked into each such module
// (the part Windows keeps in the DLL's own start-up code and DllMain).
//
// Load: before any static object of the module is constructed, the module's
// own state is set up (instance and resource handle = this module) and made
// current, so that the module's CWinApp registers with it. After the
// module's static objects are constructed, the application gets its name and
// InitInstance runs, and the state the loading thread had is restored.
// Unload: ExitInstance runs under the module's state, before the static
// objects are destroyed.
//
// The finishing step relies on the order of the module's initialisers: this
// library is linked after the module's own objects, so its ordinary
// initialiser runs after theirs; the first step has a priority and runs
// before them all.
#include <afxwin.h>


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

__attribute__((constructor(101))) void AfxDllBeginStartup() {
  HMODULE hModule = NULL;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&g_moduleState), &hModule);
  g_moduleState.m_hCurrentInstanceHandle = hModule;
  g_moduleState.m_hCurrentResourceHandle = hModule;
  g_moduleState.m_bDLL = TRUE;
  g_pLoaderState = AfxSetModuleState(&g_moduleState);
}

__attribute__((constructor)) void AfxDllFinishStartup() {
  CWinApp *app = g_moduleState.m_pCurrentWinApp;
  if (app != nullptr) {
    if (app->m_pszAppName == nullptr) {
      DeriveAppName(g_moduleState.m_hCurrentInstanceHandle);
      app->m_pszAppName = g_szAppName;
    }
    g_moduleState.m_lpszCurrentAppName = app->m_pszAppName;
    app->m_hInstance = g_moduleState.m_hCurrentInstanceHandle;
    // A failing InitInstance cannot fail the load on this platform; the
    // module stays loaded with its application initialised as far as it got,
    // and the debug output says so.
    try {
      if (!app->InitInstance())
        OutputDebugStringA("winplat: InitInstance returned FALSE; the library stays loaded\n");
    } catch (...) {
      OutputDebugStringA("winplat: InitInstance threw; the exception was stopped and the library stays loaded\n");
    }
  }
  AfxSetModuleState(g_pLoaderState);
}

__attribute__((destructor)) void AfxDllShutdown() {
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

}  // namespace

extern "C" AFX_MODULE_STATE *AFXAPI AfxGetStaticModuleState() { return &g_moduleState; }
