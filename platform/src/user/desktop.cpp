// Reading the pixels of the screen and of windows. Each window keeps its
// own surface; the screen is their composition, back to front, each window
// clipped to its parent's client area.
#include <string.h>

#include <algorithm>

#include <plathost.h>

#include "user/internals.h"
#include "user/window_record.h"

using namespace plat;

namespace {

struct Target {
  uint32_t *pixels;
  int stride;
  int width;
  int height;
};

// A shown child of w (at origin) covers all of vis: w's own pixels there
// would be drawn over.
bool ChildCovers(const Wnd *w, POINT origin, const RECT &vis) {
  for (const auto &c : w->children) {
    if (!c->Visible() || c->surface->width < c->Width() || c->surface->height < c->Height()) continue;
    const RECT rc = {origin.x + c->rect.left, origin.y + c->rect.top, origin.x + c->rect.right,
                     origin.y + c->rect.bottom};
    if (rc.left <= vis.left && rc.top <= vis.top && rc.right >= vis.right && rc.bottom >= vis.bottom) return true;
  }
  return false;
}

// Draws w at origin (its top-left in target coordinates) within clip, then
// its shown children from the back.
void Compose(const Wnd *w, POINT origin, RECT clip, const Target &t) {
  RECT area = {origin.x, origin.y, origin.x + w->Width(), origin.y + w->Height()};
  RECT vis;
  if (!IntersectRect(&vis, &area, &clip)) return;
  const Surface &s = *w->surface;
  const int rows = ChildCovers(w, origin, vis) ? vis.top : vis.bottom;
  for (int y = vis.top; y < rows; ++y) {
    const int sy = y - origin.y;
    if (sy >= s.height) break;
    const int x0 = vis.left, x1 = std::min<int>(vis.right, origin.x + s.width);
    if (x1 <= x0) continue;
    memcpy(t.pixels + static_cast<size_t>(y) * t.stride + x0,
           s.pixels.data() + static_cast<size_t>(sy) * s.width + (x0 - origin.x),
           static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
  }
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
    const Wnd *c = it->get();
    if (!c->Visible()) continue;
    Compose(c, POINT{origin.x + c->rect.left, origin.y + c->rect.top}, vis, t);
  }
}

bool Prepare(uint32_t *pixels, int stride, int w, int h, int *width, int *height, Target *t) {
  if (width) *width = w;
  if (height) *height = h;
  if (pixels == nullptr || stride < w || h < 0) return false;
  *t = Target{pixels, stride, w, h};
  for (int y = 0; y < h; ++y) std::fill_n(pixels + static_cast<size_t>(y) * stride, w, 0u);
  return true;
}

}  // namespace

BOOL PlatReadScreenPixels(uint32_t *pixels, int stride, int *width, int *height) {
  Target t;
  if (!Prepare(pixels, stride, ScreenWidth(), ScreenHeight(), width, height, &t)) return pixels == nullptr;
  const RECT screen = {0, 0, t.width, t.height};
  auto &top = TopLevelWindows();
  for (auto it = top.rbegin(); it != top.rend(); ++it)
    if ((*it)->Visible()) Compose(it->get(), POINT{(*it)->rect.left, (*it)->rect.top}, screen, t);
  return TRUE;
}

BOOL PlatComposeWindowPixels(HWND hWnd, uint32_t *pixels, int stride, int *width, int *height) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return FALSE;
  Target t;
  if (!Prepare(pixels, stride, w->Width(), w->Height(), width, height, &t)) return pixels == nullptr;
  Compose(w, POINT{0, 0}, RECT{0, 0, t.width, t.height}, t);
  return TRUE;
}

BOOL PlatReadWindowPixels(HWND hWnd, uint32_t *pixels, int stride, int *width, int *height) {
  Wnd *w = FindWndRaw(hWnd);
  if (w == nullptr) return FALSE;
  const Surface &s = *w->surface;
  Target t;
  if (!Prepare(pixels, stride, s.width, s.height, width, height, &t)) return pixels == nullptr;
  for (int y = 0; y < s.height; ++y)
    memcpy(pixels + static_cast<size_t>(y) * stride, s.pixels.data() + static_cast<size_t>(y) * s.width,
           static_cast<size_t>(s.width) * sizeof(uint32_t));
  return TRUE;
}

// Host extension (screen damage): one rectangle of the screen, composed as
// the whole screen is, with the target's origin at rc's top-left.
BOOL PlatReadScreenRect(const RECT *rc, uint32_t *pixels, int stride) {
  if (rc == nullptr || pixels == nullptr || rc->left < 0 || rc->top < 0 || rc->right > ScreenWidth() ||
      rc->bottom > ScreenHeight() || rc->right <= rc->left || rc->bottom <= rc->top || stride < rc->right - rc->left)
    return FALSE;
  const int w = rc->right - rc->left, h = rc->bottom - rc->top;
  for (int y = 0; y < h; ++y) std::fill_n(pixels + static_cast<size_t>(y) * stride, w, 0u);
  const Target t{pixels, stride, w, h};
  const RECT area = {0, 0, w, h};
  auto &top = TopLevelWindows();
  for (auto it = top.rbegin(); it != top.rend(); ++it)
    if ((*it)->Visible()) Compose(it->get(), POINT{(*it)->rect.left - rc->left, (*it)->rect.top - rc->top}, area, t);
  return TRUE;
}
