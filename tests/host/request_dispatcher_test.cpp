// The terminal's data callback as a plug-in calls it: through the stdcall
// entry point with the full argument list, with odd buffers and codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "wire/AnswerLayout.h"
#include "answers/RequestDispatcher.h"

namespace varnel {
namespace {

// Calls the static data callback as a plug-in would and checks the returned byte count and the
// bytes written. Mode -1 asks for a size and mode 1 fills the buffer; 0 means no answer. The
// contract list (116) and a quote (104) have fixed sizes, while the order answer (117) grows with
// the book, so its size call must come before the fill call and limits it. Buffers filled with
// kGuard show any byte written where none should be.
constexpr unsigned char kGuard = 0xCC;

// The dispatcher works on the fixture's own market and book, which are declared before it so that
// they exist when it is built and outlive it. Tests change them directly and see the effect in the
// next answer.
class RequestDispatcherTest : public ::testing::Test {
 protected:
  RequestDispatcherTest() : m_dispatcher(m_market, m_book) {
    m_dispatcher.Install();
    m_dispatcher.SetObserver([this](const RequestRecord &record) { m_log.push_back(record); });
  }

  // The callback takes no dispatcher argument, so it reaches the one that the constructor
  // installed.
  int Call(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode) {
    const HostReserved7 zero = {0, 0, 0};
    return RequestDispatcher::Callback(pszCode, nMarket, nRequest, pBuffer, nMode, zero, zero, 1, 0);
  }

  // Returns void because ASSERT_NE needs that; a failure ends this helper, not the test that
  // called it.
  void AddOrders(int nCount) {
    for (int i = 0; i < nCount; ++i) {
      ASSERT_NE(m_book.Open(m_market, "vx2501", "vx2503", 1, true, 0), 0);
    }
  }

