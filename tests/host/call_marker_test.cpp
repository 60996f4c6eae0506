// The crash report's words for what was running: markers nest innermost
// first, end with their scope, and never write past a buffer.
#include <windows.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "util/CallMarker.h"

using varnel::CallMarker;

namespace {

// Checks the text that describes the running calls while markers are created and destroyed in
// nested scopes. The markers are reached through static functions, so a test needs no handle to
// them, and their order follows from the lifetimes of the locals. This helper also checks that the
// returned length is that of the text.
std::string Running() {
  char szText[256];
  const size_t nLength = CallMarker::DescribeRunning(szText, sizeof szText);
  EXPECT_EQ(nLength, std::strlen(szText));
  return szText;
}

TEST(CallMarker, NamesTheRunningCallsInnermostFirstAndForgetsThemAtTheirEnd) {
  EXPECT_FALSE(CallMarker::AnyRunning());
  EXPECT_EQ(Running(), "");
  {
    const CallMarker show("ZR_ShowModule", 2);
    EXPECT_EQ(Running(), "ZR_ShowModule (slot 2)");
    {
      const CallMarker paint(WM_PAINT, reinterpret_cast<HWND>(0x2a));
      {
        const CallMarker other(0x7E9, reinterpret_cast<HWND>(0x10010));
        EXPECT_EQ(Running(),
                  "message (0x07E9) to window 0x10010, in WM_PAINT (0x000F) to window 0x2A, in "
                  "ZR_ShowModule (slot 2)");
      }
      EXPECT_EQ(Running(), "WM_PAINT (0x000F) to window 0x2A, in ZR_ShowModule (slot 2)");
    }
    // The paint marker's scope has ended, so this one nests directly in show.
    const CallMarker init("ZR_InitModule");
    EXPECT_EQ(Running(), "ZR_InitModule, in ZR_ShowModule (slot 2)");
  }
  EXPECT_FALSE(CallMarker::AnyRunning());
  EXPECT_EQ(Running(), "");
}

TEST(CallMarker, ADescriptionLongerThanTheBufferIsCutAndEnded) {
  const CallMarker outer("ZR_ArrangeWnd", 1);
  const CallMarker inner(WM_LBUTTONDOWN, reinterpret_cast<HWND>(0x123456));
  for (size_t nSize : {size_t(1), size_t(2), size_t(9), size_t(40)}) {
    char szText[64];
    std::memset(szText, 'x', sizeof szText);
    // The full text of the inner marker is 42 characters, so even size 40 cuts within it. The
    // result is the length written, not the length wanted: size 9 gives 8, "WM_LBUTT".
    const size_t nLength = CallMarker::DescribeRunning(szText, nSize);
    EXPECT_EQ(nLength, nSize - 1) << nSize;
    EXPECT_EQ(szText[nLength], '\0') << nSize;
    EXPECT_EQ(szText[nSize], 'x') << "nothing past the buffer of " << nSize;
    EXPECT_EQ(std::string(szText), std::string("WM_LBUTTONDOWN (0x0201) to window 0x123456").substr(0, nSize - 1));
  }
}

}  // namespace
