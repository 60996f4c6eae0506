/*
 * Records the prices before telling the plug-in, so the history already holds the new quotes while
 * the views refresh.
 */
#include "terminal/ViewBroadcaster.h"

#include "util/HostClock.h"

namespace varnel {

void ViewBroadcaster::Broadcast(TradingSession &session, WPARAM wParam) {
  m_history.Record(session.GetMarket(), HostClockMs());
  if (m_frame.Status().SetReplayEnded(session.ReplayEnded())) {
    m_frame.InvalidateStatus();
  }
  if (m_plugin.IsLoaded()) {
    m_plugin.ProcMsg(kMsgRefreshData, wParam, 0, 0);
  }
}

}  // namespace varnel
