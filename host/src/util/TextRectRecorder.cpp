#include "util/TextRectRecorder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace varnel {

namespace {

using Rect = std::tuple<LONG, LONG, LONG, LONG>;

struct Drawn {
  unsigned long long nOrder = 0;
  unsigned long long nPaint = 0;  // the paint it was drawn in; 0: none
  HWND hWnd = NULL;               // the window it reached; NULL: none known
  RECT rcClient = {};             // in hWnd's client pixels
  std::string strLine;
};

struct OpenPaint {
  HWND hWnd;
  unsigned long long nPaint;
};

// The latest call drawn in each screen rectangle.
std::map<Rect, Drawn> g_drawn;
unsigned long long g_nCalls = 0;
unsigned long long g_nPaints = 0;
// The paints under way, innermost last.
std::vector<OpenPaint> g_painting;

// Still on the screen where it was drawn: its window is visible, has not
// moved since, still holds the rectangle's middle, and shows there (no
// other window over it but its own children).
bool Shown(const Drawn &drawn, const Rect &rc) {
  if (drawn.hWnd == NULL) return true;
  if (!IsWindowVisible(drawn.hWnd)) return false;
  POINT pts[2] = {{drawn.rcClient.left, drawn.rcClient.top}, {drawn.rcClient.right, drawn.rcClient.bottom}};
  MapWindowPoints(drawn.hWnd, NULL, pts, 2);
  if (Rect{pts[0].x, pts[0].y, pts[1].x, pts[1].y} != rc) return false;
  RECT rcClient = {};
  GetClientRect(drawn.hWnd, &rcClient);
  const POINT ptMiddle = {(drawn.rcClient.left + drawn.rcClient.right) / 2,
                          (drawn.rcClient.top + drawn.rcClient.bottom) / 2};
  if (!PtInRect(&rcClient, ptMiddle)) return false;
  const POINT ptScreen = {(pts[0].x + pts[1].x) / 2, (pts[0].y + pts[1].y) / 2};
  const HWND hAt = WindowFromPoint(ptScreen);
  return hAt == drawn.hWnd || IsChild(drawn.hWnd, hAt);
}

std::string Escaped(const char *psz, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(psz[i]);
    if (c > 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out;
}

std::string Colour(COLORREF clr) {
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x%02x", GetRValue(clr), GetGValue(clr), GetBValue(clr));
  return text;
}

}  // namespace

bool TextRectsAsked() { return std::getenv("VARNEL_TEXT_RECTS") != nullptr; }

std::string DescribeTextCall(HDC hdc, LPCSTR pszText, int cchText, const RECT &rc, UINT nFormat) {
  LOGFONTA lf = {};
  HGDIOBJ hFont = GetCurrentObject(hdc, OBJ_FONT);
  if (hFont == NULL || GetObjectA(hFont, sizeof lf, &lf) == 0) lf = LOGFONTA{};
  // Up to the NUL, or the count when that comes first.
  const size_t nText = pszText == nullptr ? 0
                       : cchText < 0      ? std::strlen(pszText)
                                          : strnlen(pszText, static_cast<size_t>(cchText));
  char head[96];
  std::snprintf(head, sizeof head, "%ld %ld %ld %ld format=0x%x", static_cast<long>(rc.left), static_cast<long>(rc.top),
                static_cast<long>(rc.right), static_cast<long>(rc.bottom), nFormat);
  return std::string(head) + " color=" + Colour(GetTextColor(hdc)) +
         " back=" + (GetBkMode(hdc) == OPAQUE ? Colour(GetBkColor(hdc)) : std::string("none")) +
         " face=" + Escaped(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)) +
         " height=" + std::to_string(lf.lfHeight) + " weight=" + std::to_string(lf.lfWeight) +
         " text=" + Escaped(pszText, nText);
}

void RecordTextCall(HDC hdc, LPCSTR pszText, int cchText, const RECT &rc, UINT nFormat) {
  Drawn drawn;
  drawn.nOrder = ++g_nCalls;
  drawn.hWnd = WindowFromDC(hdc);
  if (drawn.hWnd == NULL && !g_painting.empty()) drawn.hWnd = g_painting.back().hWnd;
  if (!g_painting.empty() && g_painting.back().hWnd == drawn.hWnd) drawn.nPaint = g_painting.back().nPaint;
  drawn.rcClient = rc;
  POINT pts[2] = {{rc.left, rc.top}, {rc.right, rc.bottom}};
  if (drawn.hWnd != NULL) MapWindowPoints(drawn.hWnd, NULL, pts, 2);
  const RECT rcScreen = {pts[0].x, pts[0].y, pts[1].x, pts[1].y};
  drawn.strLine = DescribeTextCall(hdc, pszText, cchText, rcScreen, nFormat);
  g_drawn[Rect{rcScreen.left, rcScreen.top, rcScreen.right, rcScreen.bottom}] = drawn;
}

void NoteTextPaint(HWND hWnd, const RECT &rcPaint, bool bBegin) {
  if (bBegin) {
    g_painting.push_back(OpenPaint{hWnd, ++g_nPaints});
    return;
  }
  if (g_painting.empty() || g_painting.back().hWnd != hWnd) return;
  const unsigned long long nPaint = g_painting.back().nPaint;
  g_painting.pop_back();
  // What the paint covered and did not draw again is gone.
  for (auto it = g_drawn.begin(); it != g_drawn.end();) {
    RECT rcCommon;
    const Drawn &drawn = it->second;
    if (drawn.hWnd == hWnd && drawn.nPaint != nPaint && IntersectRect(&rcCommon, &drawn.rcClient, &rcPaint))
      it = g_drawn.erase(it);
    else
      ++it;
  }
}

bool WriteTextRectsFor(const std::string &strPngPath) {
  if (!TextRectsAsked()) return true;
  const std::string strPath =
      (strPngPath.size() > 4 ? strPngPath.substr(0, strPngPath.size() - 4) : strPngPath) + ".text";
  std::map<unsigned long long, const std::string *> shown;
  for (const auto &call : g_drawn)
    if (Shown(call.second, call.first)) shown.emplace(call.second.nOrder, &call.second.strLine);
  std::ofstream out(strPath, std::ios::trunc);
  for (const auto &call : shown) out << *call.second << "\n";
  return static_cast<bool>(out);
}

}  // namespace varnel
