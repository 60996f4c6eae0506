#include <plathost.h>
#include <text_rects.h>

#include <string.h>

#include "win32/ImportRedirect.h"

namespace zrtest {
namespace {

typedef int(WINAPI *DrawTextAFunc)(HDC, LPCSTR, int, LPRECT, UINT);
std::vector<RECT> *g_pRects = nullptr;

DrawTextAFunc SystemDrawTextA() {
  return reinterpret_cast<DrawTextAFunc>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32.dll"), "DrawTextA")));
}

int WINAPI RecordingDrawTextA(HDC hdc, LPCSTR psz, int n, LPRECT prc, UINT fmt) {
  if (g_pRects != nullptr && prc != nullptr && !(fmt & DT_CALCRECT)) g_pRects->push_back(*prc);
  return SystemDrawTextA()(hdc, psz, n, prc, fmt);
}

PLATDRAWTEXTOBSERVER g_pfnObserver = nullptr;
void *g_pObserverContext = nullptr;

int WINAPI ObservedDrawTextA(HDC hdc, LPCSTR psz, int n, LPRECT prc, UINT fmt) {
  if (g_pfnObserver != nullptr && psz != nullptr && prc != nullptr && !(fmt & DT_CALCRECT) && n != 0)
    g_pfnObserver(hdc, psz, n < 0 ? (int)strlen(psz) : n, prc, fmt, g_pObserverContext);
  return SystemDrawTextA()(hdc, psz, n, prc, fmt);
}

}  // namespace

// The terminal stand-in's own import redirection points the module's
// DrawTextA imports at the recorder and back.
BOOL RecordTextRects(HMODULE hModule, std::vector<RECT> *pRects) {
  const DrawTextAFunc pfnSystem = SystemDrawTextA();
  if (hModule == NULL || pfnSystem == nullptr) return FALSE;
  if (pRects != nullptr) {
    varnel::RedirectImport(hModule, reinterpret_cast<const void *>(pfnSystem),
                           reinterpret_cast<const void *>(&RecordingDrawTextA));
  } else {
    varnel::RedirectImport(hModule, reinterpret_cast<const void *>(&RecordingDrawTextA),
                           reinterpret_cast<const void *>(pfnSystem));
  }
  g_pRects = pRects;
  return TRUE;
}

}  // namespace zrtest

// The program's own imports (the module's objects are linked into it) are
// pointed at the observer while there is one.
void PlatSetDrawTextObserver(PLATDRAWTEXTOBSERVER observer, void *context) {
  const zrtest::DrawTextAFunc pfnSystem = zrtest::SystemDrawTextA();
  if (pfnSystem == nullptr) return;
  const void *pfnObserved = reinterpret_cast<const void *>(&zrtest::ObservedDrawTextA);
  if (observer != nullptr && zrtest::g_pfnObserver == nullptr)
    varnel::RedirectImport(GetModuleHandleA(NULL), reinterpret_cast<const void *>(pfnSystem), pfnObserved);
  if (observer == nullptr && zrtest::g_pfnObserver != nullptr)
    varnel::RedirectImport(GetModuleHandleA(NULL), pfnObserved, reinterpret_cast<const void *>(pfnSystem));
  zrtest::g_pfnObserver = observer;
  zrtest::g_pObserverContext = context;
}
