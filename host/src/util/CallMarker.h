// What the terminal is doing in the plug-in, kept for the crash report: a
// chain of markers on the stack, innermost first, set around every export
// call and every message dispatched to a window. Setting one is two stores;
// reading the chain allocates nothing, so a signal handler or an exception
// filter may describe it. One thread (the terminal's) sets markers.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace varnel {

class CallMarker {
 public:
  // A call of the export pszExport (a string literal; or the loader's call
  // that runs the plug-in's start-up or clean-up), for slot nSlot when it
  // names one (-1: none).
  explicit CallMarker(const char *pszExport, long nSlot = -1);
  // The dispatch of nMessage to hWnd.
  CallMarker(UINT nMessage, HWND hWnd);
  ~CallMarker();
  CallMarker(const CallMarker &) = delete;
  CallMarker &operator=(const CallMarker &) = delete;

  // The running calls in words, innermost first, e.g. "WM_PAINT (0x000F) to
  // window 0x1C, in ZR_ShowModule (slot 1)"; empty when none runs. Writes at most nSize - 1 characters and a NUL;
  // returns how many. Async-signal-safe.
  static size_t DescribeRunning(char *pszBuffer, size_t nSize);
  // Whether any marked call runs. Async-signal-safe.
  static bool AnyRunning();

 private:
  void Push();

  const char *m_pszExport = nullptr;
  long m_nSlot = -1;
  UINT m_nMessage = 0;
  uintptr_t m_nWindow = 0;
  CallMarker *m_pOuter = nullptr;
};

class FixedText;

// Adds " in " and the running calls to a crash report's line, or says that
// none runs. Async-signal-safe.
void AddRunningCalls(FixedText &line);

// DispatchMessageA with a marker naming the message.
LRESULT DispatchMarked(const MSG &msg);

}  // namespace varnel
