// The quote refreshes announced to every view: message 3033 on slot id 0,
// wParam 0 for new quotes, 1 for a change of contract list. Each records
// the prices in the history and, when a replay has just ended, has the
// status line say so.
#pragma once

#include <windows.h>

#include "PluginModule.h"
#include "market/PriceHistory.h"
#include "session/TradingSession.h"
#include "terminal/TerminalFrame.h"
#include "wire/HostMessages.h"

namespace varnel {

class ViewBroadcaster {
 public:
  ViewBroadcaster(PluginModule &plugin, TerminalFrame &frame) : m_plugin(plugin), m_frame(frame) {}
  ViewBroadcaster(const ViewBroadcaster &) = delete;
  ViewBroadcaster &operator=(const ViewBroadcaster &) = delete;

  void Broadcast(TradingSession &session, WPARAM wParam);
  // The prices at every quote refresh so far, and at nNowMs.
  void RecordPrices(const Market &market, int64_t nNowMs) { m_history.Record(market, nNowMs); }
  const PriceHistory &History() const { return m_history; }

 private:
  PluginModule &m_plugin;
  TerminalFrame &m_frame;
  PriceHistory m_history;
};

}  // namespace varnel
