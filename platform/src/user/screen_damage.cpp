// Host extension (screen damage): which parts of the screen's composition
// may have changed since the host last asked.
//
// Two sources: every window DC given back damages what it could draw on
// (its clip on the window, where the window shows on the screen), and the
// window tree itself, compared with the tree at the last call (each shown
// window's visible rectangle in composition order): a window that appears,
// goes, moves, changes size or place in the z-order damages where it was
// and where it is.
#include <algorithm>
#include <map>
#include <vector>

#include <plathost.h>

#include "user/internals.h"
#include "user/screen_damage.h"
#include "user/window_record.h"

using namespace plat;

namespace {

// More rectangles than this are merged into their bounding rectangle: a
// host composes a few rectangles faster than many small ones.
constexpr size_t kMaxRects = 16;

struct Shown {
  HWND hwnd;
  RECT visible;  // screen coordinates, cut by the ancestors and the screen
  bool operator==(const Shown &o) const { return hwnd == o.hwnd && EqualRect(&visible, &o.visible); }
};

struct DamageState {
  std::vector<RECT> rects;
  std::vector<Shown> shown;  // the tree at the last call
  int width = -1, height = -1;
  std::map<HDC, std::pair<HWND, RECT>> dcs;  // window DCs handed out
};

DamageState &State() {
  static DamageState s;
  return s;
}

void AddDamage(const RECT &rc) {
  RECT r;
  const RECT screen = {0, 0, ScreenWidth(), ScreenHeight()};
  if (!IntersectRect(&r, &rc, &screen)) return;
  auto &rects = State().rects;
  for (RECT &have : rects) {
    RECT u;
    UnionRect(&u, &have, &r);
    if (EqualRect(&u, &have)) return;  // already covered
    if (EqualRect(&u, &r)) {           // covers this one
      have = r;
      return;
    }
  }
  if (rects.size() < kMaxRects) {
    rects.push_back(r);
    return;
  }
  RECT all = r;
  for (const RECT &have : rects) UnionRect(&all, &all, &have);
  rects.assign(1, all);
}

// Where w shows on the screen, cut by its ancestors' areas; empty when it
// or an ancestor is hidden.
RECT VisibleOnScreen(const Wnd *w) {
  RECT vis = {0, 0, ScreenWidth(), ScreenHeight()};
  if (!IsShown(w)) return RECT{0, 0, 0, 0};
  for (const Wnd *a = w; a; a = a->parent) {
    const POINT o = ScreenOrigin(a);
    const RECT area = {o.x, o.y, o.x + a->Width(), o.y + a->Height()};
    if (!IntersectRect(&vis, &vis, &area)) return RECT{0, 0, 0, 0};
  }
  return vis;
}

void Collect(const Wnd *w, POINT origin, RECT clip, std::vector<Shown> &out) {
  RECT area = {origin.x, origin.y, origin.x + w->Width(), origin.y + w->Height()};
  RECT vis;
  if (!IntersectRect(&vis, &area, &clip)) return;
  out.push_back(Shown{w->hwnd, vis});
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
    const Wnd *c = it->get();
    if (c->Visible()) Collect(c, POINT{origin.x + c->rect.left, origin.y + c->rect.top}, vis, out);
  }
}

// Damages what differs between the tree now and at the last call.
void CompareTree() {
  DamageState &s = State();
  std::vector<Shown> now;
  const RECT screen = {0, 0, ScreenWidth(), ScreenHeight()};
  auto &top = TopLevelWindows();
  for (auto it = top.rbegin(); it != top.rend(); ++it)
    if ((*it)->Visible()) Collect(it->get(), POINT{(*it)->rect.left, (*it)->rect.top}, screen, now);
  if (now == s.shown) return;
  // A window keeps its place when it has the same rectangle and the same
  // windows before it that it had; anything else is damage where it was
  // and where it is.
  const size_t same =
      static_cast<size_t>(std::mismatch(now.begin(), now.end(), s.shown.begin(), s.shown.end()).first - now.begin());
  for (size_t i = same; i < s.shown.size(); ++i) AddDamage(s.shown[i].visible);
  for (size_t i = same; i < now.size(); ++i) AddDamage(now[i].visible);
  s.shown = std::move(now);
}

}  // namespace

namespace plat {

void NoteWindowDC(HDC hdc, const Wnd *w, const RECT &clip) { State().dcs[hdc] = {w->hwnd, clip}; }

void NoteWindowDCReleased(HDC hdc) {
  auto &dcs = State().dcs;
  auto it = dcs.find(hdc);
  if (it == dcs.end()) return;
  const HWND hwnd = it->second.first;
  RECT rc = it->second.second;
  dcs.erase(it);
  const Wnd *w = FindWndRaw(hwnd);
  if (w == nullptr) return;
  const POINT o = ScreenOrigin(w);
  OffsetRect(&rc, o.x, o.y);
  const RECT vis = VisibleOnScreen(w);
  RECT r;
  if (IntersectRect(&r, &rc, &vis)) AddDamage(r);
}

}  // namespace plat

int PlatTakeScreenDamage(RECT *rects, int capacity) {
  DamageState &s = State();
  if (s.width != ScreenWidth() || s.height != ScreenHeight()) {
    s.width = ScreenWidth();
    s.height = ScreenHeight();
    s.rects.clear();
    s.shown.clear();
    AddDamage(RECT{0, 0, s.width, s.height});
  }
  CompareTree();
  if (rects == nullptr || capacity <= 0) return 0;
  const size_t n = std::min(s.rects.size(), static_cast<size_t>(capacity));
  std::copy_n(s.rects.begin(), n, rects);
  for (size_t i = n; i < s.rects.size(); ++i) UnionRect(&rects[n - 1], &rects[n - 1], &s.rects[i]);
  s.rects.clear();
  return static_cast<int>(n);
}

BOOL PlatGetNextTimerDelay(DWORD *milliseconds) {
  ULONGLONG delay = 0;
  if (milliseconds == nullptr || !NextTimerDelay(&delay)) return FALSE;
  *milliseconds = delay > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(delay);
  return TRUE;
}
