// Popup menus built and queried, and a popup tracked with TPM_RETURNCMD that
// ends without a choice when its owner is told to cancel.
#include "user_log.h"

using namespace userlog;

namespace {

// Once appended with MF_POPUP, g_sub belongs to g_root and is destroyed along with it.
HMENU g_root, g_sub;

// Describes one item by position. A separator has no text and a position past the end has no item,
// so n is 0 and "-" is printed. For an item that opens a submenu, GetMenuItemID gives -1 and
// GetMenuState carries the submenu's item count in its second byte: two items with MF_POPUP read
// as 210.
std::string Item(HMENU menu, int pos) {
  char text[16] = "?";
  const int n = GetMenuStringA(menu, static_cast<UINT>(pos), text, sizeof text, MF_BYPOSITION);
  return Format("%d:id=%d,state=%X,sub=%d,len=%d,text=%s", pos, static_cast<int>(GetMenuItemID(menu, pos)),
                GetMenuState(menu, static_cast<UINT>(pos), MF_BYPOSITION), GetSubMenu(menu, pos) != nullptr, n,
                n > 0 ? text : "-");
}

// Runs from the menu's own message loop while TrackPopupMenu blocks main, and ends the tracking
// from inside.
void CALLBACK CancelLater(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

}  // namespace

int main() {
  RegisterClasses();
  g_root = CreatePopupMenu();
  g_sub = CreatePopupMenu();
  // The chain stops at the first failure, so ok=1 means all seven items were added. The submenu is
  // attached while empty and filled through its handle afterwards.
  const BOOL appended = AppendMenuA(g_root, MF_STRING, 100, "Open") && AppendMenuA(g_root, MF_SEPARATOR, 0, nullptr) &&
                        AppendMenuA(g_root, MF_STRING | MF_GRAYED, 101, "Gray") &&
                        AppendMenuA(g_root, MF_STRING | MF_CHECKED, 102, "Chk") &&
                        AppendMenuA(g_root, MF_POPUP, reinterpret_cast<UINT_PTR>(g_sub), "Sub") &&
                        AppendMenuA(g_sub, MF_STRING, 200, "Deep") &&
                        AppendMenuA(g_sub, MF_STRING | MF_DISABLED, 201, "Off");
  Line("menu.build", Format("ok=%d ismenu=%d,%d count=%d,%d", appended, IsMenu(g_root), IsMenu(g_sub),
                            GetMenuItemCount(g_root), GetMenuItemCount(g_sub)));
  std::string items;
  // The <= is deliberate: with five items, position 5 is queried too, to record the answer for one
  // past the end.
  for (int i = 0; i <= GetMenuItemCount(g_root); ++i) items += (i ? " " : "") + Item(g_root, i);
  Line("menu.items", items);
  Line("menu.sub_items", Item(g_sub, 0) + " " + Item(g_sub, 1));
  // Room for two characters and the NUL, so "Open" has to be cut. The %.2s bounds the print even
  // if no NUL is written, and small is read only after every argument has been evaluated.
  char small[3] = "xx";
  Line("menu.by_command",
       Format("state100=%X state200=%X state201=%X missing=%X len_null=%d small=%d:%.2s negative_id=%d",
              GetMenuState(g_root, 100, MF_BYCOMMAND), GetMenuState(g_root, 200, MF_BYCOMMAND),
              GetMenuState(g_root, 201, MF_BYCOMMAND), GetMenuState(g_root, 999, MF_BYCOMMAND),
              GetMenuStringA(g_root, 100, nullptr, 0, MF_BYCOMMAND),
              GetMenuStringA(g_root, 100, small, sizeof small, MF_BYCOMMAND), small,
              static_cast<int>(GetMenuItemID(g_root, -1))));
  Line("menu.bad_handle", Format("count=%d append=%d destroy=%d", GetMenuItemCount(reinterpret_cast<HMENU>(0x7FFF0)),
                                 AppendMenuA(reinterpret_cast<HMENU>(0x7FFF0), MF_STRING, 1, "x"),
                                 DestroyMenu(reinterpret_cast<HMENU>(0x7FFF0))));

  HWND owner = Make("o", "Plain", WS_POPUP, 100, 100, 200, 100);
  ShowWindow(owner, SW_SHOWNA);
  Pump();
  Line("track.setup");
  // Posted beforehand because TrackPopupMenu does not return until the menu closes; its message
  // loop picks this up from the queue.
  PostMessageA(owner, WM_CANCELMODE, 0, 0);
  // The callback is called directly on dispatch, so a firing leaves no TIMER token in the log.
  SetTimer(owner, 9, 300, CancelLater);  // in case the cancel is not taken
  const DWORD start = GetTickCount();
  const BOOL cmd = TrackPopupMenu(g_root, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, 120, 120, 0, owner, nullptr);
  // The 200 ms limit lies below the timer's 300 ms, so a quick return cannot be the timer's doing.
  // Unsigned subtraction also holds when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives 32.
  const bool quick = GetTickCount() - start < 200;
  // Stopped before the next Pump, so that a late tick does not call EndMenu with no menu open.
  KillTimer(owner, 9);
  Line("track.cancelled", Format("ret=%d before_timer=%d", cmd, quick));
  Pump();
  Line("track.cancelled_pump");
  Line("track.bad_menu",
       Format("ret=%d", TrackPopupMenu(reinterpret_cast<HMENU>(0x7FFF0), TPM_RETURNCMD, 0, 0, 0, owner, nullptr)));
  Line("track.bad_owner",
       Format("ret=%d", TrackPopupMenu(g_root, TPM_RETURNCMD, 0, 0, 0, reinterpret_cast<HWND>(0x7FFF0), nullptr)));
  Pump();
  Line("track.bad_pump");
  DestroyWindow(owner);
  Line("track.cleanup");

  const BOOL destroyed = DestroyMenu(g_root);
  // Both answers are stored first, because the second DestroyMenu sits among the Format arguments,
  // whose evaluation order is not fixed.
  const BOOL rootLeft = IsMenu(g_root), subLeft = IsMenu(g_sub);
  Line("menu.destroy", Format("ret=%d root=%d sub=%d again=%d", destroyed, rootLeft, subLeft, DestroyMenu(g_root)));
  return 0;
}
