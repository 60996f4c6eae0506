// The thread's CBT hooks: the chain as hooks come and go while it runs, and
// what a refusal leaves.
#include "user_recorder.h"

namespace usertest {
namespace {

using Hooks = UserTest;

// Each hook procedure appends its name and a space, so one string comparison checks both which
// hooks ran and in what order.
std::string g_calls;
// Kept global because a hook procedure is not passed its own handle, and SelfRemoving needs it to
// unhook itself.
HHOOK g_self = nullptr;
// Zero lets the creation or destruction go ahead, nonzero refuses it.
LRESULT g_answer = 0;

LRESULT CALLBACK Outer(int code, WPARAM wParam, LPARAM lParam) {
  g_calls += "outer ";
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Removes itself, then still hands on to the hook after it.
LRESULT CALLBACK SelfRemoving(int code, WPARAM wParam, LPARAM lParam) {
  g_calls += "self ";
  UnhookWindowsHookEx(g_self);
  // The handle was removed on the line above, yet the call must still reach the next hook and
  // bring back its answer.
  return CallNextHookEx(g_self, code, wParam, lParam);
}

LRESULT CALLBACK Answering(int code, WPARAM, LPARAM) {
  g_calls += code == HCBT_CREATEWND ? "create " : "destroy ";
  // Ends the chain here, so hooks installed earlier are not called.
  return g_answer;
}

TEST_F(Hooks, AHookRemovedWhileItRunsHandsOnAndIsNotCalledAgain) {
  const DWORD thread = GetCurrentThreadId();
  // The newest hook runs first, so the one that ends the chain is installed first.
  HHOOK answering = SetWindowsHookExA(WH_CBT, Answering, nullptr, thread);
  g_self = SetWindowsHookExA(WH_CBT, SelfRemoving, nullptr, thread);
  HHOOK outer = SetWindowsHookExA(WH_CBT, Outer, nullptr, thread);
  g_calls.clear();
  ASSERT_NE(nullptr, MakeTop("RecWnd", 0, 0, 10, 10));
  EXPECT_EQ("outer self create ", g_calls);
  g_calls.clear();
  ASSERT_NE(nullptr, MakeTop("RecWnd", 0, 0, 10, 10));
  EXPECT_EQ("outer create ", g_calls);
  EXPECT_TRUE(UnhookWindowsHookEx(outer));
  EXPECT_TRUE(UnhookWindowsHookEx(answering));
}

TEST_F(Hooks, ARefusedCreationSendsNothingAndARefusedDestructionKeepsTheWindow) {
  HWND top = MakeTop("RecWnd", 0, 0, 10, 10);
  // Installed after the top window exists, so that creation is neither refused nor logged.
  HHOOK hook = SetWindowsHookExA(WH_CBT, Answering, nullptr, GetCurrentThreadId());
  g_answer = 1;
  rec.Clear();
  g_calls.clear();
  EXPECT_EQ(nullptr, MakeChild("RecWnd", top, 0, 0, 5, 5));
  EXPECT_EQ(nullptr, GetWindow(top, GW_CHILD));
  EXPECT_FALSE(DestroyWindow(top));
  EXPECT_TRUE(IsWindow(top));
  EXPECT_EQ("create destroy ", g_calls);
  EXPECT_EQ("", Names(rec.Messages()));
  // Later tests share this global, so it must not stay at refusing.
  g_answer = 0;
  EXPECT_TRUE(UnhookWindowsHookEx(hook));
  EXPECT_TRUE(DestroyWindow(top));
}

TEST_F(Hooks, OnlyTheCallingThreadsCbtHooksAreKept) {
  const DWORD thread = GetCurrentThreadId();
  const struct {
    int id;
    HOOKPROC proc;
    DWORD thread;
  } refused[] = {
      {WH_CBT + 1, Outer, thread}, {WH_CBT, nullptr, thread}, {WH_CBT, Outer, 0}, {WH_CBT, Outer, thread + 1}};
  for (const auto &r : refused) {
    // Cleared each round, so an error left by the previous case cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(nullptr, SetWindowsHookExA(r.id, r.proc, nullptr, r.thread));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
  }
  EXPECT_EQ(0, CallNextHookEx(nullptr, HCBT_CREATEWND, 0, 0));
}

}  // namespace
}  // namespace usertest
