/*
 * Redirects a module's imports of DrawTextA, BeginPaint and EndPaint to wrappers that pass each
 * call on to the saved system functions. The paint wrappers keep a stack of windows, from which
 * the text wrapper places memory-DC text on the screen. Rectangles from all redirected modules
 * gather in one set that is never cleared, so each written file also holds those of earlier
 * pictures.
 */
#include "TextRectRecorder.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <tuple>
#include <vector>

#include "ImportRedirect.h"

namespace varnel {

namespace {

using Rect = std::tuple<LONG, LONG, LONG, LONG>;

// Text redrawn in the same place adds no second entry, and the output comes sorted by left, then
// top, right and bottom.
std::set<Rect> g_rects;
// The windows inside BeginPaint, innermost last: a memory DC drawn in
// during a paint is blitted to that window's client origin.
std::vector<HWND> g_painting;
bool g_bOwnRecorded = false;
// The system's functions, taken before varnel.exe's own imports of them
// are redirected.
decltype(&BeginPaint) g_pfnBeginPaint = nullptr;
decltype(&EndPaint) g_pfnEndPaint = nullptr;
decltype(&DrawTextA) g_pfnDrawTextA = nullptr;

bool Asked() { return std::getenv("VARNEL_TEXT_RECTS") != nullptr; }

HDC WINAPI RecordingBeginPaint(HWND hWnd, LPPAINTSTRUCT pPaint) {
  HDC hdc = g_pfnBeginPaint(hWnd, pPaint);
  if (hdc != NULL) g_painting.push_back(hWnd);
  return hdc;
}

BOOL WINAPI RecordingEndPaint(HWND hWnd, const PAINTSTRUCT *pPaint) {
  // Pops only a matching top, so an EndPaint without a recorded BeginPaint leaves the stack alone.
  if (!g_painting.empty() && g_painting.back() == hWnd) g_painting.pop_back();
  return g_pfnEndPaint(hWnd, pPaint);
}

int WINAPI RecordingDrawTextA(HDC hdc, LPCSTR psz, int cch, LPRECT prc, UINT nFormat) {
  // DT_CALCRECT only measures and draws nothing.
  if (prc != nullptr && (nFormat & DT_CALCRECT) == 0) {
    HWND hWnd = WindowFromDC(hdc);
    if (hWnd == NULL && !g_painting.empty()) hWnd = g_painting.back();
    POINT pts[2] = {{prc->left, prc->top}, {prc->right, prc->bottom}};
    // With the client origin at (100, 50), the point (10, 20) becomes (110, 70).
    if (hWnd != NULL) MapWindowPoints(hWnd, NULL, pts, 2);
    g_rects.insert(Rect{pts[0].x, pts[0].y, pts[1].x, pts[1].y});
  }
  return g_pfnDrawTextA(hdc, psz, cch, prc, nFormat);
}

void Redirect(HMODULE hModule) {
  RedirectImport(hModule, reinterpret_cast<const void *>(g_pfnDrawTextA),
                 reinterpret_cast<const void *>(&RecordingDrawTextA));
  RedirectImport(hModule, reinterpret_cast<const void *>(g_pfnBeginPaint),
                 reinterpret_cast<const void *>(&RecordingBeginPaint));
  RedirectImport(hModule, reinterpret_cast<const void *>(g_pfnEndPaint),
                 reinterpret_cast<const void *>(&RecordingEndPaint));
}

}  // namespace

void RecordTextRectsOf(HMODULE hModule) {
  if (!Asked()) return;
  if (!g_bOwnRecorded) {
    g_bOwnRecorded = true;
    // Set before the first Redirect, which passes these addresses on as the functions to replace.
    g_pfnBeginPaint = &BeginPaint;
    g_pfnEndPaint = &EndPaint;
    g_pfnDrawTextA = &DrawTextA;
    Redirect(GetModuleHandleA(NULL));
  }
  Redirect(hModule);
}

bool WriteTextRectsFor(const std::string &strPngPath) {
  if (!Asked()) return true;
  // "shot.png" gives "shot.text"; a path of four characters or fewer is kept whole.
  const std::string strPath =
      (strPngPath.size() > 4 ? strPngPath.substr(0, strPngPath.size() - 4) : strPngPath) + ".text";
  std::ofstream out(strPath, std::ios::trunc);
  for (const Rect &rc : g_rects) {
    out << std::get<0>(rc) << " " << std::get<1>(rc) << " " << std::get<2>(rc) << " " << std::get<3>(rc) << "\n";
  }
  return static_cast<bool>(out);
}

}  // namespace varnel
