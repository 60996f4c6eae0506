/*
 * Checks which messages windows get, in what order and with what values, as they are created,
 * moved, restacked, shown and destroyed. The usual test builds windows of the recording class,
 * clears the log, makes a call and compares the log with a written list of message names. Where a
 * test must act in the middle of a call, it sets a hook on the shared recorder; the hook looks at
 * a message, answers it, edits its structure or destroys a window. Hooks capture the test's locals
 * by reference, so they may run only while those locals live.
 */
#include <algorithm>

#include "user_recorder.h"

namespace usertest {
namespace {

using Window = UserTest;

// The log is cleared once the parent stands, so what is compared comes from creating the child
// alone, on the child and on its parent.
TEST_F(Window, CreationSendsTheDocumentedSequence) {
  HWND top = MakeTop("RecWnd", 100, 50, 400, 300);
  ASSERT_TRUE(top);
  rec.Clear();
  HWND child = MakeChild("RecWnd", top, 10, 20, 30, 40, 7);
  ASSERT_TRUE(child);
  // Shown in a shown parent: erased at once, before WM_WINDOWPOSCHANGED.
  EXPECT_EQ("NCCREATE NCCALCSIZE CREATE SIZE MOVE SHOWWINDOW POSCHANGING ERASEBKGND POSCHANGED",
            Names(rec.Messages(child)));
  EXPECT_EQ("PARENTNOTIFY", Names(rec.Messages(top)));
  const Rec size = rec.Of(WM_SIZE)[0];
  // Width is in the low word, height in the high word. The window has no frame, so its client area
  // has the full 30 by 40 asked for.
  EXPECT_EQ(MAKELPARAM(30, 40), size.lParam);
  EXPECT_EQ(MAKELPARAM(10, 20), rec.Of(WM_MOVE)[0].lParam);
  // The low word names the event and the high word holds the child's identifier, the 7 passed to
  // MakeChild.
  EXPECT_EQ(MAKEWPARAM(WM_CREATE, 7), rec.Of(WM_PARENTNOTIFY)[0].wParam);

  // The window is not yet visible while WM_CREATE runs.
  bool visibleInCreate = true;
  // Visibility has to be read inside the handler: once MakeChild returns, the style bit is set.
  // Returning false leaves the message to its normal handling, so the hook observes without
  // changing the creation.
  rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT *) {
    if (m == WM_CREATE) visibleInCreate = IsWindowVisible(h);
    return false;
  };
  HWND second = MakeChild("RecWnd", top, 0, 0, 5, 5);
  EXPECT_FALSE(visibleInCreate);
  EXPECT_TRUE(IsWindowVisible(second));
  EXPECT_EQ(7, GetDlgCtrlID(child));
  EXPECT_EQ(child, GetDlgItem(top, 7));
  EXPECT_EQ(top, GetParent(child));
  // A new child goes to the bottom of its siblings.
  EXPECT_EQ(child, GetWindow(top, GW_CHILD));
  EXPECT_EQ(second, GetWindow(child, GW_HWNDNEXT));
}

// The two messages refuse in different ways: WM_NCCREATE with FALSE, WM_CREATE with -1. Neither
// refusal leads to WM_DESTROY, but WM_NCDESTROY still comes, so a handler can release there what
// it set up in WM_NCCREATE.
TEST_F(Window, RefusedCreationReturnsNullAndLeavesNoWindow) {
  struct Case {
    UINT refuseAt;
    LRESULT answer;
    const char *sequence;
  } cases[] = {
      {WM_CREATE, -1, "NCCREATE NCCALCSIZE CREATE NCDESTROY"},
      {WM_NCCREATE, FALSE, "NCCREATE NCDESTROY"},
  };
  for (const Case &c : cases) {
    rec.Clear();
    HWND seen = nullptr;
    rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT *r) {
      // MakeTop returns null here, so the handle has to be kept from the messages to ask
      // afterwards whether the window is gone.
      seen = h;
      if (m != c.refuseAt) return false;
      *r = c.answer;
      return true;
    };
    EXPECT_EQ(nullptr, MakeTop("RecWnd", 0, 0, 10, 10)) << c.sequence;
    EXPECT_EQ(c.sequence, Names(rec.Messages()));
    EXPECT_FALSE(IsWindow(seen));
  }
  EXPECT_EQ(nullptr, MakeTop("NoSuchClass", 0, 0, 10, 10));
  // A window with WS_CHILD needs a parent; without one no window is made.
  EXPECT_EQ(nullptr, MakeChild("RecWnd", nullptr, 0, 0, 10, 10));
}

