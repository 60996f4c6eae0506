// The window layer's back end on the stand-in. Its window manager calls in
// as a window is made (before WM_NCCREATE), when a window has gone and when
// its message loop is idle; a taken-over window keeps its module state and
// former procedure in its own window object. The window manager calls each
// function here: none lets an exception out.
#include "afx/gdimaps.h"
#include "afx/wnd_backend.h"
#include "afx/wnd_maps.h"
#include "internal/afx_window_hooks.h"
#include "user/window_record.h"

namespace {

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  plat::Wnd *w = plat::FindWndRaw(hWnd);
  if (w == nullptr) return 0;
  return plat::afx::DispatchToCWnd(hWnd, message, wParam, lParam, static_cast<AFX_MODULE_STATE *>(w->afx.moduleState),
                                   w->afx.superProc);
}

}  // namespace

namespace plat {

void AfxWindowCreating(HWND hwnd) noexcept {
  Wnd *w = FindWndRaw(hwnd);
  if (w == nullptr || !afx::TakeOverForCreation(hwnd, w->proc)) return;
  w->afx.moduleState = AfxGetModuleState();
  w->afx.superProc = w->proc;
  w->proc = AfxWndProc;
}

void AfxWindowDestroyed(HWND hwnd) noexcept { ForgetWindowEverywhere(hwnd); }

void AfxIdle() noexcept {
  DeleteAllTemporary();
  afx::DeleteTemporaryGdi();
}

namespace afx {

// The window manager reports each new window itself.
CreationWatch::CreationWatch() : m_pHook(nullptr) {}
CreationWatch::~CreationWatch() = default;

// Temporary wrappers go when the message loop is idle (AfxIdle).
void EnterModuleCall() {}
void LeaveModuleCall() {}

}  // namespace afx
}  // namespace plat
