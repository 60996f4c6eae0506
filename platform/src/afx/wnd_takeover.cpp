// How the window layer takes windows over. A CBT hook set for the span of
// CWnd::CreateEx sees the new window before its WM_NCCREATE, as MFC's own
// does; the window is subclassed to AfxWndProc and remembered here with the
// module state of its creation and its former procedure, until its
// WM_NCDESTROY. A window the layer only wraps (Attach, FromHandle) hears of
// its destruction through a second CBT hook, held while such a wrapper
// lives: the wrappers of the window and of its subtree then let go of their
// handles. The message loop is the host's, so temporary wrappers go when
// the outermost call into the module returns. The procedures here are
// called by the system: no exception leaves them.
#include "afx/gdimaps.h"
#include "afx/handle_map.h"
#include "afx/stopped_exception.h"
#include "afx/wnd_backend.h"
#include "afx/wnd_maps.h"

#include <new>

namespace {

struct TakenOver {
  AFX_MODULE_STATE *pState;
  WNDPROC pfnFormer;
};

plat::afx::HandleMap<TakenOver> &Windows() {
  // Made in place and never destroyed: it outlives every static CWnd.
  alignas(plat::afx::HandleMap<TakenOver>) static unsigned char storage[sizeof(plat::afx::HandleMap<TakenOver>)];
  static auto *windows = new (storage) plat::afx::HandleMap<TakenOver>;
  return *windows;
}

thread_local int t_nCallDepth = 0;
HHOOK g_hDestructionHook = nullptr;

bool IsTakenOver(HWND hWnd) { return Windows().Find(hWnd) != nullptr; }

// The wrappers of a window that is not taken over let go of it, and so do
// those of its children, which go with it unannounced.
void ForgetWrappedTree(HWND hWnd) {
  for (HWND c = ::GetWindow(hWnd, GW_CHILD); c != nullptr; c = ::GetWindow(c, GW_HWNDNEXT)) ForgetWrappedTree(c);
  if (!IsTakenOver(hWnd)) plat::ForgetWindowEverywhere(hWnd);
}

LRESULT CALLBACK DestructionHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HCBT_DESTROYWND) ForgetWrappedTree(reinterpret_cast<HWND>(wParam));
  return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// DispatchToCWnd stops what its handlers throw; nothing else here throws.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const TakenOver *found = Windows().Find(hWnd);
  if (found == nullptr) return ::DefWindowProcA(hWnd, message, wParam, lParam);
  const TakenOver taken = *found;
  const LRESULT result = plat::afx::DispatchToCWnd(hWnd, message, wParam, lParam, taken.pState, taken.pfnFormer);
  if (message == WM_NCDESTROY) {
    Windows().Erase(hWnd);
    plat::ForgetWindowEverywhere(hWnd);
  }
  return result;
}

// A window the waiting CWnd cannot take over (no memory to remember it) is
// not made at all: a non-zero result from HCBT_CREATEWND makes
// CreateWindowEx fail, and CWnd::CreateEx reports the failure.
LRESULT CALLBACK CreationHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HCBT_CREATEWND) {
    try {
      HWND hWnd = reinterpret_cast<HWND>(wParam);
      WNDPROC former = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
      if (plat::afx::IsWaitingForWindow()) {
        if (!Windows().Insert(hWnd, TakenOver{AfxGetModuleState(), former})) {
          plat::afx::GiveUpWaitingForWindow();
          return 1;
        }
        if (!plat::afx::TakeOverForCreation(hWnd, former)) {
          Windows().Erase(hWnd);
          return 1;
        }
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
      }
    } catch (...) {
      plat::afx::ReportStoppedException("the window creation hook", plat::afx::kNoMessage);
      return 1;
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
  if (CountWrappedWindows() <= Windows().Size()) EndDestructionWatch();
}

// Without a hook (no memory) a wrapped window's wrappers keep its handle
// when it goes, as MFC's do.
void WatchDestruction() noexcept {
  if (g_hDestructionHook == nullptr)
    g_hDestructionHook = ::SetWindowsHookExA(WH_CBT, &DestructionHook, nullptr, ::GetCurrentThreadId());
}

void EndDestructionWatch() noexcept {
  if (g_hDestructionHook != nullptr) ::UnhookWindowsHookEx(g_hDestructionHook);
  g_hDestructionHook = nullptr;
}

}  // namespace plat::afx
