/*
 * Both counts come from GetGuiResources on the current process's pseudo-handle, which needs no
 * closing.
 */
#include "support/gui_resources.h"

namespace zrtest {

DWORD GdiObjectCount() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

DWORD UserObjectCount() { return GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS); }

}  // namespace zrtest
