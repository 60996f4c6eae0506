// Questions a Win32 program asks the window manager that the view does not:
// the window tree, a class's settings, the last message's time and cursor
// position, whether a message came from another thread, the double-click
// time and a window's text length.
#include "user_recorder.h"

namespace usertest {
namespace {

using Queries = UserTest;

TEST_F(Queries, TheWindowTree) {
  HWND top = MakeTop("RecWnd", 0, 0, 100, 100);
  HWND child = MakeChild("RecWnd", top, 10, 10, 20, 20);
  HWND grandchild = MakeChild("RecWnd", child, 0, 0, 5, 5);
  // The 0 is the child's id, spelled out only to reach the style parameter, where WS_CHILD without
  // WS_VISIBLE makes the window hidden.
  HWND hidden = MakeChild("RecWnd", top, 50, 50, 20, 20, 0, WS_CHILD);
  ASSERT_NE(GetDesktopWindow(), nullptr);
  EXPECT_EQ(GetDesktopWindow(), GetDesktopWindow());

  EXPECT_TRUE(IsChild(top, child));
  EXPECT_TRUE(IsChild(top, grandchild));
  EXPECT_TRUE(IsChild(child, grandchild));
  EXPECT_FALSE(IsChild(child, top));
  EXPECT_FALSE(IsChild(top, top));
  EXPECT_FALSE(IsChild(GetDesktopWindow(), top));  // a top-level window is no child
  // A made-up handle that names no window must be answered with FALSE.
  EXPECT_FALSE(IsChild(top, reinterpret_cast<HWND>(0x7FFF0)));

  // Client coordinates of the parent; only its own children are searched,
  // hidden ones included.
  struct Case {
    POINT pt;
    HWND expected;
  };
  // The child covers 10 to 30 with the far edge left out, so (29,29) hits it and (30,30) falls
  // through to top. (12,12) also lies in the grandchild, which covers 10 to 15 here, yet the
  // direct child is the answer. A point outside top's own client area gives null, not top.
  const Case cases[] = {
      {{15, 15}, child}, {{12, 12}, child}, {{29, 29}, child},   {{30, 30}, top},    {{55, 55}, hidden},
      {{0, 0}, top},     {{99, 99}, top},   {{100, 5}, nullptr}, {{5, -1}, nullptr},
  };
  for (const Case &c : cases) EXPECT_EQ(ChildWindowFromPoint(top, c.pt), c.expected) << c.pt.x << "," << c.pt.y;
  EXPECT_EQ(ChildWindowFromPoint(reinterpret_cast<HWND>(0x7FFF0), POINT{1, 1}), nullptr);
}

TEST_F(Queries, ClassSettingsReadAndChanged) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = "QueriesClassEx";
  WNDCLASSEXA wrongSize = wc;
  // A cbSize that does not match the structure refuses the registration. The same name registers
  // right afterwards, which shows that the refused call left no class behind.
  wrongSize.cbSize = sizeof wc - 4;
  EXPECT_EQ(RegisterClassExA(&wrongSize), 0);
  ASSERT_NE(RegisterClassExA(&wc), 0);

  WNDCLASSEXA got{};
  ASSERT_TRUE(GetClassInfoExA(wc.hInstance, "QueriesClassEx", &got));
  EXPECT_EQ(got.style, static_cast<UINT>(CS_DBLCLKS));
  EXPECT_EQ(got.lpfnWndProc, &DefWindowProcA);
  EXPECT_EQ(got.hCursor, wc.hCursor);
  EXPECT_STREQ(got.lpszClassName, "QueriesClassEx");
  EXPECT_FALSE(GetClassInfoExA(wc.hInstance, "NoSuchClass", &got));
  EXPECT_FALSE(GetClassInfoExA(wc.hInstance, "QueriesClassEx", nullptr));

  HWND w = CreateWindowExA(0, "QueriesClassEx", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(w, nullptr);
  HCURSOR other = LoadCursorA(nullptr, MAKEINTRESOURCE(32515));  // the cross
  // With equal handles the checks below could not tell a changed cursor from an unchanged one.
  ASSERT_NE(other, wc.hCursor);
  // The call goes through a window but changes its class: it returns the old cursor, and
  // GetClassInfoExA then reports the new one.
  EXPECT_EQ(SetClassLongPtrA(w, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(other)),
            reinterpret_cast<ULONG_PTR>(wc.hCursor));
  ASSERT_TRUE(GetClassInfoExA(wc.hInstance, "QueriesClassEx", &got));
  EXPECT_EQ(got.hCursor, other);
  EXPECT_EQ(SetClassLongPtrA(reinterpret_cast<HWND>(0x7FFF0), GCLP_HCURSOR, 0), 0u);
  // The window has to go first, because a class with a window still open cannot be unregistered.
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClassA("QueriesClassEx", wc.hInstance));
}

TEST_F(Queries, TheLastMessageKeepsItsPostingTimeAndCursor) {
  HWND w = MakeTop("RecWnd", 0, 0, 10, 10);
  Pump();
  // Cursor and clock are set before the post and changed again after it. A message stamped when it
  // is retrieved would report (100,100) and a time 25 ms too late.
  SetCursorPos(7, 9);
  PlatAdvanceClock(40);
  const DWORD posted = GetTickCount();
  PostMessageA(w, WM_USER, 0, 0);
  SetCursorPos(100, 100);
  PlatAdvanceClock(25);
  MSG m{};
  // The filter lets only WM_USER through, so no other waiting message can become the last one
  // retrieved.
  ASSERT_TRUE(PeekMessageA(&m, w, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(m.time, posted);
  EXPECT_EQ(static_cast<DWORD>(GetMessageTime()), posted);
  const DWORD pos = GetMessagePos();
  // Each half is a signed 16-bit coordinate, hence the cast to short.
  EXPECT_EQ(static_cast<short>(LOWORD(pos)), 7);
  EXPECT_EQ(static_cast<short>(HIWORD(pos)), 9);
}

TEST_F(Queries, SentFromThisThreadAndDoubleClickTime) {
  HWND w = MakeTop("RecWnd", 0, 0, 10, 10);
  // Starts as TRUE so that the check below fails if the hook never runs.
  BOOL during = TRUE;
  rec.hook = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT *r) {
    if (m != WM_USER) return false;
    during = InSendMessage();
    *r = 0;
    return true;
  };
  SendMessageA(w, WM_USER, 0, 0);
  EXPECT_FALSE(during);  // only a message from another thread counts
  EXPECT_FALSE(InSendMessage());
  EXPECT_EQ(GetDoubleClickTime(), 500u);
}

TEST_F(Queries, WindowTextLengthInBytes) {
  HWND w = MakeTop("RecWnd", 0, 0, 10, 10);
  EXPECT_EQ(GetWindowTextLengthA(w), 0);
  SetWindowTextA(w, "abc");
  EXPECT_EQ(GetWindowTextLengthA(w), 3);
  // The escapes fix the exact bytes, whatever encoding the source file is read in.
  SetWindowTextA(w, "\xCC\xD7\xC0\xFB");  // 套利: two characters, four bytes
  EXPECT_EQ(GetWindowTextLengthA(w), 4);
  EXPECT_EQ(GetWindowTextLengthA(reinterpret_cast<HWND>(0x7FFF0)), 0);
}

}  // namespace
}  // namespace usertest
