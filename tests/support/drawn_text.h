// Every text the program draws with DrawTextA, seen before it is drawn: the
// DC (its font and colours still selected, so the observer may measure on
// it), the text and its length in bytes, the caller's rectangle and format.
// Measuring calls (DT_CALCRECT) and empty texts are not seen. On Linux by
// the platform's text hook, on Windows by pointing the program's own
// DrawTextA imports at the observer. One observer at a time; NULL stops.
#pragma once

#include <windows.h>

namespace zrtest {

typedef void (*DrawnTextObserver)(HDC hdc, LPCSTR text, int count, const RECT *rect, UINT format, void *context);
void SetDrawnTextObserver(DrawnTextObserver observer, void *context);

}  // namespace zrtest
