// Where ZR_Arbitrage.dll draws text, for the picture check: the rectangles
// it hands DrawTextA (DT_CALCRECT calls left out), recorded by patching the
// DLL's import of DrawTextA. Windows build of the tests only.
#pragma once

#include <windows.h>

#include <vector>

namespace zrtest {

// Starts recording into *pRects (null: stops); FALSE when the module does
// not import DrawTextA.
BOOL RecordTextRects(HMODULE hModule, std::vector<RECT> *pRects);

}  // namespace zrtest
