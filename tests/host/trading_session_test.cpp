// The terminal's trading side driven as a plug-in and the platform clock
// drive it: links through the link callback, answers through the data
// callback, time given by the caller.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "wire/AnswerLayout.h"
#include "session/TradingSession.h"

namespace varnel {
namespace {

int SendLink(TradingSession &session, const std::string &strPath) {
  const std::string strLink = std::string(VARNEL_DEFAULT_LINK_PREFIX) + strPath;
  return session.LinkCallback()("", -1, strLink.c_str(), static_cast<int>(strLink.size()), 15, 0, 0);
}

// The status byte of order nNumber in the terminal's order answer, 0 when
// the answer does not hold it.
int AnsweredStatus(TradingSession &session, int32_t nNumber) {
  const HostReserved7 zero = {0, 0, 0};
  const int nBytes = session.RequestCallback()("", -1, 117, nullptr, -1, zero, zero, 1, 0);
  std::vector<unsigned char> buffer(nBytes + 1024, 0);
  session.RequestCallback()("", -1, 117, buffer.data(), 1, zero, zero, 1, 0);
  for (int nOffset = 0; nOffset + 185 <= nBytes; nOffset += 185) {
    int32_t nRecordNumber;
    std::memcpy(&nRecordNumber, &buffer[nOffset], 4);
    if (nRecordNumber == nNumber) {
      return buffer[nOffset + 4];
    }
  }
  return 0;
}

class TradingSessionTest : public ::testing::Test {
 protected:
  TradingSessionTest() : m_session(Options(), 0) { m_session.Install(); }

  static SessionOptions Options() {
    SessionOptions options;
    options.nSeed = 11;
    options.nQuotesPerSecond = 4;
    options.nSampleOrders = 6;
    return options;
  }

  int32_t FirstIn(ArbState state) {
    for (const BookOrder &order : m_session.GetBook().Orders()) {
      if (order.state == state) {
        return order.nNumber;
      }
    }
    return 0;
  }

  TradingSession m_session;
};

TEST_F(TradingSessionTest, FinishLinkClosesTheOrderAFewSecondsLater) {
  const int32_t nNumber = FirstIn(ArbState::Opened);
  ASSERT_NE(nNumber, 0);
  m_session.Advance(10000);
  std::vector<LinkRecord> records;
  m_session.Receiver().SetObserver([&](const LinkRecord &record) { records.push_back(record); });
  SendLink(m_session, "tlfinish_" + std::to_string(nNumber));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].verdict.bAccepted) << records[0].verdict.strReason;
  EXPECT_EQ(AnsweredStatus(m_session, nNumber), 3);
  m_session.Advance(13999);
  EXPECT_EQ(AnsweredStatus(m_session, nNumber), 3);
  m_session.Advance(14000);
  EXPECT_EQ(AnsweredStatus(m_session, nNumber), 4);

  // Closing it again is refused and changes nothing.
  SendLink(m_session, "tlfinish_" + std::to_string(nNumber));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(records[1].verdict.bAccepted);
  EXPECT_EQ(AnsweredStatus(m_session, nNumber), 4);
}

TEST_F(TradingSessionTest, PairAndSettingsLinksBecomePanelRequests) {
  SendLink(m_session, "tloverlap_30#vx2503_30#vx2501");
  SendLink(m_session, "tloverlap_31#vx2503_30#vx2501");  // wrong market: refused
  SendLink(m_session, "TLCFG");
  ASSERT_TRUE(m_session.HasPanelRequest());
  const HostLink pair = m_session.TakePanelRequest();
  EXPECT_EQ(pair.kind, HostLinkKind::PairAnalysis);
  EXPECT_EQ(pair.strShortCode, "vx2503");
  EXPECT_EQ(pair.strLongCode, "vx2501");
  EXPECT_EQ(m_session.TakePanelRequest().kind, HostLinkKind::Settings);
  EXPECT_FALSE(m_session.HasPanelRequest());
}

TEST_F(TradingSessionTest, QuotesMoveOnlyWhenTicksFallDue) {
  const Quote before = *m_session.GetMarket().QuoteOf("vx2501", 30);
  EXPECT_EQ(m_session.Advance(249), 0);
  EXPECT_EQ(m_session.GetMarket().QuoteOf("vx2501", 30)->dLatest, before.dLatest);
  EXPECT_EQ(m_session.Advance(250), 1);
  EXPECT_EQ(m_session.Advance(1000), 3);
  EXPECT_EQ(m_session.Advance(1000), 0);
}

TEST(QuoteSchedule, CountsDueTicksAndSkipsABacklog) {
  QuoteSchedule schedule(10, 1000);  // every 100 ms from 1000
  struct Step {
    int64_t nNowMs;
    int nDue;
  } const steps[] = {{1050, 0}, {1100, 1}, {1199, 0}, {1350, 2}, {900, 0}, {5000, 10}, {5099, 0}, {5100, 1}};
  for (const Step &step : steps) {
    EXPECT_EQ(schedule.TakeDue(step.nNowMs), step.nDue) << step.nNowMs;
  }
  QuoteSchedule stopped(0, 0);
  EXPECT_EQ(stopped.TakeDue(1000000), 0);
}

TEST(TradingSessionReplay, ReplayDrivesTheQuotesFromItsStart) {
  SessionOptions options;
  options.nQuotesPerSecond = 1;
  TradingSession session(options, 0);
  auto pReplay = std::make_unique<ReplaySource>();
  std::istringstream in("09:30:00,vx2501,3600,3521\n09:30:02,vx2501,3601,3521\n");
  std::string strError;
  ASSERT_TRUE(pReplay->Load(in, "r.csv", strError)) << strError;
  session.UseReplay(std::move(pReplay), 5000);
  session.Advance(6000);
  EXPECT_EQ(session.GetMarket().QuoteOf("vx2501", 30)->dLatest, 3600.0);
  EXPECT_EQ(session.GetMarket().QuoteOf("vx2503", 30)->dLatest, 3536.0);  // no walk
  session.Advance(7000);
  EXPECT_EQ(session.GetMarket().QuoteOf("vx2501", 30)->dLatest, 3601.0);
}

}  // namespace
}  // namespace varnel
