// The order list's sort over lists large and varied enough to reach every
// byte of the numbers, and a host that reloads the list from inside the
// fill call.
#include <gtest/gtest.h>
#include <limits.h>

#include <algorithm>
#include <random>
#include <string>

#include "data_fake_host.h"
#include "module/HostCallbacks.h"
#include "view/ArbMatrixWnd.h"

namespace {

// Numbers that differ in one byte only, in every byte, repeat, and sit at
// both ends of the range; the initial spread names the record's place in
// the answer.
std::vector<answer_bytes::Order> VariedOrders(size_t nOrders) {
  std::mt19937 rng(7u);
  std::vector<answer_bytes::Order> orders;
  for (size_t i = 0; i < nOrders; ++i) {
    int nNumber;
    switch (i % 5) {
      case 0: nNumber = (int)rng(); break;
      case 1: nNumber = (int)(rng() % 64) - 32; break;
      case 2: nNumber = (int)((rng() % 256) << 16); break;
      case 3: nNumber = i % 2 ? INT_MAX : INT_MIN; break;
      default: nNumber = (int)(rng() % 7) * 0x1000000; break;
    }
    const std::string code = "C" + std::to_string(i);
    orders.push_back({nNumber, (uint8_t)(i % 7), code, "S" + code, (uint8_t)(i % 3 == 0), (double)i, -1.0 * i, 0.5});
  }
  return orders;
}

TEST(OrderSortTest, LargeListComesLargestFirstAndKeepsTheAnswersOrderForEqualNumbers) {
  for (size_t nOrders : {1u, 2u, 255u, 3000u}) {
    FakeDataHost host;
    CArbMatrixWnd view;
    std::vector<answer_bytes::Order> orders = VariedOrders(nOrders);
    host.SetOrders(orders);
    view.LoadOrders();
    std::stable_sort(orders.begin(), orders.end(),
                     [](const answer_bytes::Order &a, const answer_bytes::Order &b) { return a.number > b.number; });
    ASSERT_EQ((INT_PTR)nOrders, view.m_arrOrders.GetSize());
    for (size_t i = 0; i < nOrders; ++i) {
      const ArbOrder &order = view.m_arrOrders[(INT_PTR)i];
      // The list is in the order CompareOrderNumber declares.
      if (i > 0) {
        ASSERT_FALSE(CArbMatrixWnd::CompareOrderNumber(order, view.m_arrOrders[(INT_PTR)i - 1])) << i;
      }
      ASSERT_EQ(orders[i].number, order.nNumber) << nOrders << " at " << i;
      ASSERT_EQ(orders[i].init, order.dInitSpread) << nOrders << " at " << i;
      ASSERT_EQ(-orders[i].init, order.dLastSpread);
      ASSERT_EQ(orders[i].status, (int)order.nStatus);
      const bool bFirstIsLong = orders[i].side == 0;
      ASSERT_STREQ((bFirstIsLong ? orders[i].first : orders[i].second).c_str(), order.szLongCode);
      ASSERT_STREQ((bFirstIsLong ? orders[i].second : orders[i].first).c_str(), order.szShortCode);
    }
  }
}

// A reload of the same list length reuses the list; a longer or much
// shorter one replaces it; both read the new records whole.
TEST(OrderSortTest, ReloadsOfEveryLengthReadTheNewRecords) {
  FakeDataHost host;
  CArbMatrixWnd view;
  for (size_t nOrders : {40u, 40u, 30u, 10u, 60u, 0u, 5u}) {
    std::vector<answer_bytes::Order> orders;
    for (size_t i = 0; i < nOrders; ++i)
      orders.push_back({(int)(i * 3 + nOrders), 2, "L", "S", 0, (double)nOrders, 0, 0});
    host.SetOrders(orders);
    view.LoadOrders();
    ASSERT_EQ((INT_PTR)nOrders, view.m_arrOrders.GetSize());
    EXPECT_EQ((int)nOrders, view.m_nOrderCount);
    for (size_t i = 0; i < nOrders; ++i) {
      EXPECT_EQ((int)((nOrders - 1 - i) * 3 + nOrders), view.m_arrOrders[(INT_PTR)i].nNumber);
      EXPECT_EQ((double)nOrders, view.m_arrOrders[(INT_PTR)i].dInitSpread);
    }
  }
}

// The host answers the outer fill call only after a load of its own list
// made from inside it.
struct ReloadingHost {
  CArbMatrixWnd *pView = nullptr;
  std::vector<answer_bytes::Order> inner;
  bool bReloading = false;
};
ReloadingHost *g_pReloadingHost = nullptr;

int CALLBACK ReloadingRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode, HostReserved,
                              HostReserved, int n8, int n9) {
  FakeDataHost &host = *FakeDataHost::s_pCurrent;
  ReloadingHost &reload = *g_pReloadingHost;
  if (nRequest == 117 && pBuffer != nullptr && !reload.bReloading) {
    reload.bReloading = true;
    const answer_bytes::Bytes outer = host.orders;
    const uint32_t cbOuter = host.orderSize;
    host.SetOrders(reload.inner);
    reload.pView->LoadOrders();
    host.orders = outer;
    host.orderSize = cbOuter;
    reload.bReloading = false;
  }
  return host.Answer(pszCode, nMarket, nRequest, pBuffer, nMode, true, n8, n9);
}

TEST(OrderSortTest, ReloadFromInsideTheFillCallLeavesTheOuterList) {
  const std::vector<std::vector<answer_bytes::Order>> inners = {{},
                                                                {{9, 1, "I", "J", 0, 0, 0, 0}},
                                                                {{9, 1, "I", "J", 0, 0, 0, 0},
                                                                 {8, 1, "I", "J", 0, 0, 0, 0},
                                                                 {7, 1, "I", "J", 0, 0, 0, 0},
                                                                 {6, 1, "I", "J", 0, 0, 0, 0}}};
  for (const auto &inner : inners) {
    FakeDataHost host;
    CArbMatrixWnd view;
    ReloadingHost reload;
    reload.pView = &view;
    reload.inner = inner;
    g_pReloadingHost = &reload;
    HostRequestProc = &ReloadingRequest;
    host.SetOrders({{1, 2, "A", "B", 0, 0, 0, 0}, {3, 2, "A", "B", 0, 0, 0, 0}, {2, 2, "A", "B", 0, 0, 0, 0}});
    view.LoadOrders();
    g_pReloadingHost = nullptr;
    ASSERT_EQ(3, view.m_arrOrders.GetSize()) << inner.size();
    EXPECT_EQ(3, view.m_nOrderCount);
    EXPECT_EQ(3, view.m_arrOrders[0].nNumber);
    EXPECT_EQ(1, view.m_arrOrders[2].nNumber);
  }
}

}  // namespace
