// The Windows tests' count of a module's live GDI objects, kept at its
// imports (Wine's GetGuiResources answers 0): fonts, pens, brushes,
// bitmaps and memory DCs it made and has not deleted, and window DCs it
// took and has not given back. The same imports fail on request as
// PLATFAULT_FONT, _PEN, _BRUSH, _BITMAP and _DC (PlatFailNth).
#pragma once

#include <windows.h>

namespace zrtest {

// Counts hModule's objects from now on (NULL: stops and forgets them).
void CountGdiOf(HMODULE hModule);
DWORD LiveGdiObjectsOfModule();

}  // namespace zrtest
