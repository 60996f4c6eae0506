// The terminal's trading side in one place: its market, its order book, the
// two callbacks it hands a plug-in, and what the links ask for.
//
// Finish and cancel links act on the book at the current time; pair-analysis
// and settings links are kept as panel requests for the desktop to open.
// Quotes move on a schedule, from the random walk or from a replay.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "answers/LinkReceiver.h"
#include "answers/RequestDispatcher.h"
#include "market/Market.h"
#include "market/QuoteSchedule.h"
#include "market/ReplaySource.h"
#include "orders/OrderBook.h"

namespace varnel {

struct SessionOptions {
  uint64_t nSeed = 1;
  int nQuotesPerSecond = 2;
  ContractListKind contracts = ContractListKind::FiveMonths;
  int nSampleOrders = 0;
  std::string strLinkPrefix = VARNEL_DEFAULT_LINK_PREFIX;
  OrderTiming timing;
};

class TradingSession {
 public:
  explicit TradingSession(const SessionOptions &options, int64_t nNowMs = 0);

  // Makes this session the target of the two callbacks.
  void Install();
  HostRequestCallback RequestCallback() const { return &RequestDispatcher::Callback; }
  HostLinkCallback LinkCallback() const { return &LinkReceiver::Callback; }

  // Quotes come from the replay from now on instead of the walk; the
  // replay's time starts at nNowMs.
  void UseReplay(std::unique_ptr<ReplaySource> pReplay, int64_t nNowMs);

  // True once a replay has applied its last quote (never without one).
  bool ReplayEnded() const { return m_pReplay && m_pReplay->Finished(); }

  // Moves the session to nNowMs: pending order changes complete and the
  // quote ticks that fell due are made. Returns the number of quote ticks,
  // each of which the terminal announces to the views with a quote refresh.
  int Advance(int64_t nNowMs);

  // A new quote rate (ticks a second, 1 to 1000; anything else stops the
  // quotes), counted from nNowMs.
  void SetQuoteRate(int nTicksPerSecond, int64_t nNowMs) { m_schedule.Reset(nTicksPerSecond, nNowMs); }
  int64_t QuoteIntervalMs() const { return m_schedule.IntervalMs(); }
  // When the next quote tick falls due (platform clock); -1: none.
  int64_t NextQuoteMs() const { return m_schedule.NextMs(); }

  // One quote tick now, whatever the schedule: a step of the walk, or the
  // replay's quotes due at nNowMs.
  void QuoteTick(int64_t nNowMs);

  // Switches the contract list; true when it changed (the views then need a
  // full reload).
  bool SelectContracts(ContractListKind kind) { return m_market.SelectList(kind); }

  bool HasPanelRequest() const { return !m_panelRequests.empty(); }
  HostLink TakePanelRequest();

  Market &GetMarket() { return m_market; }
  OrderBook &GetBook() { return m_book; }
  RequestDispatcher &Dispatcher() { return m_dispatcher; }
  LinkReceiver &Receiver() { return m_receiver; }

 private:
  LinkVerdict Handle(const HostLink &link);

  Market m_market;
  OrderBook m_book;
  RequestDispatcher m_dispatcher;
  LinkReceiver m_receiver;
  QuoteSchedule m_schedule;
  std::unique_ptr<ReplaySource> m_pReplay;
  int64_t m_nReplayStartMs = 0;
  int64_t m_nNowMs = 0;
  std::deque<HostLink> m_panelRequests;
};

}  // namespace varnel
