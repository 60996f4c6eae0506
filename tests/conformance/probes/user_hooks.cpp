// A thread's WH_CBT hooks as windows are made: the order of hooks and
// messages, a refused creation, subclassing from the hook, removal. Only
// HCBT_CREATEWND is logged: the other CBT events are not the probe's.
#include "user_log.h"

using namespace userlog;

namespace {

// Windows calls the newest hook first, so Second runs before First and reaches it only through
// CallNextHookEx.
HHOOK g_first = nullptr;
HHOOK g_second = nullptr;
bool g_refuse = false;
bool g_subclass = false;
WNDPROC g_former = nullptr;

// HWND_TOP is the null handle, so it must be tested before Name, which would print it as "0".
std::string InsertAfter(HWND h) {
  if (h == HWND_TOP) return "top";
  if (h == HWND_BOTTOM) return "bottom";
  return Name(h);
}

// Windows of the probe's own class only: the system makes some of its own.
bool Ours(int code, LPARAM lParam) {
  // lParam points to a CBT_CREATEWNDA only for this code, so the test comes before the cast. A
  // class may also be given as an atom, a small integer in place of a pointer, which strcmp must
  // not read.
  if (code != HCBT_CREATEWND) return false;
  const char *cls = reinterpret_cast<const CBT_CREATEWNDA *>(lParam)->lpcs->lpszClass;
  return HIWORD(reinterpret_cast<UINT_PTR>(cls)) != 0 && strcmp(cls, "Plain") == 0;
}

void LogCreation(const char *hook, WPARAM wParam, LPARAM lParam) {
  const CBT_CREATEWNDA *cbt = reinterpret_cast<const CBT_CREATEWNDA *>(lParam);
  const CREATESTRUCTA *cs = cbt->lpcs;
  // The window name stands in for the label, since Make passes the label as both and LogProc
  // records it only at the window's first message.
  Token(Format("%s:CREATEWND:%s,%d,%d,%dx%d,%s,window=%d", hook, cs->lpszName, cs->x, cs->y, cs->cx, cs->cy,
               InsertAfter(cbt->hwndInsertAfter).c_str(), IsWindow(reinterpret_cast<HWND>(wParam)) ? 1 : 0));
}

LRESULT CALLBACK Subclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Token(std::string("sub:") + MsgName(msg));
  return CallWindowProcA(g_former, hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK First(int code, WPARAM wParam, LPARAM lParam) {
  if (Ours(code, lParam)) LogCreation("first", wParam, lParam);
  // Destructions are logged for labelled windows only; "?" marks a window the log does not know.
  if (code == HCBT_DESTROYWND && Name(reinterpret_cast<HWND>(wParam)) != "?")
    Token("first:DESTROYWND:" + Name(reinterpret_cast<HWND>(wParam)));
  return CallNextHookEx(g_first, code, wParam, lParam);
}

LRESULT CALLBACK Second(int code, WPARAM wParam, LPARAM lParam) {
  if (!Ours(code, lParam)) return CallNextHookEx(g_second, code, wParam, lParam);
  LogCreation("second", wParam, lParam);
  HWND hwnd = reinterpret_cast<HWND>(wParam);
  if (g_subclass) {
    // The hook runs before the window's first message, so g_former is set by the time Subclass
    // needs it. Each message to this window then logs twice, as "sub:NCCREATE" followed by
    // "s:NCCREATE:0,0,5x5".
    g_former = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass)));
    Token(Format("former_is_class=%d", g_former == &LogProc));
  }
  // A nonzero return refuses the window. Returning here also keeps First from being called, so a
  // refused creation has no "first:" token.
  if (g_refuse) return 1;
  const LRESULT next = CallNextHookEx(g_second, code, wParam, lParam);
  Token(Format("next=%ld", static_cast<long>(next)));
  return next;
}

}  // namespace

int main() {
  RegisterClasses();
  Line("outside.next", Format("ret=%ld", static_cast<long>(CallNextHookEx(nullptr, HCBT_CREATEWND, 0, 0))));

  g_first = SetWindowsHookExA(WH_CBT, First, nullptr, GetCurrentThreadId());
  g_second = SetWindowsHookExA(WH_CBT, Second, nullptr, GetCurrentThreadId());
  Line("install", Format("first=%d second=%d", g_first != nullptr, g_second != nullptr));

  HWND top = Make("t", "Plain", WS_POPUP, 10, 20, 30, 40);
  Line("create.top", Format("ret=%d", top != nullptr));
  HWND child = Make("c", "Plain", WS_CHILD, 1, 2, 3, 4, top, 5);
  Line("create.child", Format("ret=%d", child != nullptr));

  g_refuse = true;
  HWND refusedTop = Make("r", "Plain", WS_POPUP, 0, 0, 5, 5);
  Line("refuse.top", Format("ret=%d", refusedTop != nullptr));
  HWND refusedChild = Make("q", "Plain", WS_CHILD, 0, 0, 5, 5, top, 6);
  // The child count is not read: "children=1" means that c is still the first child of t after the
  // refusal.
  Line("refuse.child", Format("ret=%d children=%d", refusedChild != nullptr, GetWindow(top, GW_CHILD) == child));
  g_refuse = false;

  g_subclass = true;
  HWND sub = Make("s", "Plain", WS_POPUP, 0, 0, 5, 5);
  // The flag acts on every "Plain" creation, so it is cleared at once; the window already made
  // keeps Subclass.
  g_subclass = false;
  Line("subclass.create", Format("ret=%d proc_is_sub=%d", sub != nullptr,
                                 GetWindowLongPtrA(sub, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Subclass)));
  SendMessageA(sub, WM_USER, 0, 0);
  Line("subclass.send");
  DestroyWindow(sub);
  Line("subclass.destroy");

  const BOOL unhooked = UnhookWindowsHookEx(g_second);
  // Clearing the error first ensures that the value printed comes from the second removal.
  SetLastError(0);
  const BOOL again = UnhookWindowsHookEx(g_second);
  const DWORD error = GetLastError();
  Line("unhook", Format("ret=%d again=%d error=%lu", unhooked, again, static_cast<unsigned long>(error)));
  HWND after = Make("a", "Plain", WS_POPUP, 0, 0, 5, 5);
  Line("unhook.create", Format("ret=%d", after != nullptr));
  UnhookWindowsHookEx(g_first);
  HWND none = Make("n", "Plain", WS_POPUP, 0, 0, 5, 5);
  Line("unhook.all", Format("ret=%d", none != nullptr));

  DestroyWindow(none);
  DestroyWindow(after);
  Line("cleanup");

  // First is installed again for its DESTROYWND tokens. d and e are children of c, itself a child
  // of t: d is destroyed alone, then t takes c and e with it, and the log shows which of them the
  // hook is told about.
  g_first = SetWindowsHookExA(WH_CBT, First, nullptr, GetCurrentThreadId());
  HWND d = Make("d", "Plain", WS_CHILD, 0, 0, 5, 5, child, 7);
  Make("e", "Plain", WS_CHILD, 0, 0, 5, 5, child, 8);
  Line("destroy.setup");
  DestroyWindow(d);
  Line("destroy.child");
  DestroyWindow(top);
  Line("destroy.tree");
  UnhookWindowsHookEx(g_first);
  return 0;
}