// Whatever a handler makes of a window whose creation it then refuses goes
// with that window: no timer or posted message reaches the dead handle, and
// no child outlives it (its parent pointer would dangle).
TEST_F(Window, RefusedCreationTakesAlongWhatItsHandlerMade) {
  const struct {
    UINT refuseAt;
    LRESULT answer;
  } cases[] = {{WM_NCCREATE, FALSE}, {WM_CREATE, -1}};
  for (const auto &c : cases) {
    HWND refused = nullptr, inner = nullptr;
    rec.Clear();
    rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT *r) {
      // The inner window made below gets the same creation messages. Testing refused, which is set
      // before MakeChild is called, keeps the hook from refusing that one too and from nesting.
      if (m != c.refuseAt || refused) return false;
      refused = h;
      SetTimer(h, 1, 10, nullptr);
      PostMessageA(h, WM_USER, 0, 0);
      // In the WM_NCCREATE round this child is made in a window whose own creation has barely
      // begun; it must succeed all the same.
      inner = MakeChild("RecWnd", h, 0, 0, 5, 5);
      *r = c.answer;
      return true;
    };
    EXPECT_EQ(nullptr, MakeTop("RecWnd", 0, 0, 50, 50));
    // The hook refers to locals of this round, so it is dropped before they go out of scope.
    rec.hook = nullptr;
    ASSERT_TRUE(inner != nullptr) << MsgName(c.refuseAt);
    std::vector<std::pair<HWND, UINT>> seq;
    for (const Rec &r : rec.log)
      if (r.msg == WM_DESTROY || r.msg == WM_NCDESTROY) seq.push_back({r.hwnd, r.msg});
    // The inner window was fully created and gets both messages. The refused one gets WM_NCDESTROY
    // alone, and after its child's.
    const std::vector<std::pair<HWND, UINT>> expected = {
        {inner, WM_DESTROY}, {inner, WM_NCDESTROY}, {refused, WM_NCDESTROY}};
    EXPECT_EQ(expected, seq) << MsgName(c.refuseAt);
    EXPECT_FALSE(IsWindow(inner));
    EXPECT_EQ(nullptr, GetParent(inner));
    EXPECT_FALSE(IsWindowVisible(inner));
    // FALSE says that there was no such timer left to stop.
    EXPECT_FALSE(KillTimer(refused, 1));
    rec.Clear();
    // 50 ms is well past the timer's 10 ms period, so a surviving timer would show up in the log
    // here, as would the posted WM_USER.
    PlatAdvanceClock(50);
    Pump();
    EXPECT_EQ("", Names(rec.Messages())) << MsgName(c.refuseAt);
  }
}

// A shown window leaves the screen before WM_DESTROY: a child with the
// sequence of ShowWindow(SW_HIDE), its parent erasing what it uncovers at
// once; a top-level window without WM_SHOWWINDOW.
TEST_F(Window, DestroyingAShownWindowHidesItFirst) {
  HWND top = MakeTop("RecWnd", 0, 0, 200, 200);
  HWND a = MakeChild("RecWnd", top, 10, 20, 50, 40, 1);
  // Pumping first paints what creation left invalid; the update rectangle read further down then
  // comes from the child's disappearance alone.
  Pump();
  rec.Clear();
  EXPECT_TRUE(DestroyWindow(a));
  EXPECT_EQ("PARENTNOTIFY SHOWWINDOW POSCHANGING ERASEBKGND POSCHANGED DESTROY NCDESTROY", Names(rec.Messages()));
  EXPECT_EQ(top, rec.Of(WM_ERASEBKGND)[0].hwnd);
  EXPECT_EQ(FALSE, static_cast<BOOL>(rec.Of(WM_SHOWWINDOW)[0].wParam));
  RECT u;
  ASSERT_TRUE(GetUpdateRect(top, &u, FALSE));
  // The uncovered area is the child's old place in the parent's client coordinates: from 10, 20 to
  // 10 + 50 = 60 and 20 + 40 = 60.
  EXPECT_EQ(10, u.left);
  EXPECT_EQ(20, u.top);
  EXPECT_EQ(60, u.right);
  EXPECT_EQ(60, u.bottom);

  rec.Clear();
  EXPECT_TRUE(DestroyWindow(top));
  EXPECT_EQ("POSCHANGING POSCHANGED DESTROY NCDESTROY", Names(rec.Messages()));
}

