// DrawTextA with each format flag the platform has, alone and in the
// combinations the plug-in and the terminal use: the return value, the
// rectangle after the call, and the ink's bounding box and hash.
#include "probe.h"

#include <cstring>

namespace {

struct Face {
  const char *key;
  const char *name;
  int height;
};

const Face kFaces[] = {
    {"zenhei12", "WenQuanYi Zen Hei Sharp", -12},
    {"zenhei16", "WenQuanYi Zen Hei Sharp", -16},
    {"uming14", "AR PL UMing CN", -14},
};

struct Text {
  const char *key;
  const char *bytes;
  int count;  // -1: up to the NUL
};

// GBK bytes: 套利矩阵, 平仓.
const Text kTexts[] = {
    {"code", "IF2501", -1},
    {"gbk", "\xCC\xD7\xC0\xFB\xBE\xD8\xD5\xF3", -1},
    {"lines", "12\n34\r\n5", -1},
    {"prefix", "A&B&&C", -1},
    {"empty", "", -1},
    {"counted", "\xC6\xBD\xB2\xD6xyz", 4},
};

struct Format {
  const char *key;
  UINT flags;
};

const Format kFormats[] = {
    {"left", DT_LEFT},
    {"center", DT_CENTER},
    {"right", DT_RIGHT},
    {"single", DT_SINGLELINE},
    {"vcenter", DT_SINGLELINE | DT_VCENTER},
    {"bottom", DT_SINGLELINE | DT_BOTTOM},
    {"noclip", DT_NOCLIP},
    {"noprefix", DT_NOPREFIX},
    {"vcenter_nosingle", DT_VCENTER},
    {"bottom_nosingle", DT_BOTTOM},
    {"center_vcenter", DT_CENTER | DT_VCENTER | DT_SINGLELINE},
    {"right_bottom", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE},
    {"terminal", DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX},
    {"panel_center", DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX},
    {"panel_bottom", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX},
};

const COLORREF kPaper = RGB(255, 255, 255);

// The ink's bounding box and a hash of its mask.
std::string Ink(const probe::Canvas &c) {
  const std::vector<COLORREF> px = c.Pixels();
  int left = c.width(), top = c.height(), right = 0, bottom = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (px[size_t(y) * c.width() + x] != kPaper) {
        if (x < left) left = x;
        if (y < top) top = y;
        if (x + 1 > right) right = x + 1;
        if (y + 1 > bottom) bottom = y + 1;
      }
  if (right == 0) return "ink=none";
  uint32_t h = 2166136261u;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      h ^= px[size_t(y) * c.width() + x] != kPaper ? 1u : 0u;
      h *= 16777619u;
    }
  return probe::Format("ink=%d,%d,%d,%d inkhash=%08x", left, top, right, bottom, (unsigned)h);
}

struct Session {
  probe::Canvas canvas;
  HFONT font;
  HGDIOBJ old;
  explicit Session(const Face &face) : canvas(160, 90, kPaper) {
    font = CreateFontA(face.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS,
                       face.name);
    old = SelectObject(canvas.dc(), font);
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), RGB(0, 0, 0));
  }
  ~Session() {
    SelectObject(canvas.dc(), old);
    DeleteObject(font);
  }
};

// One call: draw (or measure) into rect r; print what came back.
void Call(const Face &face, const char *key, const char *text, int count, RECT r, UINT flags) {
  Session s(face);
  const int ret = DrawTextA(s.canvas.dc(), text, count, &r, flags);
  std::string k = probe::Format("%s.%s", face.key, key);
  probe::Line(k.c_str(), "ret=%d rect=%ld,%ld,%ld,%ld %s", ret, (long)r.left, (long)r.top, (long)r.right,
              (long)r.bottom, Ink(s.canvas).c_str());
}

}  // namespace

int main() {
  const RECT box = {20, 10, 140, 70};
  for (const Face &face : kFaces) {
    for (const Text &t : kTexts)
      for (const Format &f : kFormats) {
        Call(face, probe::Format("%s.%s", t.key, f.key).c_str(), t.bytes, t.count, box, f.flags);
        Call(face, probe::Format("%s.%s.calc", t.key, f.key).c_str(), t.bytes, t.count, box, f.flags | DT_CALCRECT);
      }
    // Text wider than its rectangle, centred, with the left edge at and
    // below zero and an odd and even spare.
    for (int left : {-7, -6, 0, 1}) {
      for (int width : {20, 21}) {
        RECT narrow = {left, 10, left + width, 40};
        Call(face, probe::Format("wide.center.left%d.w%d", left, width).c_str(), "IF2501 12.50", -1, narrow,
             DT_CENTER | DT_NOCLIP);
        Call(face, probe::Format("widegbk.center.left%d.w%d", left, width).c_str(), "\xCC\xD7\xC0\xFB\xBE\xD8\xD5\xF3",
             -1, narrow, DT_CENTER | DT_NOCLIP);
      }
    }
    // Vertical centring with odd and even spare rows, and a rectangle
    // shorter than the line.
    for (int h : {5, 17, 20, 21, 22, 23, 30, 31}) {
      RECT r = {20, 10, 140, 10 + h};
      Call(face, probe::Format("vcenter.h%d", h).c_str(), "IF2501", -1, r, DT_SINGLELINE | DT_VCENTER);
      Call(face, probe::Format("bottom.h%d", h).c_str(), "IF2501", -1, r, DT_SINGLELINE | DT_BOTTOM);
      Call(face, probe::Format("vcenter.h%d.calc", h).c_str(), "IF2501", -1, r,
           DT_SINGLELINE | DT_VCENTER | DT_CALCRECT);
    }
    // Several lines in a rectangle too short for them.
    {
      RECT r = {20, 10, 140, 25};
      Call(face, "short.lines", "1\n2\n3\n4", -1, r, DT_LEFT);
      Call(face, "short.lines.calc", "1\n2\n3\n4", -1, r, DT_LEFT | DT_CALCRECT);
    }
    // Counts: 0, -1 (up to the NUL), other negatives, a null string.
    for (int count : {0, -1, -2, -100}) {
      Call(face, probe::Format("count%d", count).c_str(), "IF2501", count, box, DT_LEFT);
      Call(face, probe::Format("count%d.calc", count).c_str(), "IF2501", count, box, DT_LEFT | DT_CALCRECT);
    }
    // An empty string's rectangle, with and without single line.
    for (UINT flags : {UINT(DT_CALCRECT), UINT(DT_CALCRECT | DT_SINGLELINE), UINT(DT_CALCRECT | DT_CENTER)}) {
      RECT r = {20, 10, 140, 70};
      Call(face, probe::Format("emptycalc.%x", flags).c_str(), "", -1, r, flags);
    }
    // An inverted rectangle.
    {
      RECT r = {140, 70, 20, 10};
      Call(face, "inverted", "IF2501", -1, r, DT_LEFT);
      Call(face, "inverted.calc", "IF2501", -1, r, DT_LEFT | DT_CALCRECT);
    }
  }
  return 0;
}
