// The handle table under churn: thousands of objects made and deleted in an
// interleaved order, so that the table grows and closes gaps many times; every
// live handle must still find its own object and no deleted one any.
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/pixels.h"

namespace {

TEST(GdiHandleTable, LiveHandlesKeepTheirObjectsThroughChurn) {
  const DWORD baseline = zrtest::GdiObjectCount();
  std::vector<HBRUSH> live, gone;
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 3000; ++i) live.push_back(CreateSolidBrush(RGB(i & 0xFF, round, i >> 8)));
    // Every third handle goes, then a run in the middle: gaps of both kinds.
    std::vector<HBRUSH> keep;
    for (size_t i = 0; i < live.size(); ++i) {
      const bool drop = i % 3 == 1 || (i > live.size() / 2 && i < live.size() / 2 + 200);
      if (drop) {
        ASSERT_TRUE(DeleteObject(live[i]));
        gone.push_back(live[i]);
      } else {
        keep.push_back(live[i]);
      }
    }
    live.swap(keep);
  }
  EXPECT_EQ(zrtest::GdiObjectCount(), baseline + live.size());
  for (HBRUSH h : gone) ASSERT_EQ(GetObjectType(h), 0u) << h;
  std::vector<HBRUSH> again(live.begin(), live.end());
  for (HBRUSH h : again) {
    LOGBRUSH lb{};
    ASSERT_EQ(GetObjectA(h, sizeof lb, &lb), static_cast<int>(sizeof lb)) << h;
  }
  for (HBRUSH h : live) ASSERT_TRUE(DeleteObject(h));
  EXPECT_EQ(zrtest::GdiObjectCount(), baseline);
}

TEST(GdiHandleTable, EachHandleNamesTheObjectItWasGiven) {
  std::vector<HBRUSH> brushes;
  for (int i = 0; i < 2000; ++i) brushes.push_back(CreateSolidBrush(RGB(i & 0xFF, (i >> 8) & 0xFF, 7)));
  for (int i = 0; i < 2000; i += 2) DeleteObject(brushes[static_cast<size_t>(i)]);
  for (int i = 1; i < 2000; i += 2) {
    LOGBRUSH lb{};
    GetObjectA(brushes[static_cast<size_t>(i)], sizeof lb, &lb);
    ASSERT_EQ(lb.lbColor, RGB(i & 0xFF, (i >> 8) & 0xFF, 7)) << i;
    DeleteObject(brushes[static_cast<size_t>(i)]);
  }
}

// Handles are handed out in sequence, so a long run of short-lived objects
// wraps around the table many times and lands on the slots of long-lived
// ones; deleting those must not lose the objects that were placed past them.
TEST(GdiHandleTable, ObjectsPlacedPastOthersStayFoundWhenThoseGo) {
  auto colour = [](uint32_t n) { return RGB(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0x7F); };
  struct Entry {
    HBRUSH h;
    uint32_t n;
  };
  std::vector<Entry> old, young;
  uint32_t next = 0;
  for (int i = 0; i < 300; ++i, ++next) old.push_back({CreateSolidBrush(colour(next)), next});
  uint32_t mix = 12345;
  auto random = [&] { return mix = mix * 1103515245u + 12345u, mix >> 8; };
  auto holds = [](const Entry &e, COLORREF want) {
    LOGBRUSH lb{};
    return GetObjectA(e.h, sizeof lb, &lb) == static_cast<int>(sizeof lb) && lb.lbColor == want;
  };
  for (int i = 0; i < 120000; ++i, ++next) {
    young.push_back({CreateSolidBrush(colour(next)), next});
    if (young.size() > 40) {
      const size_t k = random() % young.size();
      ASSERT_TRUE(DeleteObject(young[k].h));
      young.erase(young.begin() + static_cast<long>(k));
    }
    if (i % 400 == 0) {
      // One of the old ones goes and a new long-lived one takes its place.
      const size_t k = random() % old.size();
      ASSERT_TRUE(DeleteObject(old[k].h));
      old[k] = {CreateSolidBrush(colour(next + 0x400000)), next + 0x400000};
      for (const Entry &e : young) ASSERT_TRUE(holds(e, colour(e.n))) << "young " << e.n << " at " << i;
    }
  }
  while (!old.empty()) {
    const size_t k = random() % old.size();
    ASSERT_TRUE(DeleteObject(old[k].h));
    old.erase(old.begin() + static_cast<long>(k));
    for (const Entry &e : old) ASSERT_TRUE(holds(e, colour(e.n))) << "old " << e.n;
    for (const Entry &e : young) ASSERT_TRUE(holds(e, colour(e.n))) << "young " << e.n;
  }
  for (const Entry &e : young) DeleteObject(e.h);
}

}  // namespace