// The tree is top with children a and b, and a1 inside a. WM_DESTROY walks it from the parent
// down, a whole branch before the next sibling; WM_NCDESTROY walks it from the leaves up. A parent
// may thus still reach its children in WM_DESTROY, and they are gone by its WM_NCDESTROY.
TEST_F(Window, DestructionGoesParentFirstAndNcDestroyChildrenFirst) {
  HWND top = MakeTop("RecWnd", 0, 0, 100, 100);
  HWND a = MakeChild("RecWnd", top, 0, 0, 10, 10, 1);
  HWND a1 = MakeChild("RecWnd", a, 0, 0, 5, 5, 2);
  HWND b = MakeChild("RecWnd", top, 20, 0, 10, 10, 3);
  ASSERT_TRUE(SetTimer(a1, 5, 100, nullptr));
  // SetCapture returns the window that had the capture before; null shows that nothing held it at
  // the start.
  ASSERT_EQ(nullptr, SetCapture(b));
  rec.Clear();
  EXPECT_TRUE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> seq;
  for (const Rec &r : rec.log)
    if (r.msg == WM_DESTROY || r.msg == WM_NCDESTROY) seq.push_back({r.hwnd, r.msg});
  const std::vector<std::pair<HWND, UINT>> expected = {{top, WM_DESTROY}, {a, WM_DESTROY},    {a1, WM_DESTROY},
                                                       {b, WM_DESTROY},   {a1, WM_NCDESTROY}, {a, WM_NCDESTROY},
                                                       {b, WM_NCDESTROY}, {top, WM_NCDESTROY}};
  EXPECT_EQ(expected, seq);
  EXPECT_EQ(0u, rec.Of(WM_CAPTURECHANGED).size());  // the capture goes with its window, untold
  for (HWND h : {top, a, a1, b}) EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(nullptr, GetCapture());
  EXPECT_FALSE(KillTimer(a1, 5));  // the timer went with its window
  EXPECT_FALSE(DestroyWindow(top));
  // A dead handle is harmless to both calls: sending answers 0, posting reports failure.
  EXPECT_EQ(0, SendMessageA(a, WM_USER, 0, 0));
  EXPECT_FALSE(PostMessageA(a, WM_USER, 0, 0));
}

// Control nests here: WM_USER destroys the child, and the child's WM_DESTROY tries to destroy it
// again, destroys its parent and then asks for a new child in that parent.
TEST_F(Window, HandlersMayDestroyDuringTheirOwnMessages) {
  HWND top = MakeTop("RecWnd", 0, 0, 100, 100);
  HWND child = MakeChild("RecWnd", top, 0, 0, 10, 10);
  BOOL again = TRUE, parentFromChild = TRUE;
  // Neither null nor a real window, so the null expected below can come only from MakeChild having
  // run and failed.
  HWND late = reinterpret_cast<HWND>(1);
  rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT *) {
    if (h == child && m == WM_USER) DestroyWindow(child);
    if (h == child && m == WM_DESTROY) {
      // The nested call must return FALSE without sending WM_DESTROY again; otherwise this hook
      // would call itself without end.
      again = DestroyWindow(child);
      parentFromChild = DestroyWindow(top);  // the parent goes, the child with it
      late = MakeChild("RecWnd", top, 0, 0, 1, 1);
    }
    return false;
  };
  // The window dies while its message is being handled, yet SendMessageA still returns to the
  // caller with the handler's answer.
  EXPECT_EQ(0, SendMessageA(child, WM_USER, 0, 0));
  EXPECT_FALSE(again);
  EXPECT_TRUE(parentFromChild);
  EXPECT_EQ(nullptr, late);  // no child for a window being destroyed
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(top));
  // One for each of the two windows: the child is reached both by its own destruction and by its
  // parent's, but ends once.
  EXPECT_EQ(2u, rec.Of(WM_NCDESTROY).size());
}

