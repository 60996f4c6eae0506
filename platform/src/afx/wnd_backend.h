// The MFC window layer in two halves: CWnd (wnd.cpp) and the takeover of
// new windows by a CBT hook and subclassing (wnd_takeover.cpp), which keeps
// what each taken-over window needs, the same on Windows and the stand-in.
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
  void *m_pHook;  // the CBT hook of the span
};

// Brackets every call into the module: an export's AFX_MAINTAIN_STATE2 and
// each message of a taken-over window. The system's message loop is not the
// layer's: temporary wrappers go when the outermost call returns.
void EnterModuleCall();
void LeaveModuleCall();

// Held while a window the layer did not take over has a wrapper (attached
// or temporary), so that the wrapper lets go of the handle as the window is
// destroyed; ended when the outermost module call returns with no such
// wrapper left, and when the module shuts down.
void WatchDestruction() noexcept;
void EndDestructionWatch() noexcept;

}  // namespace plat::afx
