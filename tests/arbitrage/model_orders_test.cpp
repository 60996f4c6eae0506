/*
 * Checks the ordering rule CompareOrderNumber by itself, then how LoadOrders turns the fake host's
 * records into m_arrOrders. The load tests give the host a list, load it and read the result back
 * from the view. The list is sorted, so a record's index there differs from its place in the
 * host's answer.
 */
#include <gtest/gtest.h>
#include <limits.h>

#include "data_fake_host.h"
#include "view/ArbMatrixWnd.h"

namespace {

std::vector<int> Numbers(const CArbMatrixWnd &view) {
  std::vector<int> numbers;
  for (INT_PTR i = 0; i < view.m_arrOrders.GetSize(); ++i) numbers.push_back(view.m_arrOrders[i].nNumber);
  return numbers;
}

// Equal numbers give FALSE both ways, as a strict ordering needs. The INT_MAX and INT_MIN pairs
// would go wrong if the numbers were subtracted, since the difference overflows an int.
TEST(CompareOrderNumberTest, GreaterNumberComesFirstAsSignedIntegers) {
  struct {
    int a, b;
    BOOL first;
  } cases[] = {{12, 7, TRUE},
               {7, 12, FALSE},
               {7, 7, FALSE},
               {1, -1, TRUE},
               {-1, 1, FALSE},
               {INT_MAX, INT_MIN, TRUE},
               {INT_MIN, INT_MAX, FALSE},
               {0, INT_MIN, TRUE}};
  for (auto &c : cases) {
    ArbOrder a = {}, b = {};
    a.nNumber = c.a;
    b.nNumber = c.b;
    EXPECT_EQ(c.first, CArbMatrixWnd::CompareOrderNumber(a, b)) << c.a << " " << c.b;
  }
}

TEST(OrderModelTest, OrdersComeLargestNumberFirstWithTheirRecords) {
  FakeDataHost host;
  CArbMatrixWnd view;
  // The fifth field tells which code is long: with 0 it is the first, with 1 the second, so record
  // 12 ends up long L12 and short S12.
  host.SetOrders({{7, 1, "L7", "S7", 0, 1.0, 2.0, 3.0},
                  {12, 2, "S12", "L12", 1, 4.0, 5.0, 6.0},
                  {-5, 6, "L-5", "S-5", 0, 0, 0, 0},
                  {3, 9, "L3", "S3", 0, 0, 0, 0},
                  {INT_MIN, 4, "LMIN", "SMIN", 0, 0, 0, 0},
                  {INT_MAX, 3, "LMAX", "SMAX", 0, 0, 0, 0}});
  EXPECT_TRUE(view.LoadOrders());
  EXPECT_EQ((std::vector<int>{INT_MAX, 12, 7, 3, -5, INT_MIN}), Numbers(view));
  EXPECT_EQ(6, view.m_nOrderCount);
  const ArbOrder &o12 = view.m_arrOrders[1];
  EXPECT_EQ(ArbOpened, o12.nStatus);
  EXPECT_STREQ("L12", o12.szLongCode);
  EXPECT_STREQ("S12", o12.szShortCode);
  EXPECT_EQ(4.0, o12.dInitSpread);
  EXPECT_EQ(5.0, o12.dLastSpread);
  EXPECT_EQ(6.0, o12.dRefPL);
  // A status of 9 comes through unchanged.
  EXPECT_EQ(9, (int)view.m_arrOrders[3].nStatus);
  EXPECT_STREQ("L7", view.m_arrOrders[2].szLongCode);
}

TEST(OrderModelTest, EachLoadReplacesTheWholeList) {
  FakeDataHost host;
  CArbMatrixWnd view;
  host.SetOrders({{1, 1, "A", "B", 0, 0, 0, 0}, {2, 1, "A", "B", 0, 0, 0, 0}, {3, 1, "A", "B", 0, 0, 0, 0}});
  view.LoadOrders();
  ASSERT_EQ(3, view.m_arrOrders.GetSize());
  host.SetOrders({{5, 2, "C", "D", 0, 0, 0, 0}});
  view.LoadOrders();
  EXPECT_EQ(std::vector<int>{5}, Numbers(view));
  EXPECT_EQ(1, view.m_nOrderCount);
  // An empty answer has to clear the list, not leave the previous order standing.
  host.SetOrders({});
  view.LoadOrders();
  EXPECT_EQ(0, view.m_arrOrders.GetSize());
  EXPECT_EQ(0, view.m_nOrderCount);
}

}  // namespace
