// GradientFill of msimg32.dll, rectangle modes: each column (GRADIENT_FILL_RECT_H)
// or row (_V) of the half-open rectangle between two vertices gets one colour,
// interpolated linearly on the 16-bit channels from the first vertex's colour
// in the first column or row towards the second's at the far edge (which lies
// outside the rectangle). The 8-bit colour is the high byte of the channel.
// Triangle meshes are not drawn: the call fails.
#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace {

// Stripe i of length: the weighted mean of the two 16-bit values, rounded
// down whichever way the channel runs (a falling channel rounded towards its
// start colour instead would turn one step late over more than 256 stripes).
BYTE Channel(COLOR16 from, COLOR16 to, int64_t i, int64_t length) {
  const int64_t v = (int64_t(from) * (length - i) + int64_t(to) * i) / length;
  return static_cast<BYTE>(v >> 8);
}

}  // namespace

WINGDIAPI BOOL WINAPI GradientFill(HDC hdc, PTRIVERTEX pVertex, ULONG nVertex, LPVOID pMesh, ULONG nMesh,
                                   ULONG ulMode) {
  if (!hdc || !pVertex || !pMesh || (ulMode != GRADIENT_FILL_RECT_H && ulMode != GRADIENT_FILL_RECT_V)) return FALSE;
  if (GetObjectType(hdc) != OBJ_DC && GetObjectType(hdc) != OBJ_MEMDC) return FALSE;
  const GRADIENT_RECT *mesh = static_cast<const GRADIENT_RECT *>(pMesh);
  for (ULONG m = 0; m < nMesh; ++m)
    if (mesh[m].UpperLeft >= nVertex || mesh[m].LowerRight >= nVertex) return FALSE;

  const bool horizontal = ulMode == GRADIENT_FILL_RECT_H;
  HBRUSH brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
  const COLORREF saved = SetDCBrushColor(hdc, 0);
  for (ULONG m = 0; m < nMesh; ++m) {
    const TRIVERTEX *a = &pVertex[mesh[m].UpperLeft], *b = &pVertex[mesh[m].LowerRight];
    // The colour runs from the vertex at the start edge to the one at the far edge.
    if ((horizontal ? a->x : a->y) > (horizontal ? b->x : b->y)) {
      const TRIVERTEX *t = a;
      a = b;
      b = t;
    }
    RECT rc{a->x < b->x ? a->x : b->x, a->y < b->y ? a->y : b->y, a->x < b->x ? b->x : a->x, a->y < b->y ? b->y : a->y};
    RECT clip;
    if (GetClipBox(hdc, &clip) == ERROR) break;
    const int64_t length = horizontal ? int64_t(rc.right) - rc.left : int64_t(rc.bottom) - rc.top;
    if (length <= 0 || rc.right <= rc.left || rc.bottom <= rc.top) continue;
    // Only the stripes that can reach the device are drawn.
    const int64_t first = horizontal ? std::max<int64_t>(0, int64_t(clip.left) - rc.left)
                                     : std::max<int64_t>(0, int64_t(clip.top) - rc.top);
    const int64_t last = horizontal ? std::min<int64_t>(length, int64_t(clip.right) - rc.left)
                                    : std::min<int64_t>(length, int64_t(clip.bottom) - rc.top);
    for (int64_t i = first; i < last; ++i) {
      SetDCBrushColor(hdc, RGB(Channel(a->Red, b->Red, i, length), Channel(a->Green, b->Green, i, length),
                               Channel(a->Blue, b->Blue, i, length)));
      RECT stripe = horizontal
                        ? RECT{static_cast<LONG>(rc.left + i), rc.top, static_cast<LONG>(rc.left + i + 1), rc.bottom}
                        : RECT{rc.left, static_cast<LONG>(rc.top + i), rc.right, static_cast<LONG>(rc.top + i + 1)};
      FillRect(hdc, &stripe, brush);
    }
  }
  SetDCBrushColor(hdc, saved);
  return TRUE;
}
