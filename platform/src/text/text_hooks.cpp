/*
 * Forwards text and paint reports to two optional host callbacks held in file-wide state; a report
 * whose hook is null is dropped.
 */
#include "text/text_hooks.h"

#include <plathost.h>

namespace {

PLATTEXTHOOK g_textHook = nullptr;
PLATPAINTHOOK g_paintHook = nullptr;
void *g_pContext = nullptr;

}  // namespace

void plat::text::ReportDrawText(HDC hdc, LPCSTR lpchText, int cchText, const RECT *lprc, UINT format) {
  if (g_textHook) g_textHook(g_pContext, hdc, lpchText, cchText, lprc, format);
}

void plat::text::ReportPaint(HWND hWnd, const PAINTSTRUCT *lpPaint, bool begin) {
  if (g_paintHook) g_paintHook(g_pContext, hWnd, lpPaint, begin ? TRUE : FALSE);
}

// Each call replaces both hooks and their shared context, so a null hook switches off one set
// earlier.
PLATAPI void PlatSetTextHooks(PLATTEXTHOOK textHook, PLATPAINTHOOK paintHook, void *context) {
  g_textHook = textHook;
  g_paintHook = paintHook;
  g_pContext = context;
}
