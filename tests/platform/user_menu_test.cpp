/*
 * Checks popup menus: how their items are counted, named and looked up, and what TrackPopupMenu
 * sends to the owner window and returns. The fixture builds one four-item menu and registers a
 * handler that stands in for the user, so a test picks its choice by setting the answer before it
 * tracks the menu. The handler notes its arguments in a shared record, while the recorder logs the
 * messages the owner gets. A choice reaches the owner as a posted message, so tests pump the queue
 * before they look for WM_COMMAND.
 */
#include "user_recorder.h"

#include <string.h>

namespace usertest {
namespace {

// What the menu handler was last called with, and the answer it is to give. An answer of 0 means
// nothing was chosen. The handler never sets commandSeenInside; a test's message hook does.
struct Asked {
  int calls = 0;
  HMENU menu = nullptr;
  UINT flags = 0;
  int x = 0, y = 0;
  HWND owner = nullptr;
  UINT answer = 0;
  bool commandSeenInside = false;
};

UINT AnswerMenu(HMENU menu, UINT flags, int x, int y, HWND owner, void *context) {
  Asked *a = static_cast<Asked *>(context);
  ++a->calls;
  a->menu = menu;
  a->flags = flags;
  a->x = x;
  a->y = y;
  a->owner = owner;
  return a->answer;
}

class Menus : public UserTest {
 protected:
  // The log is cleared last, so tests see only the messages they cause themselves, not those from
  // creating the owner.
  void SetUp() override {
    UserTest::SetUp();
    owner = MakeTop("RecWnd", 0, 0, 100, 100);
    Pump();
    menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 32771, "\xC6\xB7\xD6\xD6\xB7\xD6\xCE\xF6");  // 品种分析
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING | MF_GRAYED, 32773, "Off");
    AppendMenuA(menu, MF_STRING, 32772, "\xCC\xD7\xC0\xFB\xC9\xE8\xD6\xC3");  // 套利设置
    PlatSetMenuHandler(AnswerMenu, &asked);
    rec.Clear();
  }
  void TearDown() override {
    DestroyMenu(menu);
    UserTest::TearDown();
  }
  HWND owner = nullptr;
  HMENU menu = nullptr;
  Asked asked;
};

TEST_F(Menus, ItemsAreCountedNamedAndNumbered) {
  EXPECT_EQ(4, GetMenuItemCount(menu));
  EXPECT_EQ(32771u, GetMenuItemID(menu, 0));
  EXPECT_EQ(0u, GetMenuItemID(menu, 1));  // separator
  EXPECT_EQ(static_cast<UINT>(MF_SEPARATOR | MF_GRAYED | MF_DISABLED), GetMenuState(menu, 1, MF_BYPOSITION));
  // Positions run from 0 to 3, so 4 is one past the end.
  EXPECT_EQ(static_cast<UINT>(-1), GetMenuItemID(menu, 4));
  char buf[16];
  // Lengths are in bytes without the NUL: four characters of two bytes each give 8.
  EXPECT_EQ(8, GetMenuStringA(menu, 32772, buf, sizeof buf, MF_BYCOMMAND));
  EXPECT_STREQ("\xCC\xD7\xC0\xFB\xC9\xE8\xD6\xC3", buf);
  // A size of 4 leaves room for 3 bytes and the NUL, so the cut falls inside the second two-byte
  // character.
  EXPECT_EQ(3, GetMenuStringA(menu, 3, buf, 4, MF_BYPOSITION));  // cut, NUL kept
  EXPECT_EQ(3u, strlen(buf));
  // With no buffer the call returns the full length, which lets a caller size one.
  EXPECT_EQ(8, GetMenuStringA(menu, 0, nullptr, 0, MF_BYPOSITION));
  EXPECT_EQ(0, GetMenuStringA(menu, 1234, buf, sizeof buf, MF_BYCOMMAND));
  HMENU sub = CreatePopupMenu();
  ASSERT_TRUE(AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "More"));
  // The menu already holds sub, so adding it to sub would close a cycle.
  EXPECT_FALSE(AppendMenuA(sub, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), "Loop"));
  // Position 4 now exists, but an item that opens a submenu has no command id and gives -1 as
  // well.
  EXPECT_EQ(static_cast<UINT>(-1), GetMenuItemID(menu, 4));
  EXPECT_EQ(sub, GetSubMenu(menu, 4));
  HMENU gone = CreatePopupMenu();
  EXPECT_TRUE(DestroyMenu(gone));
  EXPECT_EQ(-1, GetMenuItemCount(gone));
  EXPECT_FALSE(DestroyMenu(gone));
}