// A handler may destroy a child in any message of a call that creates,
// moves or shows it: the call fails when it could still tell (FALSE, or no
// handle), and nothing more reaches the child once DestroyWindow returned.
TEST_F(Window, ACallStopsSendingToAChildAHandlerDestroyed) {
  enum Call { kCreate, kResize, kShow };
  const struct Case {
    Call call;
    UINT msg;
    bool inParent;  // the parent's handler destroys the child
    // SetWindowPos has done its work by WM_WINDOWPOSCHANGED, so from there on it answers TRUE even
    // though the child is gone. Creation has a handle to return, so it fails at whichever message
    // the child was destroyed.
    BOOL result;
  } cases[] = {
      {kCreate, WM_NCCREATE, false, FALSE},
      {kCreate, WM_NCCALCSIZE, false, FALSE},
      {kCreate, WM_CREATE, false, FALSE},
      {kCreate, WM_SIZE, false, FALSE},
      {kCreate, WM_MOVE, false, FALSE},
      {kCreate, WM_PARENTNOTIFY, true, FALSE},
      {kCreate, WM_SHOWWINDOW, false, FALSE},
      {kCreate, WM_WINDOWPOSCHANGING, false, FALSE},
      {kCreate, WM_ERASEBKGND, false, FALSE},
      {kCreate, WM_WINDOWPOSCHANGED, false, FALSE},
      {kResize, WM_WINDOWPOSCHANGING, false, FALSE},
      {kResize, WM_NCCALCSIZE, false, FALSE},
      {kResize, WM_ERASEBKGND, true, FALSE},
      {kResize, WM_WINDOWPOSCHANGED, false, TRUE},
      {kResize, WM_MOVE, false, TRUE},
      {kShow, WM_WINDOWPOSCHANGING, false, FALSE},
      {kShow, WM_ERASEBKGND, false, FALSE},
      {kShow, WM_WINDOWPOSCHANGED, false, TRUE},
  };
  for (const Case &c : cases) {
    // Indexed by Call, so the order must match the enumeration.
    static const char *const kCallNames[] = {"create", "resize", "show"};
    SCOPED_TRACE(std::string(kCallNames[c.call]) + " " + MsgName(c.msg));
    HWND top = MakeTop("RecWnd", 0, 0, 200, 200);
    HWND child = nullptr;
    // For kCreate the child stays null until the hook sees it. For kShow it is made without
    // WS_VISIBLE, so that there is something to show.
    if (c.call != kCreate)
      child = MakeChild("RecWnd", top, 10, 10, 50, 50, 0, c.call == kShow ? WS_CHILD : WS_CHILD | WS_VISIBLE);
    size_t mark = 0;
    bool armed = true;
    rec.Clear();
    rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT *) {
      // While MakeChild is still running, its result is not available; the first message to a
      // window other than top gives the child's handle.
      if (h != top && child == nullptr) child = h;
      // The comparison picks the receiver: the parent's message when inParent is true, the child's
      // when it is false.
      if (armed && m == c.msg && (h == top) == c.inParent) {
        // Disarmed before the call, because destroying a shown child sends some of the same
        // messages again, WM_WINDOWPOSCHANGING for one, and the hook would destroy it twice.
        armed = false;
        EXPECT_TRUE(DestroyWindow(child));
        // Taken after DestroyWindow returned, so the child's own WM_DESTROY and WM_NCDESTROY lie
        // before the mark and do not count as late.
        mark = rec.log.size();
      }
      return false;
    };
    BOOL result = FALSE;
    switch (c.call) {
      case kCreate: result = MakeChild("RecWnd", top, 10, 10, 50, 50) != nullptr; break;
      case kResize: result = SetWindowPos(child, nullptr, 20, 20, 80, 80, SWP_NOZORDER); break;
      case kShow:
        result = SetWindowPos(child, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        break;
    }
    rec.hook = nullptr;
    // A mark of 0 means that the message in question never came and the case tested nothing.
    ASSERT_NE(0u, mark);
    EXPECT_EQ(c.result, result);
    EXPECT_FALSE(IsWindow(child));
    std::vector<Rec> late(rec.log.begin() + static_cast<std::ptrdiff_t>(mark), rec.log.end());
    EXPECT_TRUE(std::none_of(late.begin(), late.end(), [&](const Rec &r) { return r.hwnd == child; }));
    // A new parent is made for each case, so this one goes before the next begins.
    DestroyWindow(top);
  }
}

