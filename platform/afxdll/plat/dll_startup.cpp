// When a regular DLL's start-up steps run on the stand-in: the first step
// has a constructor priority and runs before the module's own initialisers;
// this library is linked after the module's own objects, so its ordinary
// initialiser runs after theirs; shut-down runs as the module unloads,
// before its static objects are destroyed.
#include "../dll_state.h"

extern "C" AFX_MODULE_STATE *AFXAPI AfxGetStaticModuleState() { return afxdll::ModuleState(); }

__attribute__((constructor(101))) static void AfxDllBeginStartup() { afxdll::BeginStartup(); }
__attribute__((constructor)) static void AfxDllFinishStartup() { afxdll::FinishStartup(); }
__attribute__((destructor)) static void AfxDllShutdown() { afxdll::Shutdown(); }
