// GradientFill in its two rectangle modes, every length from 1 to 512, with
// rising and falling channels, vertices given in either order, and cases the
// call must refuse.
#include "probe.h"

namespace {

typedef BOOL(WINAPI *GradientFillFn)(HDC, PTRIVERTEX, ULONG, LPVOID, ULONG, ULONG);

TRIVERTEX Vertex(LONG x, LONG y, COLOR16 r, COLOR16 g, COLOR16 b) {
  TRIVERTEX v = {x, y, r, g, b, 0};
  return v;
}

// The colour of each stripe as one hash, plus the stripes at both ends and the
// middle read plainly.
std::string Stripes(HDC dc, int length, bool horizontal) {
  uint32_t h = 2166136261u;
  for (int i = 0; i < length; ++i) {
    COLORREF c = horizontal ? GetPixel(dc, i, 0) : GetPixel(dc, 0, i);
    for (int k = 0; k < 3; ++k) {
      h ^= (c >> (8 * k)) & 0xFF;
      h *= 16777619u;
    }
  }
  auto at = [&](int i) { return probe::Colour(horizontal ? GetPixel(dc, i, 0) : GetPixel(dc, 0, i)); };
  return probe::Format("first=%s mid=%s last=%s hash=%08x", at(0).c_str(), at(length / 2).c_str(),
                       at(length - 1).c_str(), static_cast<unsigned>(h));
}

}  // namespace

int main() {
  HMODULE lib = LoadLibraryA("msimg32.dll");
  GradientFillFn fill =
      lib ? reinterpret_cast<GradientFillFn>(reinterpret_cast<void (*)()>(GetProcAddress(lib, "GradientFill"))) : NULL;
  probe::Line("GradientFill.loaded", "%d", fill != NULL);
  if (!fill) return 1;

  // Channel pairs: rising, falling, mixed, and one with low bytes set.
  const struct {
    const char *key;
    COLOR16 from[3], to[3];
  } pairs[] = {
      {"rise", {0x0000, 0x1000, 0x8000}, {0xff00, 0x9000, 0x8100}},
      {"fall", {0xff00, 0x9000, 0x8100}, {0x0000, 0x1000, 0x8000}},
      {"mixed", {0x2000, 0xf000, 0x0000}, {0xe000, 0x0100, 0xff00}},
      {"low_bytes", {0x00ff, 0x7f80, 0xffff}, {0xfe01, 0x0080, 0x0001}},
  };
  probe::Canvas h(512, 1), v(1, 512);
  for (const auto &p : pairs)
    for (int dir = 0; dir < 2; ++dir) {
      const bool horizontal = dir == 0;
      probe::Canvas &c = horizontal ? h : v;
      for (int length = 1; length <= 512; ++length) {
        c.Clear(RGB(1, 2, 3));
        TRIVERTEX vx[2] = {Vertex(0, 0, p.from[0], p.from[1], p.from[2]),
                           Vertex(horizontal ? length : 1, horizontal ? 1 : length, p.to[0], p.to[1], p.to[2])};
        GRADIENT_RECT mesh = {0, 1};
        BOOL ret = fill(c.dc(), vx, 2, &mesh, 1, horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
        probe::Line(probe::Format("%s.%s.%d", horizontal ? "H" : "V", p.key, length).c_str(), "ret=%d %s", ret,
                    Stripes(c.dc(), length, horizontal).c_str());
      }
    }

  // Vertices in the other order, a rectangle off the left edge, and a mesh of two.
  probe::Canvas c(16, 4);
  const struct {
    const char *key;
    LONG x0, y0, x1, y1;
    ULONG mode;
  } shapes[] = {{"swapped_h", 12, 4, 2, 0, GRADIENT_FILL_RECT_H}, {"swapped_v", 12, 4, 2, 0, GRADIENT_FILL_RECT_V},
                {"crossed_h", 2, 4, 12, 0, GRADIENT_FILL_RECT_H}, {"off_left", -6, 0, 10, 4, GRADIENT_FILL_RECT_H},
                {"empty_w", 3, 0, 3, 4, GRADIENT_FILL_RECT_H},    {"empty_h", 0, 2, 16, 2, GRADIENT_FILL_RECT_H}};
  for (const auto &s : shapes) {
    c.Clear(RGB(1, 2, 3));
    TRIVERTEX vx[2] = {Vertex(s.x0, s.y0, 0xff00, 0, 0), Vertex(s.x1, s.y1, 0, 0, 0xff00)};
    GRADIENT_RECT mesh = {0, 1};
    BOOL ret = fill(c.dc(), vx, 2, &mesh, 1, s.mode);
    probe::Line((std::string("shape.") + s.key).c_str(), "ret=%d hash=%s p00=%s p20=%s p23=%s pb0=%s", ret,
                c.Hash().c_str(), probe::Colour(GetPixel(c.dc(), 0, 0)).c_str(),
                probe::Colour(GetPixel(c.dc(), 2, 0)).c_str(), probe::Colour(GetPixel(c.dc(), 2, 3)).c_str(),
                probe::Colour(GetPixel(c.dc(), 11, 0)).c_str());
  }
  {
    c.Clear(RGB(1, 2, 3));
    TRIVERTEX vx[4] = {Vertex(0, 0, 0, 0, 0), Vertex(8, 4, 0xff00, 0xff00, 0xff00), Vertex(8, 0, 0xff00, 0, 0),
                       Vertex(16, 4, 0, 0xff00, 0)};
    GRADIENT_RECT mesh[2] = {{0, 1}, {2, 3}};
    BOOL ret = fill(c.dc(), vx, 4, mesh, 2, GRADIENT_FILL_RECT_H);
    probe::Line("shape.two_rects", "ret=%d hash=%s", ret, c.Hash().c_str());
  }
  // Refusals: a vertex index past the array, an unknown mode, no DC.
  TRIVERTEX vx[2] = {Vertex(0, 0, 0, 0, 0), Vertex(4, 4, 0xff00, 0, 0)};
  GRADIENT_RECT bad = {0, 2}, good = {0, 1};
  probe::Line("refuse.index", "ret=%d", fill(c.dc(), vx, 2, &bad, 1, GRADIENT_FILL_RECT_H));
  probe::Line("refuse.mode", "ret=%d", fill(c.dc(), vx, 2, &good, 1, 7));
  probe::Line("refuse.no_dc", "ret=%d", fill(NULL, vx, 2, &good, 1, GRADIENT_FILL_RECT_H));
  FreeLibrary(lib);
  return 0;
}
