// Where ZR_Arbitrage.dll draws text, for the picture check: the rectangles
// it hands DrawTextA (DT_CALCRECT calls left out), recorded by pointing the
// DLL's imports of DrawTextA at a recorder. Windows build of the tests only.
#pragma once

#include <windows.h>

#include <vector>

namespace zrtest {

// Starts recording into *pRects (null: stops); FALSE without a module.
BOOL RecordTextRects(HMODULE hModule, std::vector<RECT> *pRects);

}  // namespace zrtest
