/*
 * Drives CArbMatrixWnd's two loads against a fake host that records the requests it receives, then
 * checks both the recorded calls and the cells and orders they leave in the view. LoadMatrix(TRUE)
 * asks 116 for the contract list and then 104 for each contract; LoadOrders asks 117 twice, first
 * without a buffer to learn the size and then for the records. The host's data must be in place
 * before a load, because the answers come during the call.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "data_fake_host.h"
#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"

using answer_bytes::Order;

namespace {

// The caller passes what differs between requests; the zero blocks and the closing 1 and 0 are the
// same for each request, so they are fixed here.
void ExpectCall(const FakeDataHost::Call &call, const char *code, int market, int request, bool buffer, int mode) {
  EXPECT_EQ(code, call.code);
  EXPECT_EQ(market, call.market);
  EXPECT_EQ(request, call.request);
  EXPECT_EQ(buffer, call.buffer);
  EXPECT_EQ(mode, call.mode);
  EXPECT_TRUE(call.blocksZero);
  EXPECT_EQ(1, call.arg8);
  EXPECT_EQ(0, call.arg9);
}

TEST(HostRequestTest, ShowingAViewMakesTheRequestsInOrderWithTheirArguments) {
  FakeDataHost host;
  CArbMatrixWnd view;
  host.SetContracts(4, {{"IF2403", 47, 0}, {"IH2403", -1, 0}, {"N/A", 0, 0}, {"IC2403", 300, 0}}, {1, 2, 3, 4});
  host.SetOrders({{1, 1, "IF2403", "IH2403", 0, 0, 0, 0}});
  view.LoadMatrix(TRUE);
  view.LoadOrders();

  // Four contracts give 1 + 4 + 2 = 7 calls. The "N/A" entry is requested like the others, and
  // market -1 is passed on unchanged.
  ASSERT_EQ((std::vector<int>{116, 104, 104, 104, 104, 117, 117}), host.Requests());
  ExpectCall(host.calls[0], "", -1, 116, true, 1);
  ExpectCall(host.calls[1], "IF2403", 47, 104, true, 1);
  ExpectCall(host.calls[2], "IH2403", -1, 104, true, 1);
  ExpectCall(host.calls[3], "N/A", 0, 104, true, 1);
  ExpectCall(host.calls[4], "IC2403", 300, 104, true, 1);
  ExpectCall(host.calls[5], "", -1, 117, false, -1);
  ExpectCall(host.calls[6], "", -1, 117, true, 1);
}

TEST(HostRequestTest, OrderCountIsTheWholeRecordsOfTheAnnouncedSize) {
  struct {
    uint32_t size;
    // A remainder is dropped: 369 = 185 + 184 is one order, and 185 * 3 + 184 = 739 is three.
    int orders;
  } cases[] = {{0, 0}, {184, 0}, {185, 1}, {369, 1}, {370, 2}, {185 * 3 + 184, 3}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.size);
    FakeDataHost host;
    CArbMatrixWnd view;
    host.SetOrders({{10, 1, "A", "B", 0, 0, 0, 0},
                    {30, 2, "C", "D", 1, 0, 0, 0},
                    {20, 3, "E", "F", 0, 0, 0, 0},
                    {40, 4, "G", "H", 0, 0, 0, 0}});
    // The host holds four records in each case, so the count can only come from this size.
    host.orderSize = c.size;
    EXPECT_TRUE(view.LoadOrders());
    EXPECT_EQ(c.orders, view.m_nOrderCount);
    EXPECT_EQ(c.orders, view.m_arrOrders.GetSize());
    ASSERT_EQ(2u, host.calls.size());
    // With no whole record the second call is still made, in fill mode but without a buffer.
    ExpectCall(host.calls[1], "", -1, 117, c.orders > 0, 1);
    // The fill buffer holds the announced size and 1024 more bytes, all zero.
    if (c.orders > 0) {
      EXPECT_EQ(c.size + 1024u, host.calls[1].cbZeroFilled);
    }
  }
}

TEST(HostRequestTest, SizeWhoseSlackOverflowsCountsAsNoOrders) {
  // The first size is the smallest that overflows: 0xFFFFFC00 + 1024 wraps to 0 in 32 bits, and
  // 0xFFFFFFFF + 1024 wraps to 1023. A buffer of the wrapped size would be far too small for the
  // answer.
  for (uint32_t size : {0xFFFFFC00u, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
    SCOPED_TRACE(size);
    FakeDataHost host;
    CArbMatrixWnd view;
    host.SetOrders({{1, 1, "A", "B", 0, 0, 0, 0}});
    host.orderSize = size;
    view.LoadOrders();
    EXPECT_EQ(0, view.m_nOrderCount);
    EXPECT_EQ(0, view.m_arrOrders.GetSize());
    ASSERT_EQ(2u, host.calls.size());
    ExpectCall(host.calls[1], "", -1, 117, false, 1);
  }
}

// The module zero-fills every answer: what the host leaves unwritten reads
// as zero, whatever the memory held before.
TEST(HostRequestTest, AnswerBytesTheHostLeavesUnwrittenReadAsZero) {
  FakeDataHost host;
  CArbMatrixWnd view;
  for (int nRound = 0; nRound < 2; ++nRound) {
    SCOPED_TRACE(nRound);
    // Only the count of the contract list; no quote at all; an order answer
    // announced but never written.
    host.contractList = {4, 0};
    host.quotes.clear();
    host.orders.clear();
    host.orderSize = 2 * 185;
    // The reload at the end of the first round made calls too; without this, calls[0] would not be
    // this round's 116.
    host.calls.clear();
    ASSERT_TRUE(view.LoadMatrix(TRUE));
    ASSERT_EQ(5u, host.calls.size());
    // Cell 0 is not a contract and call 0 is the 116 request, so one index from 1 serves both
    // lists.
    for (int k = 1; k <= 4; ++k) {
      ExpectCall(host.calls[k], "", 0, 104, true, 1);
      const MatrixCell &contract = view.m_arrCells[k];
      EXPECT_STREQ("", contract.szCode);
      EXPECT_EQ(0, contract.nMarket);
      EXPECT_EQ(0, contract.bTrailing);
      EXPECT_EQ(0.0, contract.dValue);
      EXPECT_EQ(0.0, contract.dRefPrice);
    }
    view.LoadOrders();
    ASSERT_EQ(2, view.m_arrOrders.GetSize());
    for (int i = 0; i < 2; ++i) {
      const ArbOrder &order = view.m_arrOrders[i];
      EXPECT_EQ(0, order.nNumber);
      EXPECT_EQ(0, (int)order.nStatus);
      EXPECT_STREQ("", order.szLongCode);
      EXPECT_STREQ("", order.szShortCode);
      EXPECT_EQ(0.0, order.dLastSpread);
    }
    // A second round finds the stack and the heap used by the first.
    host.SetContracts(
        5,
        {{"AAAAAAAAAA", 9, 1}, {"BBBBBBBBBB", 9, 1}, {"CCCCCCCCCC", 9, 1}, {"DDDDDDDDDD", 9, 1}, {"EEEEEEEEEE", 9, 1}},
        {1, 2, 3, 4, 5});
    host.SetOrders({{77, 3, "XXXXXXXXXX", "YYYYYYYYYY", 0, 1, 2, 3}, {78, 3, "XXXXXXXXXX", "YYYYYYYYYY", 0, 1, 2, 3}});
    view.LoadMatrix(TRUE);
    view.LoadOrders();
  }
}

// Only a 32-bit process is sure to be refused four gigabytes; a 64-bit one
// would be given them.
#if UINTPTR_MAX == 0xFFFFFFFFu
TEST(HostRequestTest, SizeThatCannotBeAllocatedCountsAsNoOrders) {
  FakeDataHost host;
  CArbMatrixWnd view;
  host.SetOrders({{1, 1, "A", "B", 0, 0, 0, 0}});
  // The largest size whose slack still fits: the sum is 0xFFFFFFFF, so the overflow case does not
  // apply and the allocation itself has to fail.
  host.orderSize = 0xFFFFFFFFu - 1024;
  view.LoadOrders();
  EXPECT_EQ(0, view.m_nOrderCount);
  EXPECT_EQ(0, view.m_arrOrders.GetSize());
  ASSERT_EQ(2u, host.calls.size());
  ExpectCall(host.calls[1], "", -1, 117, false, 1);
}
#endif

TEST(HostRequestTest, WithoutACallbackEveryRequestIsAnsweredWithNothing) {
  // No fake host is made here, and a callback left registered by an earlier test would answer the
  // requests.
  ASSERT_EQ(nullptr, HostRequestProc);
  CArbMatrixWnd view;
  EXPECT_FALSE(view.LoadMatrix(TRUE));
  EXPECT_EQ(1, view.m_arrCells.GetSize());
  // An empty order list counts as a successful load, while a missing contract list makes
  // LoadMatrix(TRUE) fail.
  EXPECT_TRUE(view.LoadOrders());
  EXPECT_EQ(0, view.m_nOrderCount);
  EXPECT_TRUE(view.LoadMatrix(FALSE));
  EXPECT_EQ(36, view.m_arrCells.GetSize());
  for (INT_PTR i = 0; i < view.m_arrCells.GetSize(); ++i) EXPECT_EQ(0.0, view.m_arrCells[i].dValue);
}

}  // namespace
