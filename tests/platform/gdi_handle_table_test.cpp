// The handle table under churn: thousands of objects made and deleted in an
// interleaved order, so that entries are freed and used again many times;
// every live handle must still find its own object and no deleted one any.
// Stale and made-up handles find nothing, and a full table refuses new
// objects without losing any.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "support/gui_resources.h"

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

// Long-lived objects among a long run of short-lived ones: deleting either
// kind must not lose any other.
TEST(GdiHandleTable, LongLivedObjectsOutlastChurnAroundThem) {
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

// An object made and deleted over and over, as a paint does with its pens:
// no deleted handle comes back, so a stale one never names a newer object.
// A 32-bit handle has only 16 bits of generation, which one entry used again
// at once would run through in 65,536 rounds.
TEST(GdiHandleTable, DeletedHandlesDoNotComeBackThroughLongChurn) {
  HBRUSH stale = CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_TRUE(DeleteObject(stale));
  std::unordered_set<uintptr_t> seen{reinterpret_cast<uintptr_t>(stale)};
  for (int i = 0; i < 150000; ++i) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(i & 0xFF, 0, 0));
    ASSERT_NE(pen, nullptr);
    ASSERT_TRUE(seen.insert(reinterpret_cast<uintptr_t>(pen)).second) << "handle " << pen << " again at " << i;
    ASSERT_TRUE(DeleteObject(pen));
  }
  EXPECT_EQ(GetObjectType(stale), 0u);
  EXPECT_FALSE(DeleteObject(stale));
}

TEST(GdiHandleTable, MadeUpHandlesFindNothing) {
  HBRUSH live = CreateSolidBrush(RGB(9, 9, 9));
  const uintptr_t v = reinterpret_cast<uintptr_t>(live);
  const uintptr_t cases[] = {0,
                             1,
                             4,
                             0xFFFF,
                             0x10000,
                             v ^ 0x10000,
                             v + 0x10000,
                             v & 0xFFFF,
                             UINTPTR_MAX,
                             UINTPTR_MAX - 0xFFFF,
                             UINTPTR_MAX & ~uintptr_t(0xFFFF)};
  for (uintptr_t c : cases) {
    HGDIOBJ h = reinterpret_cast<HGDIOBJ>(c);
    LOGBRUSH lb{};
    EXPECT_EQ(GetObjectType(h), 0u) << std::hex << c;
    EXPECT_EQ(GetObjectA(h, sizeof lb, &lb), 0) << std::hex << c;
    EXPECT_FALSE(DeleteObject(h)) << std::hex << c;
  }
  EXPECT_EQ(GetObjectType(live), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_TRUE(DeleteObject(live));
}

// As on Windows, a process has a bounded number of handles: past it,
// creation fails with NULL, every object made before stays whole, the stock
// objects still come, and a deleted object makes room again.
TEST(GdiHandleTable, AFullTableRefusesNewObjectsAndKeepsTheOld) {
  const DWORD baseline = zrtest::GdiObjectCount();
  std::vector<HBRUSH> made;
  for (;;) {
    HBRUSH h = CreateSolidBrush(RGB(made.size() & 0xFF, (made.size() >> 8) & 0xFF, 0));
    if (!h) break;
    made.push_back(h);
    ASSERT_LT(made.size(), 70000u) << "no limit";
  }
  EXPECT_GT(made.size(), 60000u);
  EXPECT_EQ(zrtest::GdiObjectCount(), baseline + made.size());
  EXPECT_EQ(CreatePen(PS_SOLID, 1, 0), nullptr);
  EXPECT_EQ(CreateCompatibleDC(nullptr), nullptr);
  for (int i = WHITE_BRUSH; i <= DC_PEN; ++i) {
    if (i == 9 || i == 15) continue;  // no brush, pen or font has these numbers
    EXPECT_NE(GetStockObject(i), nullptr) << i;
  }

  ASSERT_TRUE(DeleteObject(made.back()));
  made.back() = CreateSolidBrush(RGB(0xFF, 0xFF, 0));
  ASSERT_NE(made.back(), nullptr);
  for (size_t i = 0; i + 1 < made.size(); ++i) {
    LOGBRUSH lb{};
    ASSERT_EQ(GetObjectA(made[i], sizeof lb, &lb), static_cast<int>(sizeof lb)) << i;
    ASSERT_EQ(lb.lbColor, RGB(i & 0xFF, (i >> 8) & 0xFF, 0)) << i;
  }
  for (HBRUSH h : made) ASSERT_TRUE(DeleteObject(h));
  EXPECT_EQ(zrtest::GdiObjectCount(), baseline);
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_NE(dc, nullptr);
  DeleteDC(dc);
}

}  // namespace
