// Popup menus answered from a hook, on a real Win32: TrackPopupMenu sends
// the owner WM_INITMENUPOPUP before the menu shows; a hook on the thread's
// window procedures hands the menu to a handler, which picks a command (or
// none), and ends the menu. A chosen command is posted to the owner as
// the menu loop ends, so that it arrives after TrackPopupMenu returns, as
// a click's would. The flags and the point do not reach the hook: the
// handler is given 0 and the pointer's position.
#pragma once

#include <windows.h>

namespace varnel {

typedef UINT (*MenuHookHandler)(HMENU menu, UINT flags, int x, int y, HWND owner, void *context);

// Installs the hook for handler, or removes it for nullptr.
void SetMenuHook(MenuHookHandler handler, void *context);

}  // namespace varnel
