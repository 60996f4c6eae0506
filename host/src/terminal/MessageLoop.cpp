#include "terminal/MessageLoop.h"

#include <plathost.h>

#include <algorithm>

#include "util/CallMarker.h"
#include "util/HostClock.h"

namespace varnel {

namespace {

// A message loop that never ends (a view that keeps posting to itself)
// still gives control back after this many messages.
constexpr int kMaxMessagesPerPump = 100000;

}  // namespace

int MessageLoop::Pump() {
  int nCount = 0;
  MSG msg;
  while (nCount < kMaxMessagesPerPump && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMarked(msg);
    ++nCount;
  }
  while (m_pSession && m_pSession->HasPanelRequest()) {
    const HostLink link = m_pSession->TakePanelRequest();
    if (m_panelOpener) {
      m_panelOpener(link);
    }
  }
  return nCount;
}

void MessageLoop::TakeDueTicks() {
  const int64_t nDueMs = m_pSession->NextQuoteMs();
  const int nTicks = m_pSession->Advance(HostClockMs());
  if (nTicks > 0 && m_nUnshownTickDueMs < 0) {
    m_nUnshownTickDueMs = nDueMs;
  }
  for (int i = 0; i < nTicks; ++i) {
    m_broadcaster.Broadcast(*m_pSession, 0);
  }
}

// Steps from one due quote tick or timer to the next. Paints wait for the
// end: a window is painted once for all the changes of the span, as a busy
// Windows message loop coalesces them.
void MessageLoop::Advance(int64_t nMs) {
  while (nMs > 0) {
    const int64_t nDue = MsUntilDue();
    const int64_t nStep = std::min(nMs, nDue > 0 ? nDue : (nDue == 0 ? 1 : nMs));
    PlatAdvanceClock(static_cast<DWORD>(std::min<int64_t>(nStep, 0x7FFFFFFF)));
    nMs -= nStep;
    TakeDueTicks();
    PumpExceptPaint();
  }
  Pump();
}

void MessageLoop::Idle() {
  TakeDueTicks();
  Pump();
}

int64_t MessageLoop::MsUntilDue() const {
  int64_t nDue = -1;
  const int64_t nQuote = m_pSession ? m_pSession->NextQuoteMs() : -1;
  if (nQuote >= 0) {
    nDue = std::max<int64_t>(0, nQuote - HostClockMs());
  }
  DWORD dwTimer = 0;
  if (PlatGetNextTimerDelay(&dwTimer) && (nDue < 0 || dwTimer < nDue)) {
    nDue = dwTimer;
  }
  return nDue;
}

int64_t MessageLoop::TakeShownTickDueMs() {
  const int64_t nDue = m_nUnshownTickDueMs;
  m_nUnshownTickDueMs = -1;
  return nDue;
}

int MessageLoop::PumpExceptPaint() {
  int nCount = 0;
  MSG msg;
  while (nCount < kMaxMessagesPerPump && (PeekMessageA(&msg, NULL, 0, WM_PAINT - 1, PM_REMOVE) ||
                                          PeekMessageA(&msg, NULL, WM_PAINT + 1, 0xFFFFFFFF, PM_REMOVE))) {
    TranslateMessage(&msg);
    DispatchMarked(msg);
    ++nCount;
  }
  return nCount;
}

}  // namespace varnel
