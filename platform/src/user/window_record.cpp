#include "user/window_record.h"

#include <unordered_map>

#include "user/internals.h"

namespace plat {
namespace {

std::unordered_map<uintptr_t, WndPtr> &Table() {
  static std::unordered_map<uintptr_t, WndPtr> table;
  return table;
}

// Handles count up from here in steps of 4 and are never reused.
uintptr_t g_nextHandle = 0x20004;

}  // namespace

WndPtr FindWnd(HWND hwnd) {
  auto &t = Table();
  auto it = t.find(reinterpret_cast<uintptr_t>(hwnd));
  return it == t.end() ? nullptr : it->second;
}

Wnd *FindWndRaw(HWND hwnd) {
  auto &t = Table();
  auto it = t.find(reinterpret_cast<uintptr_t>(hwnd));
  return it == t.end() ? nullptr : it->second.get();
}

std::vector<WndPtr> &TopLevelWindows() {
  static std::vector<WndPtr> top;
  return top;
}

std::vector<WndPtr> &SiblingsOf(Wnd *w) { return w->parent ? w->parent->children : TopLevelWindows(); }

HWND AllocateHandle(const WndPtr &w) {
  const uintptr_t value = g_nextHandle;
  g_nextHandle += 4;
  Table()[value] = w;
  return reinterpret_cast<HWND>(value);
}

void ReleaseHandle(HWND hwnd) { Table().erase(reinterpret_cast<uintptr_t>(hwnd)); }

bool IsShown(const Wnd *w) {
  for (; w; w = w->parent)
    if (!w->Visible() || w->destroyed) return false;
  return true;
}

POINT ScreenOrigin(const Wnd *w) {
  POINT pt = {0, 0};
  for (; w; w = w->parent) {
    pt.x += w->rect.left;
    pt.y += w->rect.top;
  }
  return pt;
}

RECT ClientRect(const Wnd *w) { return RECT{0, 0, w->Width(), w->Height()}; }

}  // namespace plat
