// The MFC window layer in two halves: the portable CWnd (wnd.cpp) and a back
// end for the platform it runs on, which takes new windows over and keeps
// what each taken-over window needs: plat/ on the stand-in's own window
// objects, win32/ by subclassing on a real Win32.
#pragma once

#include <afxwin.h>

namespace plat::afx {

// ---- the portable layer, for the back end ----

// Called by the back end for each window ::CreateWindowExA makes while a
// CWnd::CreateEx runs, before the window's first message: the waiting CWnd
// takes the window over and is entered in the current module state's maps.
// False when no CWnd waits (the window is not the layer's).
// False also when the CWnd cannot be entered in the maps (no memory): the
// CWnd then keeps no handle and its CreateEx fails.
bool TakeOverForCreation(HWND hWnd, WNDPROC pfnFormer) noexcept;
// Whether a CWnd waits for the next window made; giving up makes its
// CreateEx fail (a back end that cannot keep the window).
bool IsWaitingForWindow() noexcept;
void GiveUpWaitingForWindow() noexcept;

// One message of a taken-over window, handled by its CWnd with pState (the
// module state of the window's creation) current; without a CWnd left it
// goes to the window's former procedure.
LRESULT DispatchToCWnd(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, AFX_MODULE_STATE *pState,
                       WNDPROC pfnFormer);

// ---- the back end, for the portable layer ----

// Spans one ::CreateWindowExA of CWnd::CreateEx: the back end hands the
// window made to TakeOverForCreation before its first message.
class CreationWatch {
 public:
  CreationWatch();
  ~CreationWatch();
  CreationWatch(const CreationWatch &) = delete;
  CreationWatch &operator=(const CreationWatch &) = delete;

 private:
  [[maybe_unused]] void *m_pHook;  // the Win32 back end's hook; unused on the stand-in
};

// Brackets every call into the module: an export's AFX_MAINTAIN_STATE2 and
// each message of a taken-over window. Where the system's message loop is
// not the layer's (Win32), temporary wrappers go when the outermost call
// returns; on the stand-in they go when its message loop is idle.
void EnterModuleCall();
void LeaveModuleCall();

}  // namespace plat::afx
