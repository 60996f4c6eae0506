// The host's text and paint hooks (PlatSetTextHooks in plathost.h).
#pragma once

#include <windows.h>

namespace plat {
namespace text {

void ReportDrawText(HDC hdc, LPCSTR lpchText, int cchText, const RECT *lprc, UINT format);
void ReportPaint(HWND hWnd, const PAINTSTRUCT *lpPaint, bool begin);

}  // namespace text
}  // namespace plat
