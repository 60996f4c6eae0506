/*
 * Answers popup menus on the thread that installed the hook, with one handler at a time held in
 * file-wide state. The handler runs inside the menu's opening message, and its choice waits in
 * g_nChosen until the menu loop's exit message.
 */
#include "MenuHook.h"

namespace varnel {

namespace {

MenuHookHandler g_pfnMenu = nullptr;
void *g_pMenuContext = nullptr;
HHOOK g_hMenuHook = NULL;
UINT g_nChosen = 0;  // posted to the owner once the menu loop has ended

LRESULT CALLBACK MenuHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) {
    const CWPSTRUCT *pMsg = reinterpret_cast<const CWPSTRUCT *>(lParam);
    // A nonzero high word marks the window menu, which is left to Windows.
    if (pMsg->message == WM_INITMENUPOPUP && HIWORD(pMsg->lParam) == 0 && g_pfnMenu != nullptr) {
      POINT pt = {0, 0};
      GetCursorPos(&pt);
      g_nChosen = g_pfnMenu(reinterpret_cast<HMENU>(pMsg->wParam), 0, pt.x, pt.y, pMsg->hwnd, g_pMenuContext);
      EndMenu();
    } else if (pMsg->message == WM_EXITMENULOOP && g_nChosen != 0) {
      PostMessageA(pMsg->hwnd, WM_COMMAND, g_nChosen, 0);
      // Cleared so that a later menu loop ending without a choice posts nothing.
      g_nChosen = 0;
    }
  }
  return CallNextHookEx(g_hMenuHook, nCode, wParam, lParam);
}

}  // namespace

void SetMenuHook(MenuHookHandler handler, void *context) {
  g_pfnMenu = handler;
  g_pMenuContext = context;
  if (handler != nullptr && g_hMenuHook == NULL) {
    g_hMenuHook = SetWindowsHookExA(WH_CALLWNDPROC, &MenuHook, NULL, GetCurrentThreadId());
  }
  if (handler == nullptr && g_hMenuHook != NULL) {
    UnhookWindowsHookEx(g_hMenuHook);
    g_hMenuHook = NULL;
  }
}

}  // namespace varnel
