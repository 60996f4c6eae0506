// Hooks of the calling thread. Only WH_CBT is kept, and only window creation
// and destruction (HCBT_CREATEWND, HCBT_DESTROYWND) are reported to it. As on Windows, the newest hook runs
// first and hands on with CallNextHookEx, whose handle argument is ignored:
// the next hook is the one after the hook running now. A hook removed while
// hooks run is skipped from then on and leaves the chain once none runs.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <new>
#include <vector>

#include "user/internals.h"

namespace {

struct Hook {
  HHOOK handle;
  HOOKPROC proc;  // null once removed
};

struct Chain {
  std::vector<Hook> hooks;      // newest first
  std::vector<size_t> running;  // the index of each hook running, innermost last
  uintptr_t lastHandle = 0;
};

thread_local Chain t_chain;

void DropRemoved() {
  if (!t_chain.running.empty()) return;
  auto &hooks = t_chain.hooks;
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const Hook &h) { return h.proc == nullptr; }), hooks.end());
}

// Calls the first live hook from index `from` on; 0 when none is left.
LRESULT CallFrom(size_t from, int code, WPARAM wParam, LPARAM lParam) {
  auto &hooks = t_chain.hooks;
  while (from < hooks.size() && hooks[from].proc == nullptr) ++from;
  if (from >= hooks.size()) return 0;
  t_chain.running.push_back(from);
  const LRESULT result = hooks[from].proc(code, wParam, lParam);
  t_chain.running.pop_back();
  DropRemoved();
  return result;
}

}  // namespace

namespace plat {

LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam) { return CallFrom(0, code, wParam, lParam); }

}  // namespace plat

// Hooks of other threads and system-wide hooks are not kept here.
HHOOK WINAPI SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId) {
  (void)hmod;
  if (idHook != WH_CBT || lpfn == nullptr || dwThreadId != GetCurrentThreadId()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Handles count up from an odd value, never reused while the thread runs.
  const HHOOK handle = reinterpret_cast<HHOOK>(0x20001 + 2 * t_chain.lastHandle);
  try {
    t_chain.hooks.insert(t_chain.hooks.begin(), Hook{handle, lpfn});
  } catch (const std::bad_alloc &) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  ++t_chain.lastHandle;
  for (size_t &index : t_chain.running) ++index;
  return handle;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk) {
  for (Hook &h : t_chain.hooks) {
    if (h.handle == hhk && h.proc != nullptr) {
      h.proc = nullptr;
      DropRemoved();
      return TRUE;
    }
  }
  SetLastError(ERROR_INVALID_HOOK_HANDLE);
  return FALSE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam) {
  (void)hhk;
  if (t_chain.running.empty()) return 0;
  return CallFrom(t_chain.running.back() + 1, nCode, wParam, lParam);
}
