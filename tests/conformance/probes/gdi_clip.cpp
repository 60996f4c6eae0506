// The clip of a memory DC: GetClipBox before and after IntersectClipRect,
// the region kinds returned, and a clip that comes to nothing.
#include "probe.h"

namespace {

// Prints the clip box and region kind of a memory DC as a series of rectangles is intersected with
// its clip. Each step prints IntersectClipRect's own return value beside what GetClipBox then
// reports. The last step leaves an empty clip, which the fill after the loop relies on.
std::string Box(HDC dc) {
  RECT r = {0, 0, 0, 0};
  int kind = GetClipBox(dc, &r);
  return probe::Format("kind=%d box=%d,%d,%d,%d", kind, static_cast<int>(r.left), static_cast<int>(r.top),
                       static_cast<int>(r.right), static_cast<int>(r.bottom));
}

}  // namespace

int main() {
  probe::Canvas c(12, 9);
  probe::Line("GetClipBox.bitmap", "%s", Box(c.dc()).c_str());
  const struct {
    const char *key;
    RECT r;
    bool fresh;
  } steps[] = {{"inside", {2, 1, 10, 7}, false},  {"overlap", {5, -3, 30, 5}, false},
               {"inverted", {8, 4, 6, 2}, false}, {"inverted_alone", {8, 4, 6, 2}, true},
               {"empty", {3, 3, 3, 6}, true},     {"disjoint", {20, 20, 30, 30}, true}};
  for (const auto &s : steps) {
    // Steps that are not fresh narrow the clip left by the one before: 2,1,10,7 and then 5,-3,30,5
    // leave 5,1,10,5.
    if (s.fresh) c.ResetClip();
    int ret = IntersectClipRect(c.dc(), s.r.left, s.r.top, s.r.right, s.r.bottom);
    probe::Line((std::string("IntersectClipRect.") + s.key).c_str(), "ret=%d %s", ret, Box(c.dc()).c_str());
  }
  HBRUSH ink = CreateSolidBrush(RGB(9, 9, 9));
  RECT all = {0, 0, 12, 9};
  int ret = FillRect(c.dc(), &all, ink);
  // The clip is lifted only after the fill, so that it does not affect reading the pixels back.
  c.ResetClip();
  probe::Line("FillRect.nothing_clipped_in", "ret=%d px=%s", ret, c.Runs().c_str());
  DeleteObject(ink);

  HDC fresh = CreateCompatibleDC(NULL);
  probe::Line("GetClipBox.fresh_dc", "%s", Box(fresh).c_str());
  DeleteDC(fresh);
  probe::Line("GetClipBox.null_dc", "ret=%d", GetClipBox(NULL, &all));
  return 0;
}
