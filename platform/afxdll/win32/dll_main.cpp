// When a regular DLL's start-up steps run on Windows: the first step has a
// constructor priority and runs before the module's own static objects are
// constructed (the C runtime does that before DllMain); DllMain finishes the
// start-up when the process attaches and shuts down when it detaches,
// before the runtime destroys the static objects. DllMain runs under the
// loader lock: none of the steps loads a library or waits for a thread.
#include <windows.h>

#include "../dll_state.h"

extern "C" AFX_MODULE_STATE *AFXAPI AfxGetStaticModuleState() { return afxdll::ModuleState(); }

__attribute__((constructor(101))) static void AfxDllBeginStartup() { afxdll::BeginStartup(); }

// Windows keeps a DLL's window classes registered after FreeLibrary, with
// window procedures in the unloaded image: the classes AfxRegisterClass made
// go with the module. When the process ends (lpReserved not null) there is
// nothing left to protect.
extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
  if (dwReason == DLL_PROCESS_ATTACH) afxdll::FinishStartup();
  if (dwReason == DLL_PROCESS_DETACH) {
    afxdll::Shutdown();
    if (lpReserved == NULL) AfxUnregisterModuleClasses(hInstance);
  }
  return TRUE;
}
