// The order book's state changes for every link on every state, on the
// platform clock's time as the caller gives it.
#include <gtest/gtest.h>

#include "orders/OrderBook.h"

namespace varnel {
namespace {

// Drives an order book through its state changes with times the tests pass in, so nothing here
// waits on a real clock. Act takes a link and a time and may start a change; Advance completes it
// once the time it is given reaches the due time, and Find shows the state in between. Orders
// enter through Add in a chosen state or through Open, which prices them from the market and hands
// out their number. kTiming sets the delays: 2000 ms to open, 4000 ms to finish, 1500 ms to
// cancel.
constexpr OrderTiming kTiming = {2000, 4000, 1500};

HostLink OrderLink(HostLinkKind kind, int32_t nNumber) {
  HostLink link;
  link.kind = kind;
  link.nNumber = nNumber;
  return link;
}

// Sets the state directly instead of going through Open, so no change is pending: an Opening order
// added this way is still Opening 60000 ms later.
BookOrder OrderIn(ArbState state, int32_t nNumber = 7) {
  BookOrder order;
  order.nNumber = nNumber;
  order.state = state;
  order.strLongCode = "vx2501";
  order.strShortCode = "vx2503";
  return order;
}

TEST(OrderBook, EveryLinkOnEveryState) {
  // Six states times two links give twelve rows. Where a cancel leads depends on what it
  // interrupts: Opening ends in Cancelled, Closing goes back to Opened.
  struct Case {
    ArbState from;
    HostLinkKind link;
    bool bAccepted;
    ArbState during;   // right after the link
    int64_t nDelayMs;  // when the change completes
    ArbState after;
  } const cases[] = {
      {ArbState::Opening, HostLinkKind::Finish, false, ArbState::Opening, 0, ArbState::Opening},
      {ArbState::Opened, HostLinkKind::Finish, true, ArbState::Closing, 4000, ArbState::Closed},
      {ArbState::Closing, HostLinkKind::Finish, false, ArbState::Closing, 0, ArbState::Closing},
      {ArbState::Closed, HostLinkKind::Finish, false, ArbState::Closed, 0, ArbState::Closed},
      {ArbState::Cancelling, HostLinkKind::Finish, false, ArbState::Cancelling, 0, ArbState::Cancelling},
      {ArbState::Cancelled, HostLinkKind::Finish, false, ArbState::Cancelled, 0, ArbState::Cancelled},
      {ArbState::Opening, HostLinkKind::Cancel, true, ArbState::Cancelling, 1500, ArbState::Cancelled},
      {ArbState::Opened, HostLinkKind::Cancel, false, ArbState::Opened, 0, ArbState::Opened},
      {ArbState::Closing, HostLinkKind::Cancel, true, ArbState::Cancelling, 1500, ArbState::Opened},
      {ArbState::Closed, HostLinkKind::Cancel, false, ArbState::Closed, 0, ArbState::Closed},
      {ArbState::Cancelling, HostLinkKind::Cancel, false, ArbState::Cancelling, 0, ArbState::Cancelling},
      {ArbState::Cancelled, HostLinkKind::Cancel, false, ArbState::Cancelled, 0, ArbState::Cancelled},
  };
  // A start other than 0 shows that delays count from the link's time: a finish is due at 50000 +
  // 4000 = 54000 and must still be Closing at 53999.
  const int64_t nNow = 50000;
  for (const Case &c : cases) {
    const std::string strCase =
        std::string(ArbStateName(c.from)) + (c.link == HostLinkKind::Finish ? " + tlfinish" : " + tlcancel");
    OrderBook book(kTiming);
    ASSERT_TRUE(book.Add(OrderIn(c.from)));
    const LinkVerdict verdict = book.Act(OrderLink(c.link, 7), nNow);
    EXPECT_EQ(verdict.bAccepted, c.bAccepted) << strCase;
    EXPECT_FALSE(verdict.strReason.empty()) << strCase;
    EXPECT_EQ(book.Find(7)->state, c.during) << strCase;
    if (c.nDelayMs > 0) {
      book.Advance(nNow + c.nDelayMs - 1);
      EXPECT_EQ(book.Find(7)->state, c.during) << strCase << ", 1 ms early";
    }
    book.Advance(nNow + c.nDelayMs);
    EXPECT_EQ(book.Find(7)->state, c.after) << strCase;
    // At 110000 a completed change must not have set off another, so an order that returned to
    // Opened stays Opened.
    book.Advance(nNow + 60000);
    EXPECT_EQ(book.Find(7)->state, c.after) << strCase << ", much later";
  }
}

TEST(OrderBook, LinksThatAreNotForAnOrderInTheBookAreRefused) {
  OrderBook book(kTiming);
  ASSERT_TRUE(book.Add(OrderIn(ArbState::Opened, 7)));
  // The first two links fail on their number; the last two carry the right number but a kind that
  // is no order action.
  const HostLink links[] = {
      OrderLink(HostLinkKind::Finish, 8),
      OrderLink(HostLinkKind::Cancel, -7),
      OrderLink(HostLinkKind::PairAnalysis, 7),
      OrderLink(HostLinkKind::Settings, 7),
  };
  for (const HostLink &link : links) {
    const LinkVerdict verdict = book.Act(link, 0);
    EXPECT_FALSE(verdict.bAccepted);
    EXPECT_FALSE(verdict.strReason.empty());
  }
  book.Advance(100000);
  EXPECT_EQ(book.Find(7)->state, ArbState::Opened);
  EXPECT_EQ(book.Orders().size(), 1u);
}

TEST(OrderBook, OpenedOrderFillsAfterTheOpenDelayUnlessCancelledFirst) {
  Market market;
  OrderBook book(kTiming);
  // Both orders are due to fill at 1000 + 2000 = 3000. The cancel at 2500 gives the second a new
  // due time of 2500 + 1500 = 4000, so at 3000 their states differ.
  const int32_t nFilled = book.Open(market, "vx2501", "vx2503", 1, true, 1000);
  const int32_t nCancelled = book.Open(market, "vx2501", "vx2505", 1, false, 1000);
  ASSERT_NE(nFilled, 0);
  ASSERT_NE(nCancelled, nFilled);
  EXPECT_EQ(book.Find(nFilled)->state, ArbState::Opening);

  // The cancel replaces the pending fill: at the fill's time nothing opens.
  ASSERT_TRUE(book.Act(OrderLink(HostLinkKind::Cancel, nCancelled), 2500).bAccepted);
  book.Advance(3000);
  EXPECT_EQ(book.Find(nFilled)->state, ArbState::Opened);
  EXPECT_EQ(book.Find(nCancelled)->state, ArbState::Cancelling);
  book.Advance(4000);
  EXPECT_EQ(book.Find(nCancelled)->state, ArbState::Cancelled);
}

TEST(OrderBook, OpenRefusesUnknownLegsAndBadLots) {
  Market market;
  OrderBook book;
  EXPECT_EQ(book.Open(market, "zz0000", "vx2503", 1, true, 0), 0);
  EXPECT_EQ(book.Open(market, "vx2501", "", 1, true, 0), 0);
  EXPECT_EQ(book.Open(market, "vx2501", "vx2503", 0, true, 0), 0);
  EXPECT_TRUE(book.Orders().empty());
}

TEST(OrderBook, AddRefusesADuplicateNumberAndOpenSkipsTakenNumbers) {
  Market market;
  OrderBook book;
  ASSERT_TRUE(book.Add(OrderIn(ArbState::Opened, 1001)));
  EXPECT_FALSE(book.Add(OrderIn(ArbState::Closed, 1001)));
  const int32_t nNumber = book.Open(market, "vx2501", "vx2503", 1, true, 0);
  EXPECT_EQ(nNumber, 1002);
  // The refused duplicate was Closed, so finding Opened shows that it did not replace the first
  // order.
  EXPECT_EQ(book.Find(1001)->state, ArbState::Opened);
}

TEST(OrderBook, RepriceFollowsTheMarketUntilTheOrderIsDone) {
  Market market;
  OrderBook book(kTiming);
  market.SetQuote("vx2501", 3520, 3521);
  market.SetQuote("vx2503", 3530, 3536);
  const int32_t nNumber = book.Open(market, "vx2501", "vx2503", 3, true, 0);  // long 2501, short 2503
  ASSERT_NE(nNumber, 0);
  // The short leg minus the long leg, at latest prices: 3530 - 3520 = 10.
  EXPECT_EQ(book.Find(nNumber)->dInitSpread, 10.0);

  market.SetQuote("vx2503", 3526, 3536);
  book.Reprice(market);
  EXPECT_EQ(book.Find(nNumber)->dLastSpread, 6.0);
  EXPECT_EQ(book.Find(nNumber)->dRefPL, (10.0 - 6.0) * 3 * 10.0);

  // No trade yet (latest 0): the reference price stands in.
  market.SetQuote("vx2501", 0, 3521);
  book.Reprice(market);
  // 3526 - 3521 = 5; taking the 0 as a price would give 3526.
  EXPECT_EQ(book.Find(nNumber)->dLastSpread, 5.0);

  // The fill has to complete first, because a finish is refused while the order is Opening. The
  // finish accepted at 2000 is then due at 6000.
  book.Advance(2000);
  ASSERT_TRUE(book.Act(OrderLink(HostLinkKind::Finish, nNumber), 2000).bAccepted);
  book.Advance(6000);
  ASSERT_EQ(book.Find(nNumber)->state, ArbState::Closed);
  // Repricing a Closed order would now give 3600 - 3521 = 79; the spread has to stay at 5.
  market.SetQuote("vx2503", 3600, 3536);
  book.Reprice(market);
  EXPECT_EQ(book.Find(nNumber)->dLastSpread, 5.0);
}

}  // namespace
}  // namespace varnel