TEST_F(Window, MovingAndSizingSendPosChangedThenMoveAndSize) {
  HWND top = MakeTop("RecWnd", 0, 0, 200, 200);
  HWND child = MakeChild("RecWnd", top, 10, 10, 50, 50);
  rec.Clear();
  // Both place and size change, from 10, 10 and 50 by 50, so both WM_MOVE and WM_SIZE follow.
  EXPECT_TRUE(MoveWindow(child, 20, 30, 60, 70, FALSE));
  EXPECT_EQ("POSCHANGING NCCALCSIZE POSCHANGED MOVE SIZE", Names(rec.Messages(child)));
  EXPECT_EQ(MAKELPARAM(60, 70), rec.Of(WM_SIZE)[0].lParam);
  EXPECT_EQ(MAKELPARAM(20, 30), rec.Of(WM_MOVE)[0].lParam);
  // TRUE means that lParam points to the larger structure, with the old rectangles beside the new
  // one.
  EXPECT_EQ(TRUE, static_cast<BOOL>(rec.Of(WM_NCCALCSIZE)[0].wParam));

  // Nothing changes: WM_WINDOWPOSCHANGING alone.
  rec.Clear();
  EXPECT_TRUE(MoveWindow(child, 20, 30, 60, 70, FALSE));
  EXPECT_EQ("POSCHANGING", Names(rec.Messages(child)));
  rec.Clear();
  // One pixel wider and not moved: SWP_NOMOVE makes the zeros given for the place count for
  // nothing, and WM_MOVE stays out.
  SetWindowPos(child, nullptr, 0, 0, 61, 70, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ("POSCHANGING NCCALCSIZE POSCHANGED SIZE", Names(rec.Messages(child)));
  rec.Clear();
  // The size is the one it has and x goes from 20 to 25, so there is no WM_NCCALCSIZE and no
  // WM_SIZE.
  SetWindowPos(child, nullptr, 25, 30, 61, 70, SWP_NOZORDER);
  EXPECT_EQ("POSCHANGING POSCHANGED MOVE", Names(rec.Messages(child)));

  RECT rc;
  GetWindowRect(child, &rc);
  // Screen coordinates, which equal the parent's here because top lies at 0, 0: right is 25 + 61 =
  // 86 and bottom 30 + 70 = 100.
  EXPECT_EQ(25, rc.left);
  EXPECT_EQ(86, rc.right);
  EXPECT_EQ(100, rc.bottom);
  GetClientRect(child, &rc);
  EXPECT_EQ(61, rc.right);
  EXPECT_EQ(0, rc.left);

  // A handler of WM_WINDOWPOSCHANGING may change the new place.
  rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM lp, LRESULT *) {
    // lParam points to the structure that the call reads back after the handler, so the width
    // becomes 5 while the height stays at the 100 asked for.
    if (h == child && m == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS *>(lp)->cx = 5;
    return false;
  };
  MoveWindow(child, 0, 0, 100, 100, FALSE);
  GetClientRect(child, &rc);
  EXPECT_EQ(5, rc.right);
  EXPECT_EQ(100, rc.bottom);
}

// WM_WINDOWPOSCHANGING carries what the caller gave; WM_WINDOWPOSCHANGED
// where the window is, and says what stayed.
TEST_F(Window, WindowPosMessagesCarryTheCallersValuesThenTheOutcome) {
  HWND top = MakeTop("RecWnd", 0, 0, 200, 200);
  HWND a = MakeChild("RecWnd", top, 10, 10, 50, 50);
  // A sibling below a gives the z-order something to change; alone, a would be top and bottom at
  // once.
  MakeChild("RecWnd", top, 70, 10, 50, 50);
  WINDOWPOS changing = {}, changed = {};
  rec.hook = [&](HWND h, UINT m, WPARAM, LPARAM lp, LRESULT *) {
    if (h == a && m == WM_WINDOWPOSCHANGING) changing = *reinterpret_cast<WINDOWPOS *>(lp);
    if (h == a && m == WM_WINDOWPOSCHANGED) changed = *reinterpret_cast<WINDOWPOS *>(lp);
    return false;
  };
  constexpr UINT kStayed = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
  // The rows build on each other and must keep their order. The first shrinks the window to 40 by
  // 30 at 10, 10. The second moves it to 12, 14 and repeats the size, so SWP_NOSIZE is reported
  // though not given. The third sends it to the bottom. The last raises it with the place and size
  // it already has, so both are reported as stayed.
  const struct {
    HWND after;
    int x, y, cx, cy;
    UINT flags;
    UINT stayed;  // of SWP_NOMOVE, SWP_NOSIZE, SWP_NOZORDER in WM_WINDOWPOSCHANGED
    int left;     // where it is then
  } cases[] = {
      {nullptr, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER, SWP_NOMOVE | SWP_NOZORDER, 10},
      {nullptr, 12, 14, 40, 30, SWP_NOZORDER, SWP_NOSIZE | SWP_NOZORDER, 12},
      {HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE, SWP_NOMOVE | SWP_NOSIZE, 12},
      {HWND_TOP, 12, 14, 40, 30, 0, SWP_NOMOVE | SWP_NOSIZE, 12},
  };
  for (const auto &c : cases) {
    // Cleared so that a round without WM_WINDOWPOSCHANGED shows zeros and not the last round's
    // values.
    changed = WINDOWPOS{};
    SetWindowPos(a, c.after, c.x, c.y, c.cx, c.cy, c.flags);
    // In the third row the caller's x is 0 and arrives as 0, although SWP_NOMOVE keeps the window
    // at 12, which is what the later message carries.
    EXPECT_EQ(c.x, changing.x);
    EXPECT_EQ(c.cx, changing.cx);
    EXPECT_EQ(c.flags, changing.flags);
    EXPECT_EQ(c.stayed, changed.flags & kStayed) << c.flags;
    EXPECT_EQ(c.left, changed.x);
    EXPECT_EQ(40, changed.cx);
  }
}

// A child of a window not shown changes only its style; SW_SHOWNA shows a
// shown window once more; a top-level window shown comes to the top.
TEST_F(Window, ShowWindowFollowsTheParentsVisibility) {
  HWND top = MakeTop("RecWnd", 0, 0, 100, 100, WS_POPUP);
  rec.Clear();
  HWND a = MakeChild("RecWnd", top, 0, 0, 10, 10);
  EXPECT_EQ("NCCREATE NCCALCSIZE CREATE SIZE MOVE SHOWWINDOW", Names(rec.Messages(a)));
  EXPECT_TRUE(GetWindowLongA(a, GWL_STYLE) & WS_VISIBLE);
  rec.Clear();
  // ShowWindow returns the earlier state of the window's own style bit: TRUE here, even though the
  // hidden parent kept the child off the screen.
  EXPECT_TRUE(ShowWindow(a, SW_HIDE));
  EXPECT_EQ("SHOWWINDOW", Names(rec.Messages(a)));
  EXPECT_FALSE(GetWindowLongA(a, GWL_STYLE) & WS_VISIBLE);

  HWND other = MakeTop("RecWnd", 0, 0, 100, 100);
  EXPECT_EQ(other, GetTopWindow(nullptr));
  rec.Clear();
  // FALSE, since the window was hidden before; showing it also lifts it above other, which was on
  // top until now.
  EXPECT_FALSE(ShowWindow(top, SW_SHOWNA));
  EXPECT_EQ(top, GetTopWindow(nullptr));
  rec.Clear();
  EXPECT_TRUE(ShowWindow(top, SW_SHOWNA));
  EXPECT_EQ("SHOWWINDOW POSCHANGING", Names(rec.Messages(top)));
  rec.Clear();
  // For a window already shown and on top, SW_SHOW sends nothing, unlike SW_SHOWNA just before.
  EXPECT_TRUE(ShowWindow(top, SW_SHOW));
  EXPECT_EQ("", Names(rec.Messages(top)));
}

TEST_F(Window, ShowHideAndZOrder) {
  HWND top = MakeTop("RecWnd", 0, 0, 200, 200);
  HWND a = MakeChild("RecWnd", top, 0, 0, 50, 50);
  HWND b = MakeChild("RecWnd", top, 0, 0, 50, 50);
  EXPECT_EQ(a, GetWindow(top, GW_CHILD));
  // As the later child, b starts below a; the call lifts it over its sibling.
  SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(b, GetWindow(top, GW_CHILD));
  EXPECT_EQ(a, GetWindow(b, GW_HWNDNEXT));
  SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(b, GetWindow(a, GW_HWNDLAST));
  EXPECT_EQ(b, GetWindow(a, GW_HWNDNEXT));

  rec.Clear();
  SetWindowPos(a, HWND_TOP, 5, 5, 10, 10, SWP_HIDEWINDOW);
  EXPECT_FALSE(IsWindowVisible(a));
  EXPECT_EQ(0u, rec.Of(WM_SHOWWINDOW).size());  // SetWindowPos sends no WM_SHOWWINDOW
  // The result is the former visibility, not success: TRUE for hiding a shown window, then FALSE
  // for showing a hidden one.
  EXPECT_TRUE(ShowWindow(b, SW_HIDE));
  EXPECT_FALSE(ShowWindow(b, SW_SHOW));
  EXPECT_EQ(2u, rec.Of(WM_SHOWWINDOW).size());
  // A hidden parent hides its children.
  ShowWindow(top, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(b));
  // The child's own bit stays set. IsWindowVisible also asks the ancestors, so showing the parent
  // again brings the child back.
  EXPECT_TRUE(GetWindowLongA(b, GWL_STYLE) & WS_VISIBLE);
}

TEST_F(Window, CoordinatesNestThroughParents) {
  HWND top = MakeTop("RecWnd", 100, 200, 300, 300);
  HWND child = MakeChild("RecWnd", top, 10, 20, 100, 100);
  HWND grand = MakeChild("RecWnd", child, 1, 2, 10, 10);
  POINT pt = {3, 4};
  ClientToScreen(grand, &pt);
  // Each level adds its offset: 100 + 10 + 1 + 3 = 114 across and 200 + 20 + 2 + 4 = 226 down.
  EXPECT_EQ(114, pt.x);
  EXPECT_EQ(226, pt.y);
  ScreenToClient(child, &pt);
  // The child's origin is at 110, 220 on the screen, which leaves 4 and 6.
  EXPECT_EQ(4, pt.x);
  EXPECT_EQ(6, pt.y);
  RECT rc;
  GetWindowRect(grand, &rc);
  EXPECT_EQ(111, rc.left);
  EXPECT_EQ(232, rc.bottom);
  EXPECT_EQ(1920, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(1080, GetSystemMetrics(SM_CYSCREEN));
  // The innermost window covers x from 111 up to but not including 121, and y from 222 to 232, so
  // it holds 112, 223. At x = 125 the point is past it and falls to its parent.
  EXPECT_EQ(grand, WindowFromPoint(POINT{112, 223}));
  EXPECT_EQ(child, WindowFromPoint(POINT{125, 223}));
}

TEST_F(Window, ClassesRegisterOncePerInstance) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.style = CS_DBLCLKS | CS_PARENTDC;
  wc.lpszClassName = "OnceClass";
  EXPECT_NE(0, RegisterClassA(&wc));
  EXPECT_EQ(0, RegisterClassA(&wc));
  // Registered without an instance, the class is the program's own: asked
  // for without an instance (the system's classes) it is not found.
  const HINSTANCE hProgram = GetModuleHandleA(nullptr);
  WNDCLASSA got = {};
  EXPECT_FALSE(GetClassInfoA(nullptr, "OnceClass", &got));
  ASSERT_TRUE(GetClassInfoA(hProgram, "onceclass", &got));  // names compare without case
  EXPECT_EQ(static_cast<UINT>(CS_DBLCLKS | CS_PARENTDC), got.style);
  EXPECT_EQ(hProgram, got.hInstance);
  HWND w = MakeTop("OnceClass", 0, 0, 1, 1);
  HWND wProgram = CreateWindowExA(0, "OnceClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, hProgram, nullptr);
  EXPECT_NE(wProgram, nullptr);
  // The class can go once both windows made from it are destroyed; until then the call fails and
  // the class stays registered.
  EXPECT_FALSE(UnregisterClassA("OnceClass", nullptr));  // a window of it exists
  DestroyWindow(w);
  DestroyWindow(wProgram);
  EXPECT_TRUE(UnregisterClassA("OnceClass", nullptr));
  EXPECT_FALSE(GetClassInfoA(hProgram, "OnceClass", &got));
}

}  // namespace
}  // namespace usertest
