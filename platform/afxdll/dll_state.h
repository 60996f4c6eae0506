// Start-up and shut-down of an MFC regular DLL, in three steps that each
// platform's start-up file calls at its points of the load:
//
// Begin, before any static object of the module is constructed: the
// module's own state is set up (instance and resource handle = this module)
// and made current, so that the module's CWinApp registers with it.
// Finish, after the module's static objects are constructed: the
// application gets its name, InitInstance runs, and the state the loading
// thread had is restored.
// Shut down, before the static objects are destroyed: ExitInstance runs
// under the module's state.
#pragma once

#include <afxwin.h>

namespace afxdll {

// The module's own state; each start-up file returns it as the module's
// AfxGetStaticModuleState, and so links itself into the module.
AFX_MODULE_STATE *ModuleState();

void BeginStartup();
void FinishStartup();
void Shutdown();

}  // namespace afxdll
