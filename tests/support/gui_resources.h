// The process's live GUI objects, as GetGuiResources counts them: what a
// test compares before and after to see that nothing leaked.
#pragma once

#include <windows.h>

namespace zrtest {

// Live GDI objects of this process (GR_GDIOBJECTS).
DWORD GdiObjectCount();
// Live USER objects of this process (GR_USEROBJECTS).
DWORD UserObjectCount();

}  // namespace zrtest