TEST_F(Menus, ChosenCommandIsPostedToTheOwnerAfterTheCall) {
  asked.answer = 32772;
  // Returning false lets normal handling go on; the hook only watches.
  rec.hook = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT *) {
    if (m == WM_COMMAND) asked.commandSeenInside = true;
    return false;
  };
  EXPECT_TRUE(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_BOTTOMALIGN | TPM_LEFTBUTTON, 300, 400, 0, owner, nullptr));
  EXPECT_EQ(1, asked.calls);
  EXPECT_EQ(menu, asked.menu);
  // TPM_LEFTALIGN and TPM_LEFTBUTTON are both 0, so only the bottom alignment is left to see.
  EXPECT_EQ(static_cast<UINT>(TPM_BOTTOMALIGN), asked.flags);
  EXPECT_EQ(300, asked.x);
  EXPECT_EQ(400, asked.y);
  EXPECT_EQ(owner, asked.owner);
  EXPECT_FALSE(asked.commandSeenInside);
  EXPECT_EQ("ENTERMENULOOP SETCURSOR INITMENU INITMENUPOPUP UNINITMENUPOPUP MENUSELECT EXITMENULOOP",
            Names(rec.Messages()));
  EXPECT_EQ(MAKELPARAM(HTCAPTION, 0), rec.Of(WM_SETCURSOR)[0].lParam);
  EXPECT_EQ(MAKEWPARAM(0, 0xFFFF), rec.Of(WM_MENUSELECT)[0].wParam);  // the menu closed
  Pump();
  ASSERT_EQ(1u, rec.Of(WM_COMMAND).size());
  EXPECT_EQ(MAKEWPARAM(32772, 0), rec.Of(WM_COMMAND)[0].wParam);
  EXPECT_EQ(0, rec.Of(WM_COMMAND)[0].lParam);
}

TEST_F(Menus, DismissedOrInvalidChoicesSendNoCommand) {
  const struct {
    const char *what;
    bool handler;
    UINT answer;
  } cases[] = {{"dismissed", true, 0},
               {"no handler", false, 0},
               {"grayed item", true, 32773},
               {"not in the menu", true, 999},
               {"separator id", true, 0}};
  for (const auto &c : cases) {
    PlatSetMenuHandler(c.handler ? AnswerMenu : nullptr, &asked);
    asked.answer = c.answer;
    rec.Clear();
    EXPECT_TRUE(TrackPopupMenu(menu, 0, 1, 1, 0, owner, nullptr)) << c.what;
    Pump();
    EXPECT_TRUE(rec.Of(WM_COMMAND).empty()) << c.what;
  }
  PlatSetMenuHandler(AnswerMenu, &asked);
  asked.answer = 32771;
  // TPM_RETURNCMD turns the result into the chosen id, and no WM_COMMAND is posted.
  EXPECT_EQ(32771, TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr));
  Pump();
  EXPECT_TRUE(rec.Of(WM_COMMAND).empty());
  EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, nullptr, nullptr));
}

// Without a handler nobody can choose: the menu's own loop dispatches what
// waits until a WM_CANCELMODE posted to the owner (taken, not dispatched),
// EndMenu, or nothing is left.
TEST_F(Menus, WithoutAHandlerTheMenuLoopRunsUntilCancelled) {
  PlatSetMenuHandler(nullptr, nullptr);
  const struct {
    const char *what;
    bool cancelPosted;
    bool endFromHandler;
    const char *inside;  // what the owner gets between WM_INITMENUPOPUP and WM_UNINITMENUPOPUP
    const char *after;   // what is left for the caller's loop
  } cases[] = {
      {"cancel posted", true, false, "USER", "0x401"},
      {"EndMenu", false, true, "USER", "0x401"},
      {"nothing waits", false, false, "USER 0x401", ""},
  };
  for (const auto &c : cases) {
    // With a cancel posted, the queue holds WM_USER, WM_CANCELMODE, WM_USER + 1. The menu loop
    // dispatches the first, stops at the second and leaves the third, 0x401, for the later Pump.
    PostMessageA(owner, WM_USER, 0, 0);
    if (c.cancelPosted) PostMessageA(owner, WM_CANCELMODE, 0, 0);
    PostMessageA(owner, WM_USER + 1, 0, 0);
    rec.hook = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT *) {
      if (m == WM_USER && c.endFromHandler) {
        EXPECT_TRUE(EndMenu());
      }
      return false;
    };
    rec.Clear();
    EXPECT_EQ(0, TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr)) << c.what;
    std::vector<UINT> inside;
    bool in = false;
    for (UINT m : rec.Messages(owner)) {
      // The order of these three tests keeps both bounding messages out of the list: the end mark
      // closes the span before the push, the start mark opens it after.
      if (m == WM_UNINITMENUPOPUP) in = false;
      if (in) inside.push_back(m);
      if (m == WM_INITMENUPOPUP) in = true;
    }
    EXPECT_EQ(c.inside, Names(inside)) << c.what;
    rec.Clear();
    Pump();
    EXPECT_EQ(c.after, Names(rec.Messages(owner))) << c.what;
  }
  rec.hook = nullptr;
  EXPECT_FALSE(EndMenu());  // no menu is tracked
}

}  // namespace
}  // namespace usertest
