/*
 * Keeps a linked list of the calls in progress, threaded through marker objects on the stack, and
 * writes it out as text. Both constructors put their marker at the head through Push, the
 * destructor takes it off, and DescribeRunning walks from the head outwards. Markers must go in
 * the reverse order of their making, as scoped locals do.
 */
#include "util/CallMarker.h"

#include <atomic>

#include "util/FixedText.h"

namespace varnel {

namespace {

// The innermost marker. A lock-free atomic: a signal handler may read it.
std::atomic<CallMarker *> g_pInnermost{nullptr};

struct MessageName {
  UINT nMessage;
  const char *pszName;
};

#define VARNEL_MESSAGE(name) \
  { name, #name }
const MessageName kMessageNames[] = {
    VARNEL_MESSAGE(WM_CREATE),      VARNEL_MESSAGE(WM_DESTROY),       VARNEL_MESSAGE(WM_MOVE),
    VARNEL_MESSAGE(WM_SIZE),        VARNEL_MESSAGE(WM_SETFOCUS),      VARNEL_MESSAGE(WM_KILLFOCUS),
    VARNEL_MESSAGE(WM_PAINT),       VARNEL_MESSAGE(WM_CLOSE),         VARNEL_MESSAGE(WM_ERASEBKGND),
    VARNEL_MESSAGE(WM_SHOWWINDOW),  VARNEL_MESSAGE(WM_SETCURSOR),     VARNEL_MESSAGE(WM_MOUSEACTIVATE),
    VARNEL_MESSAGE(WM_CONTEXTMENU), VARNEL_MESSAGE(WM_NCDESTROY),     VARNEL_MESSAGE(WM_NCHITTEST),
    VARNEL_MESSAGE(WM_KEYDOWN),     VARNEL_MESSAGE(WM_KEYUP),         VARNEL_MESSAGE(WM_CHAR),
    VARNEL_MESSAGE(WM_COMMAND),     VARNEL_MESSAGE(WM_TIMER),         VARNEL_MESSAGE(WM_MOUSEMOVE),
    VARNEL_MESSAGE(WM_LBUTTONDOWN), VARNEL_MESSAGE(WM_LBUTTONUP),     VARNEL_MESSAGE(WM_LBUTTONDBLCLK),
    VARNEL_MESSAGE(WM_RBUTTONDOWN), VARNEL_MESSAGE(WM_RBUTTONUP),     VARNEL_MESSAGE(WM_RBUTTONDBLCLK),
    VARNEL_MESSAGE(WM_MOUSEWHEEL),  VARNEL_MESSAGE(WM_CAPTURECHANGED)};
#undef VARNEL_MESSAGE

}  // namespace

CallMarker::CallMarker(const char *pszExport, long nSlot) : m_pszExport(pszExport), m_nSlot(nSlot) { Push(); }

CallMarker::CallMarker(UINT nMessage, HWND hWnd) : m_nMessage(nMessage), m_nWindow(reinterpret_cast<uintptr_t>(hWnd)) {
  Push();
}

void CallMarker::Push() {
  // The link to the outer marker is set before the marker becomes the head; the other way round, a
  // signal between the two steps would find a chain without its outer calls.
  m_pOuter = g_pInnermost.load(std::memory_order_relaxed);
  // The marker is whole before a handler on this thread can see it.
  std::atomic_signal_fence(std::memory_order_release);
  g_pInnermost.store(this, std::memory_order_relaxed);
}

// This also runs when an exception unwinds the call, so the head does not stay pointing into a
// dead stack frame.
CallMarker::~CallMarker() { g_pInnermost.store(m_pOuter, std::memory_order_relaxed); }

bool CallMarker::AnyRunning() { return g_pInnermost.load(std::memory_order_relaxed) != nullptr; }

size_t CallMarker::DescribeRunning(char *pszBuffer, size_t nSize) {
  FixedText text(pszBuffer, nSize);
  const CallMarker *pMarker = g_pInnermost.load(std::memory_order_relaxed);
  std::atomic_signal_fence(std::memory_order_acquire);
  // Only the 16 innermost calls are described; further ones are left out.
  for (int nDepth = 0; pMarker != nullptr && nDepth < 16; pMarker = pMarker->m_pOuter, ++nDepth) {
    if (nDepth > 0) text.Add(", in ");
    // A non-null export name tells an export marker from a message marker. Slot 0 is written out;
    // the default of -1 is not.
    if (pMarker->m_pszExport != nullptr) {
      text.Add(pMarker->m_pszExport);
      if (pMarker->m_nSlot >= 0) {
        text.Add(" (slot ");
        text.AddDecimal(pMarker->m_nSlot);
        text.Add(")");
      }
      continue;
    }
    const char *pszName = nullptr;
    for (const MessageName &name : kMessageNames) {
      if (name.nMessage == pMarker->m_nMessage) pszName = name.pszName;
    }
    // A message outside the table keeps its number: WM_USER appears as "message" followed by
    // 0x0400.
    text.Add(pszName != nullptr ? pszName : "message");
    text.Add(" (");
    text.AddHex(pMarker->m_nMessage, 4);
    text.Add(") to window ");
    text.AddHex(pMarker->m_nWindow, 1);
  }
  return text.Length();
}

void AddRunningCalls(FixedText &line) {
  char szRunning[768];
  if (CallMarker::DescribeRunning(szRunning, sizeof szRunning) > 0) {
    line.Add(" in ");
    line.Add(szRunning);
  } else {
    line.Add(" while no export or message was running");
  }
}

LRESULT DispatchMarked(const MSG &msg) {
  // The marker needs a name: an unnamed temporary would be destroyed before the dispatch. As a
  // local it lasts until DispatchMessageA returns, so marked calls made by the window procedure
  // are listed as inside this message.
  const CallMarker marker(msg.message, msg.hwnd);
  return DispatchMessageA(&msg);
}

}  // namespace varnel
