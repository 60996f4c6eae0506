// The window layer's back end on a real Win32. A CBT hook set for the span
// of CWnd::CreateEx sees the new window before its WM_NCCREATE, as MFC's own
// does; the window is subclassed to AfxWndProc and remembered here with the
// module state of its creation and its former procedure, until its
// WM_NCDESTROY. The message loop is the host's, so temporary wrappers go
// when the outermost call into the module returns.
#include "afx/gdimaps.h"
#include "afx/wnd_backend.h"
#include "afx/wnd_maps.h"

#include <unordered_map>

namespace {

struct TakenOver {
  AFX_MODULE_STATE *pState;
  WNDPROC pfnFormer;
};

std::unordered_map<HWND, TakenOver> &Windows() {
  static auto *windows = new std::unordered_map<HWND, TakenOver>;  // outlives every static CWnd
  return *windows;
}

thread_local int t_nCallDepth = 0;

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto it = Windows().find(hWnd);
  if (it == Windows().end()) return ::DefWindowProcA(hWnd, message, wParam, lParam);
  const TakenOver taken = it->second;
  const LRESULT result = plat::afx::DispatchToCWnd(hWnd, message, wParam, lParam, taken.pState, taken.pfnFormer);
  if (message == WM_NCDESTROY) {
    Windows().erase(hWnd);
    plat::ForgetWindowEverywhere(hWnd);
  }
  return result;
}

LRESULT CALLBACK CreationHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HCBT_CREATEWND) {
    HWND hWnd = reinterpret_cast<HWND>(wParam);
    WNDPROC former = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    if (plat::afx::TakeOverForCreation(hWnd, former)) {
      Windows()[hWnd] = TakenOver{AfxGetModuleState(), former};
      ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
    }
  }
  return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

}  // namespace

namespace plat::afx {

CreationWatch::CreationWatch() : m_pHook(::SetWindowsHookExA(WH_CBT, &CreationHook, nullptr, ::GetCurrentThreadId())) {}

CreationWatch::~CreationWatch() {
  if (m_pHook) ::UnhookWindowsHookEx(static_cast<HHOOK>(m_pHook));
}

void EnterModuleCall() { ++t_nCallDepth; }

void LeaveModuleCall() {
  if (--t_nCallDepth > 0) return;
  t_nCallDepth = 0;
  DeleteAllTemporary();
  DeleteTemporaryGdi();
}

}  // namespace plat::afx