  Market m_market{7};
  OrderBook m_book;
  RequestDispatcher m_dispatcher;
  std::vector<RequestRecord> m_log;
};

TEST_F(RequestDispatcherTest, AnswersTheLoadSequenceOfAView) {
  AddOrders(2);
  std::vector<unsigned char> list(kContractListBytes, 0);
  EXPECT_EQ(Call("", -1, 116, list.data(), 1), 102);
  EXPECT_EQ(list[0], 5);
  EXPECT_STREQ(reinterpret_cast<const char *>(&list[22 + 11]), "vx2501");

  for (const Contract &contract : m_market.ListedContracts()) {
    std::vector<unsigned char> quote(kQuoteBytes, 0);
    EXPECT_EQ(Call(contract.strCode.c_str(), contract.nMarket, 104, quote.data(), 1), 103) << contract.strCode;
    float fReference;
    // The price starts at offset 2, which is not aligned for a float, so it is copied out instead
    // of read through a cast pointer.
    std::memcpy(&fReference, &quote[2], 4);
    EXPECT_EQ(fReference, static_cast<float>(contract.dReference));
  }

  const int nBytes = Call("", -1, 117, nullptr, -1);
  ASSERT_EQ(nBytes, 370);
  std::vector<unsigned char> orders(nBytes + 1024, 0);
  EXPECT_EQ(Call("", -1, 117, orders.data(), 1), 370);
  EXPECT_EQ(orders[4], static_cast<unsigned char>(ArbState::Opening));

  std::vector<int> requests;
  for (const RequestRecord &record : m_log) {
    requests.push_back(record.nRequest);
  }
  EXPECT_THAT(requests, ::testing::ElementsAre(116, 104, 104, 104, 104, 104, 117, 117));
  // Entry 6 is the size call, after one list and five quotes: the observer sees size calls as well
  // as fills.
  EXPECT_EQ(m_log[6].nMode, -1);
  EXPECT_FALSE(m_log[6].bBuffer);
}

TEST_F(RequestDispatcherTest, FillCallWritesNoMoreThanTheSizeCallAnnounced) {
  AddOrders(2);
  const int nAnnounced = Call("", -1, 117, nullptr, -1);
  ASSERT_EQ(nAnnounced, 370);
  AddOrders(1);  // the book grows between the two calls
  std::vector<unsigned char> buffer(nAnnounced + 64, kGuard);
  // Three orders would take 3 * 185 = 555 bytes, but the caller's buffer was sized for 370, so the
  // third order is left out.
  EXPECT_EQ(Call("", -1, 117, buffer.data(), 1), 370);
  EXPECT_EQ(buffer[370], kGuard);

  // The announcement is used up: a second fill call gets nothing.
  std::vector<unsigned char> again(1024, kGuard);
  EXPECT_EQ(Call("", -1, 117, again.data(), 1), 0);
  EXPECT_EQ(again[0], kGuard);
}

TEST_F(RequestDispatcherTest, EmptyBookAnnouncesZeroAndAcceptsANullFill) {
  EXPECT_EQ(Call("", -1, 117, nullptr, -1), 0);
  EXPECT_EQ(Call("", -1, 117, nullptr, 1), 0);
  AddOrders(1);
  EXPECT_EQ(Call("", -1, 117, nullptr, -1), 185);
  EXPECT_EQ(Call("", -1, 117, nullptr, 1), 0);  // announced, but no buffer
}

TEST_F(RequestDispatcherTest, RequestsWithoutAnAnswerLeaveTheBufferUntouched) {
  // An 11-byte code with no NUL: nothing past it may be read (ASan checks).
  char *pUnterminated = new char[11];
  std::memset(pUnterminated, 'v', 11);
  struct Case {
    const char *pszWhat;
    LPCSTR pszCode;
    short nMarket;
    int nRequest;
    int nMode;
  } const cases[] = {
      {"unknown contract", "zz9999", 30, 104, 1},
      {"known code, other market", "vx2501", 31, 104, 1},
      {"not-available slot", "N/A", 30, 104, 1},
      {"null code", nullptr, 30, 104, 1},
      {"code without NUL", pUnterminated, 30, 104, 1},
      {"unknown request", "", -1, 999, 1},
      {"unknown mode", "", -1, 116, 0},
      {"quote, unknown mode", "vx2501", 30, 104, 2},
  };
  for (const Case &c : cases) {
    // Has room for both fixed answers, so one written by mistake lands inside the buffer and is
    // seen.
    std::vector<unsigned char> buffer(kQuoteBytes + kContractListBytes, kGuard);
    // EXPECT and not ASSERT, so that a failing row still lets the test reach the delete[] below.
    EXPECT_EQ(Call(c.pszCode, c.nMarket, c.nRequest, buffer.data(), c.nMode), 0) << c.pszWhat;
    EXPECT_EQ(buffer, std::vector<unsigned char>(buffer.size(), kGuard)) << c.pszWhat;
  }
  delete[] pUnterminated;
}

TEST_F(RequestDispatcherTest, FailingContractListAnswersZeroAndWritesNothing) {
  m_dispatcher.SetContractListFails(true);
  std::vector<unsigned char> list(kContractListBytes, kGuard);
  EXPECT_EQ(Call("", -1, 116, list.data(), 1), 0);
  EXPECT_EQ(list, std::vector<unsigned char>(kContractListBytes, kGuard));
  m_dispatcher.SetContractListFails(false);
  EXPECT_EQ(Call("", -1, 116, list.data(), 1), 102);
}

TEST_F(RequestDispatcherTest, SizeCallsOfFixedRecordsTouchNoBuffer) {
  std::vector<unsigned char> buffer(kContractListBytes, kGuard);
  // The mode decides, not the pointer: a size call leaves even a usable buffer alone.
  EXPECT_EQ(Call("", -1, 116, buffer.data(), -1), 102);
  EXPECT_EQ(Call("vx2501", 30, 104, buffer.data(), -1), 103);
  EXPECT_EQ(buffer, std::vector<unsigned char>(kContractListBytes, kGuard));
  EXPECT_EQ(Call("", -1, 116, nullptr, 1), 0);
}

TEST_F(RequestDispatcherTest, OrderAnswerCarriesTheMarketsSpread) {
  ASSERT_NE(m_book.Open(m_market, "vx2501", "vx2503", 2, true, 0), 0);
  m_market.SetQuote("vx2501", 3530, 3521);
  m_market.SetQuote("vx2503", 3536, 3536);
  std::vector<unsigned char> buffer(185, 0);
  ASSERT_EQ(Call("", -1, 117, nullptr, -1), 185);
  // No Reprice is called in this test, so answering the request has to bring the spread up to date
  // itself: 3536 - 3530 = 6, and (15 - 6) * 2 * 10 = 180.
  ASSERT_EQ(Call("", -1, 117, buffer.data(), 1), 185);
  double dInit, dLast, dPL;
  std::memcpy(&dInit, &buffer[5], 8);
  std::memcpy(&dLast, &buffer[13], 8);
  std::memcpy(&dPL, &buffer[21], 8);
  EXPECT_EQ(dInit, 3536.0 - 3521.0);  // opened at the reference prices
  EXPECT_EQ(dLast, 6.0);
  EXPECT_EQ(dPL, (15.0 - 6.0) * 2 * 10.0);
}

TEST(RequestDispatcherCallback, WithoutADispatcherEveryRequestGetsZero) {
  // Clears whatever an earlier test installed, so the result does not depend on test order. The
  // fixture is not used because it would install a dispatcher.
  RequestDispatcher::Uninstall();
  const HostReserved7 zero = {0, 0, 0};
  unsigned char buffer[kContractListBytes];
  std::memset(buffer, kGuard, sizeof buffer);
  EXPECT_EQ(RequestDispatcher::Callback("", -1, 116, buffer, 1, zero, zero, 1, 0), 0);
  EXPECT_EQ(buffer[0], kGuard);
}

}  // namespace
}  // namespace varnel
