#include "util/TextRectRecorder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <tuple>

namespace varnel {

namespace {

using Rect = std::tuple<LONG, LONG, LONG, LONG>;

// The latest call drawn in each screen rectangle.
std::map<Rect, std::string> g_calls;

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
  const size_t nText = pszText == nullptr ? 0 : cchText < 0 ? std::strlen(pszText) : static_cast<size_t>(cchText);
  char head[96];
  std::snprintf(head, sizeof head, "%ld %ld %ld %ld format=0x%x", static_cast<long>(rc.left),
                static_cast<long>(rc.top), static_cast<long>(rc.right), static_cast<long>(rc.bottom), nFormat);
  return std::string(head) + " color=" + Colour(GetTextColor(hdc)) +
         " back=" + (GetBkMode(hdc) == OPAQUE ? Colour(GetBkColor(hdc)) : std::string("none")) +
         " face=" + Escaped(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)) +
         " height=" + std::to_string(lf.lfHeight) + " weight=" + std::to_string(lf.lfWeight) +
         " text=" + Escaped(pszText, nText);
}

void RecordTextCall(HDC hdc, HWND hPainting, LPCSTR pszText, int cchText, const RECT &rc, UINT nFormat) {
  HWND hWnd = WindowFromDC(hdc);
  if (hWnd == NULL) hWnd = hPainting;
  POINT pts[2] = {{rc.left, rc.top}, {rc.right, rc.bottom}};
  if (hWnd != NULL) MapWindowPoints(hWnd, NULL, pts, 2);
  const RECT rcScreen = {pts[0].x, pts[0].y, pts[1].x, pts[1].y};
  g_calls[Rect{rcScreen.left, rcScreen.top, rcScreen.right, rcScreen.bottom}] =
      DescribeTextCall(hdc, pszText, cchText, rcScreen, nFormat);
}

bool WriteTextRectsFor(const std::string &strPngPath) {
  if (!TextRectsAsked()) return true;
  const std::string strPath =
      (strPngPath.size() > 4 ? strPngPath.substr(0, strPngPath.size() - 4) : strPngPath) + ".text";
  std::ofstream out(strPath, std::ios::trunc);
  for (const auto &call : g_calls) out << call.second << "\n";
  return static_cast<bool>(out);
}

}  // namespace varnel
