/*
 * Checks four independent yes-or-no rules on an order's status number: whether close and cancel
 * are active, live figures show and the row is dimmed.
 */
#include <gtest/gtest.h>

#include "view/OrderStateRules.h"

namespace {

TEST(ViewOrderStateRules, WhatEachStateShowsAndOffers) {
  struct Case {
    int nStatus;
    BOOL bClose, bCancel, bLive, bDimmed;
  };
  // No status here offers both buttons. Numbers outside 1 to 6, such as 0, 255 and -1, get FALSE
  // from every rule.
  const Case cases[] = {
      {1, FALSE, TRUE, TRUE, FALSE},    {2, TRUE, FALSE, TRUE, FALSE},   {3, FALSE, TRUE, FALSE, FALSE},
      {4, FALSE, FALSE, FALSE, TRUE},   {5, FALSE, FALSE, FALSE, FALSE}, {6, FALSE, FALSE, FALSE, TRUE},
      {0, FALSE, FALSE, FALSE, FALSE},  {7, FALSE, FALSE, FALSE, FALSE}, {255, FALSE, FALSE, FALSE, FALSE},
      {-1, FALSE, FALSE, FALSE, FALSE},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.bClose, IsCloseActive(c.nStatus)) << c.nStatus;
    EXPECT_EQ(c.bCancel, IsCancelActive(c.nStatus)) << c.nStatus;
    EXPECT_EQ(c.bLive, ShowsLiveFigures(c.nStatus)) << c.nStatus;
    EXPECT_EQ(c.bDimmed, IsDimmedStatus(c.nStatus)) << c.nStatus;
  }
}

}  // namespace
