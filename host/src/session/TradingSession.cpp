/*
 * Joins the market, the order book, the quote schedule and the two plug-in callbacks under one
 * current time. Advance sets that time, which Handle later uses when a link acts on the book.
 * QuoteTick picks the source of new quotes, and links that need a panel wait in a queue until
 * TakePanelRequest.
 */
#include "session/TradingSession.h"

#include "orders/SampleOrders.h"

namespace varnel {

namespace {

// Panel requests wait for the desktop; a plug-in that sends links faster
// than anyone opens panels only keeps the latest few.
constexpr size_t kMaxPanelRequests = 16;

}  // namespace

TradingSession::TradingSession(const SessionOptions &options, int64_t nNowMs)
    : m_market(options.nSeed),
      m_book(options.timing),
      m_dispatcher(m_market, m_book),
      m_receiver(options.strLinkPrefix),
      m_schedule(options.nQuotesPerSecond, nNowMs),
      m_nNowMs(nNowMs) {
  m_market.SelectList(options.contracts);
  AddSampleOrders(m_book, m_market, options.nSampleOrders, options.nSeed, options.timing, nNowMs);
  // The handler holds this, so the session must stay at its address while links can arrive.
  m_receiver.SetHandler([this](const HostLink &link) { return Handle(link); });
}

void TradingSession::Install() {
  m_dispatcher.Install();
  m_receiver.Install();
}

void TradingSession::UseReplay(std::unique_ptr<ReplaySource> pReplay, int64_t nNowMs) {
  m_pReplay = std::move(pReplay);
  m_nReplayStartMs = nNowMs;
  if (m_pReplay) {
    m_pReplay->Rewind();
  }
}

int TradingSession::Advance(int64_t nNowMs) {
  m_nNowMs = nNowMs;
  m_book.Advance(nNowMs);
  const int nTicks = m_schedule.TakeDue(nNowMs);
  for (int i = 0; i < nTicks; ++i) {
    QuoteTick(nNowMs);
  }
  return nTicks;
}

void TradingSession::QuoteTick(int64_t nNowMs) {
  if (m_pReplay) {
    // Replay time counts from UseReplay: started at 5000, a tick at 7500 applies what is due by
    // 2500.
    m_pReplay->ApplyDue(m_market, nNowMs - m_nReplayStartMs);
  } else {
    m_market.Step();
  }
}

HostLink TradingSession::TakePanelRequest() {
  // Check HasPanelRequest first; front on an empty deque is undefined.
  HostLink link = m_panelRequests.front();
  m_panelRequests.pop_front();
  return link;
}

LinkVerdict TradingSession::Handle(const HostLink &link) {
  if (link.kind == HostLinkKind::Finish || link.kind == HostLinkKind::Cancel) {
    return m_book.Act(link, m_nNowMs);
  }
  // Both legs must be in the market's current list, or the link is refused before it takes a place
  // in the queue.
  if (link.kind == HostLinkKind::PairAnalysis &&
      (!m_market.Find(link.strShortCode, link.nShortMarket) || !m_market.Find(link.strLongCode, link.nLongMarket))) {
    return LinkVerdict{false, "pair " + link.strShortCode + "/" + link.strLongCode + " is not in the market"};
  }
  // A seventeenth request pushes out the oldest.
  if (m_panelRequests.size() >= kMaxPanelRequests) {
    m_panelRequests.pop_front();
  }
  m_panelRequests.push_back(link);
  return LinkVerdict{true, link.kind == HostLinkKind::Settings
                               ? "settings panel requested"
                               : "pair analysis " + link.strShortCode + "/" + link.strLongCode + " requested"};
}

}  // namespace varnel
