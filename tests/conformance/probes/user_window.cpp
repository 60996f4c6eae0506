// Message sequences of creating, showing, moving, sizing, painting and
// destroying windows, children included, and the tree they leave.
#include "user_log.h"

using namespace userlog;

namespace {

// Runs four scenarios in turn, each of which builds its own small window tree, acts on it in short
// steps and closes a step with a labelled Line. Many calls have one label straight after them and
// a second after Pump, which keeps what a call sends at once apart from what only arrives through
// the queue. The scenarios share g_hook and g_windows: the hook is set only around a creation that
// is to fail, and g_windows is cleared before the next scenario uses the same short names again.
const DWORD kChild = WS_CHILD | WS_VISIBLE;

// Walks the siblings in z-order, topmost first, so the text shows stacking as well as membership.
// Only direct children are listed, and a window without any gives "children=none".
std::string Children(HWND parent) {
  std::string s;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) s += (s.empty() ? "" : ",") + Name(c);
  return "children=" + (s.empty() ? std::string("none") : s);
}

// Takes handles of destroyed windows too: both queries then answer 0 and the text is, say, "a=0h".
// IsWindowVisible also looks at the ancestors, so a WS_VISIBLE child under a hidden parent reads
// "1h".
std::string Alive(HWND hwnd) {
  return Name(hwnd) + "=" + (IsWindow(hwnd) ? "1" : "0") + (IsWindowVisible(hwnd) ? "v" : "h");
}

LRESULT g_refuseAnswer = 0;
UINT g_refuseAt = 0;
// Answers the one message chosen in g_refuseAt; for any other it returns false and leaves *result
// untouched. Both globals must be set before g_hook points here.
bool Refuse(HWND, UINT msg, WPARAM, LPARAM, LRESULT *result) {
  if (msg != g_refuseAt) return false;
  *result = g_refuseAnswer;
  return true;
}

void Creation() {
  HWND top = Make("t", "Plain", WS_POPUP, 100, 50, 200, 150);
  Line("create.top_hidden");
  HWND a = Make("a", "Plain", kChild, 10, 20, 30, 40, top, 7);
  Line("create.child_visible");
  HWND b = Make("b", "Plain", WS_CHILD, 50, 20, 30, 40, top, 8, WS_EX_NOPARENTNOTIFY);
  Line("create.child_hidden_noparentnotify");
  // An empty child lying partly outside its parent is still a real window and belongs in the tree
  // listed below.
  HWND c = Make("c", "Plain", kChild, -5, -5, 0, 0, top, 9);
  Line("create.child_empty_negative");
  Line("create.tree", Children(top));
  RECT rc;
  // Screen coordinates: the parent's 100,50 plus the child's 10,20 gives 110,70, and the 30 by 40
  // size puts the other corner at 140,110.
  GetWindowRect(a, &rc);
  Line("create.rect", Format("a=%ld,%ld,%ld,%ld", static_cast<long>(rc.left), static_cast<long>(rc.top),
                             static_cast<long>(rc.right), static_cast<long>(rc.bottom)));
  DestroyWindow(top);
  // The children were never destroyed by name; they go with their parent, and their old handles
  // serve only as questions to Alive.
  Line("create.cleanup", Alive(a) + " " + Alive(b) + " " + Alive(c));

  // The two messages refuse creation by different answers, FALSE for WM_NCCREATE and -1 for
  // WM_CREATE. Either way the creating call yields null, but the windows have come a different
  // distance by then.
  for (const auto &refusal : {std::make_pair(WM_NCCREATE, LRESULT(FALSE)), std::make_pair(WM_CREATE, LRESULT(-1))}) {
    g_refuseAt = refusal.first;
    g_refuseAnswer = refusal.second;
    g_hook = Refuse;
    HWND p = Make("p", "Plain", WS_POPUP, 0, 0, 50, 50);
    g_hook = nullptr;
    Line(refusal.first == WM_NCCREATE ? "create.refused_top_nccreate" : "create.refused_top_create",
         Format("ret=%d", p != nullptr));
    HWND o = Make("o", "Plain", WS_POPUP, 0, 0, 50, 50);
    // This sibling is created with the hook off, so the list after the refusal should still name r
    // and must not name q.
    Make("r", "Plain", kChild, 0, 0, 10, 10, o, 3);
    Line("create.refused_setup");
    g_hook = Refuse;
    HWND q = Make("q", "Plain", kChild, 0, 0, 10, 10, o, 4);
    g_hook = nullptr;
    Line(refusal.first == WM_NCCREATE ? "create.refused_child_nccreate" : "create.refused_child_create",
         Format("ret=%d", q != nullptr) + " " + Children(o));
    DestroyWindow(o);
    // The next round makes p, o, r and q again, so the names of this round have to go first.
    g_windows.clear();
    Line("create.refused_cleanup");
  }
}

