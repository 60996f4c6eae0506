// The module state of the program itself, current on a thread until
// something switches it.
#pragma once

#include <afxwin.h>

namespace plat::afx {

AFX_MODULE_STATE *ProgramState();

}  // namespace plat::afx
