// The message log of the USER probes: windows of the probe's own classes
// record every message they get, with the parameters that matter, as tokens
// `<window>:<MESSAGE>[:<parameters>]` on the line of the case that caused
// them. Windows are named by the label given at creation, never by handle.
// Message names drop the WM_ prefix; unknown numbers print as 0xNNNN.
#pragma once

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "probe.h"

namespace userlog {

using probe::Format;

// A probe may answer a message itself: return true and set *result.
typedef bool (*Hook)(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT *result);

inline std::vector<std::pair<HWND, std::string>> g_windows;
inline std::string g_pendingLabel;
inline std::string g_tokens;
inline Hook g_hook = nullptr;

inline std::string Name(HWND hwnd) {
  if (hwnd == nullptr) return "0";
  for (const auto &w : g_windows)
    if (w.first == hwnd) return w.second;
  return "?";
}

inline const char *MsgName(UINT msg) {
  static const struct {
    UINT msg;
    const char *name;
  } names[] = {
      {0x0001, "CREATE"},
      {0x0002, "DESTROY"},
      {0x0003, "MOVE"},
      {0x0005, "SIZE"},
      {0x0006, "ACTIVATE"},
      {0x0007, "SETFOCUS"},
      {0x0008, "KILLFOCUS"},
      {0x000A, "ENABLE"},
      {0x000C, "SETTEXT"},
      {0x000D, "GETTEXT"},
      {0x000E, "GETTEXTLENGTH"},
      {0x000F, "PAINT"},
      {0x0010, "CLOSE"},
      {0x0014, "ERASEBKGND"},
      {0x0018, "SHOWWINDOW"},
      {0x001C, "ACTIVATEAPP"},
      {0x001F, "CANCELMODE"},
      {0x0020, "SETCURSOR"},
      {0x0021, "MOUSEACTIVATE"},
      {0x0022, "CHILDACTIVATE"},
      {0x0024, "GETMINMAXINFO"},
      {0x003D, "GETOBJECT"},
      {0x0046, "WINDOWPOSCHANGING"},
      {0x0047, "WINDOWPOSCHANGED"},
      {0x007B, "CONTEXTMENU"},
      {0x007C, "STYLECHANGING"},
      {0x007D, "STYLECHANGED"},
      {0x007F, "GETICON"},
      {0x0081, "NCCREATE"},
      {0x0082, "NCDESTROY"},
      {0x0083, "NCCALCSIZE"},
      {0x0084, "NCHITTEST"},
      {0x0085, "NCPAINT"},
      {0x0086, "NCACTIVATE"},
      {0x0088, "SYNCPAINT"},
      {0x00A0, "NCMOUSEMOVE"},
      {0x0111, "COMMAND"},
      {0x0112, "SYSCOMMAND"},
      {0x0113, "TIMER"},
      {0x0116, "INITMENU"},
      {0x0117, "INITMENUPOPUP"},
      {0x011F, "MENUSELECT"},
      {0x0121, "ENTERIDLE"},
      {0x0125, "UNINITMENUPOPUP"},
      {0x0200, "MOUSEMOVE"},
      {0x0201, "LBUTTONDOWN"},
      {0x0202, "LBUTTONUP"},
      {0x0203, "LBUTTONDBLCLK"},
      {0x0204, "RBUTTONDOWN"},
      {0x0205, "RBUTTONUP"},
      {0x0210, "PARENTNOTIFY"},
      {0x0211, "ENTERMENULOOP"},
      {0x0212, "EXITMENULOOP"},
      {0x0215, "CAPTURECHANGED"},
      {0x0281, "IME_SETCONTEXT"},
      {0x0282, "IME_NOTIFY"},
      {0x0285, "IME_SELECT"},
      {0x030F, "QUERYNEWPALETTE"},
      {0x0400, "USER"},
      {0x0401, "USER1"},
  };
  for (const auto &n : names)
    if (n.msg == msg) return n.name;
  static char hex[8];
  snprintf(hex, sizeof hex, "0x%04X", msg & 0xFFFFu);
  return hex;
}

inline void Token(const std::string &t) {
  if (!g_tokens.empty()) g_tokens += ' ';
  g_tokens += t;
}

// Prints the case's line: its key and the tokens gathered since the last one.
inline void Line(const char *key, const std::string &extra = std::string()) {
  std::string rest = g_tokens;
  if (!extra.empty()) rest = rest.empty() ? extra : extra + " " + rest;
  printf("%s %s\n", key, rest.empty() ? "-" : rest.c_str());
  fflush(stdout);
  g_tokens.clear();
}

inline std::string Params(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const int lo = static_cast<short>(LOWORD(lParam)), hi = static_cast<short>(HIWORD(lParam));
  switch (msg) {
    case WM_SIZE: return Format("%u,%dx%d", static_cast<unsigned>(wParam), lo, hi);
    case WM_MOVE: return Format("%d,%d", lo, hi);
    case WM_SHOWWINDOW: return Format("%u,%ld", static_cast<unsigned>(wParam), static_cast<long>(lParam));
    case WM_NCCALCSIZE: return Format("%u", static_cast<unsigned>(wParam));
    case WM_NCCREATE:
    case WM_CREATE: {
      const CREATESTRUCTA *cs = reinterpret_cast<const CREATESTRUCTA *>(lParam);
      return Format("%d,%d,%dx%d", cs->x, cs->y, cs->cx, cs->cy);
    }
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: {
      const WINDOWPOS *wp = reinterpret_cast<const WINDOWPOS *>(lParam);
      return Format("%d,%d,%dx%d,%04X", wp->x, wp->y, wp->cx, wp->cy, wp->flags);
    }
    case WM_PARENTNOTIFY: {
      const UINT event = LOWORD(wParam);
      if (event == WM_CREATE || event == WM_DESTROY)
        return Format("%s,%u,%s", MsgName(event), HIWORD(wParam), Name(reinterpret_cast<HWND>(lParam)).c_str());
      return Format("%s,%d,%d", MsgName(event), lo, hi);
    }
    case WM_CAPTURECHANGED: return Name(reinterpret_cast<HWND>(lParam));
    case WM_TIMER: return Format("%u", static_cast<unsigned>(wParam));
    case WM_COMMAND: return Format("%u", static_cast<unsigned>(LOWORD(wParam)));
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP: return Format("%u", static_cast<unsigned>(wParam));
    case WM_INITMENUPOPUP: return Format("%u,%u", LOWORD(lParam), HIWORD(lParam));
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return Format("%u,%d,%d", static_cast<unsigned>(wParam), lo, hi);
    case WM_NCHITTEST: return Format("%d,%d", lo, hi);
    case WM_CONTEXTMENU: return Name(reinterpret_cast<HWND>(wParam)) + Format(",%d,%d", lo, hi);
    case WM_ENABLE: return Format("%u", static_cast<unsigned>(wParam));
    case WM_SETCURSOR:
      return Name(reinterpret_cast<HWND>(wParam)) + Format(",%d,%s", lo, MsgName(static_cast<UINT>(hi)));
    default: (void)hwnd; return std::string();
  }
}

// The window procedure of every probe class. WM_PAINT is answered here with
// BeginPaint/EndPaint and logs the paint rectangle and the erase flag.
inline LRESULT CALLBACK LogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (Name(hwnd) == "?" && !g_pendingLabel.empty()) {
    g_windows.emplace_back(hwnd, g_pendingLabel);
    g_pendingLabel.clear();
  }
  std::string t = Name(hwnd) + ":" + MsgName(msg);
  const std::string p = Params(hwnd, msg, wParam, lParam);
  if (!p.empty()) t += ":" + p;
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    if (BeginPaint(hwnd, &ps)) {
      const RECT &r = ps.rcPaint;
      t += Format(":%ld,%ld,%ld,%ld,%d", static_cast<long>(r.left), static_cast<long>(r.top),
                  static_cast<long>(r.right), static_cast<long>(r.bottom), ps.fErase ? 1 : 0);
      EndPaint(hwnd, &ps);
    }
    Token(t);
    return 0;
  }
  Token(t);
  LRESULT result = 0;
  if (g_hook && g_hook(hwnd, msg, wParam, lParam, &result)) return result;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// "Plain": no class style, no brush; "Brush": a white brush, so the default