void ShowMoveSize() {
  HWND top = Make("t", "Plain", WS_POPUP, 100, 50, 200, 150);
  HWND a = Make("a", "Plain", kChild, 10, 20, 30, 40, top, 1);
  HWND b = Make("b", "Plain", WS_CHILD, 60, 20, 30, 40, top, 2);
  Pump();
  Line("show.setup");

  // SW_SHOWNA shows the window without activating it, which keeps activation messages out of the
  // sequence.
  ShowWindow(top, SW_SHOWNA);
  Line("show.top", Format("visible=%d", IsWindowVisible(top)));
  Pump();
  Line("show.top_pump");
  // ShowWindow returns the former visibility, so a nonzero value is due here. As an argument it
  // runs before Line does.
  Line("show.again", Format("ret=%d", ShowWindow(top, SW_SHOWNA)));
  ShowWindow(b, SW_SHOWNA);
  Line("show.child");
  Pump();
  Line("show.child_pump");
  ShowWindow(b, SW_SHOWNA);
  Line("show.child_again_showna");
  ShowWindow(b, SW_SHOW);
  Line("show.child_again_show");
  ShowWindow(b, SW_SHOWNOACTIVATE);
  Line("show.child_again_shownoactivate");
  Pump();
  Line("show.child_again_pump");

  MoveWindow(a, 12, 24, 30, 40, TRUE);
  Line("move.child_repaint");
  Pump();
  Line("move.child_repaint_pump");
  MoveWindow(a, 12, 24, 50, 60, FALSE);
  Line("size.child_norepaint");
  Pump();
  Line("size.child_norepaint_pump");
  SetWindowPos(a, nullptr, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Line("size.child_smaller");
  Pump();
  Line("size.child_smaller_pump");
  // Position and size are exactly those the window already has, 12,24 and 40 by 30, with neither
  // SWP_NOMOVE nor SWP_NOSIZE given, so the system itself must find that nothing changes.
  SetWindowPos(a, nullptr, 12, 24, 40, 30, SWP_NOZORDER | SWP_NOACTIVATE);
  Line("pos.unchanged");
  Pump();
  Line("pos.unchanged_pump");
  // SWP_NOZORDER must be absent here, or HWND_BOTTOM would be ignored.
  SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Line("zorder.bottom", Children(top));
  Pump();
  Line("zorder.bottom_pump");

  HWND r = Make("r", "Redraw", kChild, 100, 80, 20, 20, top, 3);
  Pump();
  Line("redraw.create");
  SetWindowPos(r, nullptr, 0, 0, 30, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  Line("redraw.wider");
  // Asks for the same 30 by 20 again, to set a resize without change against the real one above.
  SetWindowPos(r, nullptr, 0, 0, 30, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  Line("redraw.same");
  MoveWindow(r, 100, 80, 40, 25, TRUE);
  Line("redraw.movewindow_repaint");
  Pump();
  Line("redraw.movewindow_repaint_pump");
  SetWindowPos(r, nullptr, 0, 0, 20, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Line("redraw.smaller");
  Pump();
  Line("redraw.smaller_pump");
  // SWP_FRAMECHANGED forces WM_NCCALCSIZE although neither size nor position changes.
  SetWindowPos(r, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  Line("pos.framechanged");
  Pump();
  Line("pos.framechanged_pump");
  // The window does move, from x 100 to 104, but SWP_NOSENDCHANGING suppresses
  // WM_WINDOWPOSCHANGING.
  SetWindowPos(r, nullptr, 104, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
  Line("pos.nosendchanging");
  Pump();
  Line("pos.nosendchanging_pump");

  ShowWindow(a, SW_HIDE);
  Line("hide.child", Alive(a));
  Pump();
  Line("hide.child_pump");
  Line("hide.again", Format("ret=%d", ShowWindow(a, SW_HIDE)));
  DestroyWindow(top);
  Line("show.cleanup");
  g_windows.clear();
}

void Painting() {
  HWND top = Make("t", "Brush", WS_POPUP, 100, 50, 200, 150);
  HWND a = Make("a", "Brush", kChild, 10, 20, 30, 40, top, 1);
  HWND clip = Make("k", "Plain", kChild | WS_CLIPCHILDREN, 100, 20, 60, 60, top, 2);
  HWND kc = Make("kc", "Plain", kChild, 5, 5, 10, 10, clip, 3);
  ShowWindow(top, SW_SHOWNA);
  Pump();
  Line("paint.setup");

  // The part overlaps child a, which covers 10,20 to 40,60, in the strip from 10,20 to 40,30.
  RECT part = {5, 5, 50, 30};
  InvalidateRect(top, &part, TRUE);
  Pump();
  Line("paint.parent_part_erase");
  InvalidateRect(top, nullptr, FALSE);
  Pump();
  Line("paint.parent_whole_noerase");
  InvalidateRect(a, nullptr, TRUE);
  Pump();
  Line("paint.child_only");
  InvalidateRect(clip, nullptr, TRUE);
  Pump();
  Line("paint.clipchildren");
  InvalidateRect(kc, nullptr, FALSE);
  // UpdateWindow sends WM_PAINT straight to the window procedure, so the Pump after it should find
  // no paint left for kc.
  UpdateWindow(kc);
  Line("paint.updatewindow");
  Pump();
  Line("paint.updatewindow_pump");
  RECT ur = {1, 2, 3, 4};
  InvalidateRect(a, &ur, FALSE);
  RECT got;
  const BOOL any = GetUpdateRect(a, &got, FALSE);
  // Validation comes before the report is built, so the GetUpdateRect inside Format should answer
  // 0 while got still holds 1,2,3,4.
  ValidateRect(a, nullptr);
  Line("paint.getupdaterect",
       Format("ret=%d rc=%ld,%ld,%ld,%ld after=%d", any, static_cast<long>(got.left), static_cast<long>(got.top),
              static_cast<long>(got.right), static_cast<long>(got.bottom), GetUpdateRect(a, nullptr, FALSE)));
  Pump();
  Line("paint.validated_pump");
  InvalidateRect(a, &ur, TRUE);
  // Passing TRUE has the background erased now if that is pending, but the region stays invalid,
  // so WM_PAINT is still due in the Pump.
  GetUpdateRect(a, nullptr, TRUE);
  Line("paint.getupdaterect_erase");
  Pump();
  Line("paint.getupdaterect_erase_pump");
  RECT band = {0, 0, 30, 10};
  InvalidateRect(a, nullptr, TRUE);
  // Takes the top 10 rows off the invalid 30 by 40 area, leaving 0,10 to 30,40 to paint.
  ValidateRect(a, &band);
  Pump();
  Line("paint.validated_band_pump");

  PostMessageA(a, WM_USER, 0, 0);
  // Invalidated between two posts on purpose: WM_PAINT is made only when no posted message waits,
  // so both user messages come first.
  InvalidateRect(a, nullptr, FALSE);
  PostMessageA(a, WM_USER + 1, 0, 0);
  Pump();
  Line("paint.after_posted");
  DestroyWindow(top);
  Line("paint.cleanup");
  g_windows.clear();
}

void Destruction() {
  HWND top = Make("t", "Brush", WS_POPUP, 100, 50, 200, 150);
  HWND a = Make("a", "Brush", kChild, 10, 20, 30, 40, top, 1);
  HWND a1 = Make("a1", "Plain", kChild, 2, 2, 10, 10, a, 2);
  HWND b = Make("b", "Plain", kChild, 60, 20, 30, 40, top, 3);
  ShowWindow(top, SW_SHOWNA);
  Pump();
  Line("destroy.setup");

  DestroyWindow(b);
  Line("destroy.child_visible", Alive(b));
  Pump();
  Line("destroy.child_visible_pump");
  HWND h = Make("h", "Plain", WS_CHILD, 60, 20, 30, 40, top, 4);
  Pump();
  Line("destroy.setup_hidden");
  DestroyWindow(h);
  Line("destroy.child_hidden");
  Pump();
  Line("destroy.child_hidden_pump");
  // The handle is already dead, so DestroyWindow fails and returns 0.
  Line("destroy.again", Format("ret=%d", DestroyWindow(h)));

  HWND c = Make("c", "Plain", kChild, 120, 20, 30, 40, top, 5);
  Pump();
  Line("destroy.setup_tree", Children(top));
  // One call takes down three levels: a1 is a child of a, not of top.
  DestroyWindow(top);
  Line("destroy.tree", Alive(top) + " " + Alive(a) + " " + Alive(a1) + " " + Alive(c));
  Pump();
  Line("destroy.tree_pump");
  g_windows.clear();
}

}  // namespace

int main() {
  RegisterClasses();
  Creation();
  ShowMoveSize();
  Painting();
  Destruction();
  return 0;
}
