// Rectangles in layout tests: a short constructor and an equality that
// prints both sides.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

inline RECT Rc(LONG l, LONG t, LONG r, LONG b) { return RECT{l, t, r, b}; }

inline ::testing::AssertionResult SameRect(const RECT &a, const RECT &b) {
  if (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "{" << a.left << "," << a.top << "," << a.right << "," << a.bottom << "} != {"
                                       << b.left << "," << b.top << "," << b.right << "," << b.bottom << "}";
}