// WM_ERASEBKGND erases; "Redraw": CS_HREDRAW | CS_VREDRAW; "Dbl": CS_DBLCLKS.
// The pointer goes to the screen's corner, away from every probe window:
// a window that appears under the pointer gets a mouse move, and the
// pointer stays where an earlier probe left it.
inline void RegisterClasses() {
  SetCursorPos(1, 1);
  const struct {
    const char *name;
    UINT style;
    bool brush;
  } classes[] = {
      {"Plain", 0, false}, {"Brush", 0, true}, {"Redraw", CS_HREDRAW | CS_VREDRAW, false}, {"Dbl", CS_DBLCLKS, false}};
  for (const auto &c : classes) {
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.style = c.style;
    wc.lpfnWndProc = LogProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = c.name;
    wc.hbrBackground = c.brush ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)) : nullptr;
    RegisterClassA(&wc);
  }
}

inline HWND Make(const char *label, const char *cls, DWORD style, int x, int y, int w, int h, HWND parent = nullptr,
                 int id = 0, DWORD exStyle = 0) {
  g_pendingLabel = label;
  HWND hwnd = CreateWindowExA(exStyle, cls, label, style, x, y, w, h, parent,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  g_pendingLabel.clear();
  if (hwnd && Name(hwnd) == "?") g_windows.emplace_back(hwnd, label);
  return hwnd;
}

// Dispatches what the queue holds until nothing is left to retrieve.
inline void Pump() {
  MSG m;
  for (int n = 0; n < 1000 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++n) DispatchMessageA(&m);
}

// Dispatches everything but WM_PAINT and WM_TIMER, which come only when
// nothing else waits.
inline void PumpPosted() {
  MSG m;
  for (int n = 0; n < 1000 && (PeekMessageA(&m, nullptr, 0, WM_PAINT - 1, PM_REMOVE) ||
                               PeekMessageA(&m, nullptr, WM_PAINT + 1, WM_TIMER - 1, PM_REMOVE) ||
                               PeekMessageA(&m, nullptr, WM_TIMER + 1, 0xFFFF, PM_REMOVE));
       ++n)
    DispatchMessageA(&m);
}

}  // namespace userlog
