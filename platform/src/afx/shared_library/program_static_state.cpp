// On the stand-in the MFC slice is a shared library: the program's own
// AfxGetStaticModuleState is here, and a regular DLL links its own hidden
// one from the start-up library, which takes precedence inside that DLL.
#include <afxwin.h>

#include "afx/program_state.h"

extern "C" PLATAPI AFX_MODULE_STATE *AFXAPI AfxGetStaticModuleState() { return plat::afx::ProgramState(); }
