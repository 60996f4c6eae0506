// The terminal's message loop on its clock (util/HostClock.h): pumping the
// waiting messages, moving the clock on to the quote ticks and timers that
// fall due, and handing the pair-analysis and settings links the session
// accepted to the panel opener.
#pragma once

#include <cstdint>
#include <functional>

#include "orders/HostLink.h"
#include "session/TradingSession.h"
#include "terminal/ViewBroadcaster.h"

namespace varnel {

class MessageLoop {
 public:
  explicit MessageLoop(ViewBroadcaster &broadcaster) : m_broadcaster(broadcaster) {}
  MessageLoop(const MessageLoop &) = delete;
  MessageLoop &operator=(const MessageLoop &) = delete;

  // The session whose quote ticks the clock makes; none until then.
  void Attach(TradingSession *pSession) { m_pSession = pSession; }
  void SetPanelOpener(std::function<void(const HostLink &)> opener) { m_panelOpener = std::move(opener); }

  // Dispatches every waiting message; returns how many.
  int Pump();
  // Moves the clock on in steps no longer than the quote interval, making
  // the quote ticks and the order changes that fall due on the way.
  void Advance(int64_t nMs);
  // For a real-time clock: takes the quote ticks and order changes due at
  // the clock's present time, then pumps.
  void Idle();
  // Milliseconds on the clock until the next quote tick or timer falls due
  // (0: now); -1 when nothing is scheduled.
  int64_t MsUntilDue() const;
  // When the oldest quote tick taken since the last call fell due, or -1
  // when none was taken; forgets it.
  int64_t TakeShownTickDueMs();

 private:
  void TakeDueTicks();
  int PumpExceptPaint();

  ViewBroadcaster &m_broadcaster;
  TradingSession *m_pSession = nullptr;
  std::function<void(const HostLink &)> m_panelOpener;
  int64_t m_nUnshownTickDueMs = -1;
};

}  // namespace varnel
