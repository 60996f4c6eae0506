// What ZR_Arbitrage.dll draws as text, for the picture check: each call it
// makes to DrawTextA (DT_CALCRECT calls left out), as varnel's text record
// words it (host/src/util/TextRectRecorder.h), the rectangle as the module
// gave it. On Windows by pointing the module's DrawTextA imports at a
// recorder, on Linux by the platform's text hook.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zrtest {

// Starts recording into *pCalls (null: stops); FALSE without a module.
BOOL RecordTextRects(HMODULE hModule, std::vector<std::string> *pCalls);

}  // namespace zrtest
