#include "support/drawn_text.h"
#include "support/text_rects.h"

#include <string.h>

#include "util/TextRectRecorder.h"
#include "win32/ImportRedirect.h"

namespace zrtest {
namespace {

typedef int(WINAPI *DrawTextAFunc)(HDC, LPCSTR, int, LPRECT, UINT);
std::vector<std::string> *g_pCalls = nullptr;

DrawTextAFunc SystemDrawTextA() {
  return reinterpret_cast<DrawTextAFunc>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32.dll"), "DrawTextA")));
}

int WINAPI RecordingDrawTextA(HDC hdc, LPCSTR psz, int n, LPRECT prc, UINT fmt) {
  if (g_pCalls != nullptr && prc != nullptr && !(fmt & DT_CALCRECT))
    g_pCalls->push_back(varnel::DescribeTextCall(hdc, psz, n, *prc, fmt));
  return SystemDrawTextA()(hdc, psz, n, prc, fmt);
}

DrawnTextObserver g_pfnObserver = nullptr;
void *g_pObserverContext = nullptr;

int WINAPI ObservedDrawTextA(HDC hdc, LPCSTR psz, int n, LPRECT prc, UINT fmt) {
  if (g_pfnObserver != nullptr && psz != nullptr && prc != nullptr && !(fmt & DT_CALCRECT) && n != 0)
    g_pfnObserver(hdc, psz, n < 0 ? (int)strlen(psz) : n, prc, fmt, g_pObserverContext);
  return SystemDrawTextA()(hdc, psz, n, prc, fmt);
}

}  // namespace

// The terminal stand-in's own import redirection points the module's
// DrawTextA imports at the recorder and back.
BOOL RecordTextRects(HMODULE hModule, std::vector<std::string> *pCalls) {
  const DrawTextAFunc pfnSystem = SystemDrawTextA();
  if (hModule == NULL || pfnSystem == nullptr) return FALSE;
  if (pCalls != nullptr) {
    varnel::RedirectImport(hModule, reinterpret_cast<const void *>(pfnSystem),
                           reinterpret_cast<const void *>(&RecordingDrawTextA));
  } else {
    varnel::RedirectImport(hModule, reinterpret_cast<const void *>(&RecordingDrawTextA),
                           reinterpret_cast<const void *>(pfnSystem));
  }
  g_pCalls = pCalls;
  return TRUE;
}

// The program's own imports (the module's objects are linked into it) are
// pointed at the observer while there is one.
void SetDrawnTextObserver(DrawnTextObserver observer, void *context) {
  const DrawTextAFunc pfnSystem = SystemDrawTextA();
  if (pfnSystem == nullptr) return;
  const void *pfnObserved = reinterpret_cast<const void *>(&ObservedDrawTextA);
  if (observer != nullptr && g_pfnObserver == nullptr)
    varnel::RedirectImport(GetModuleHandleA(NULL), reinterpret_cast<const void *>(pfnSystem), pfnObserved);
  if (observer == nullptr && g_pfnObserver != nullptr)
    varnel::RedirectImport(GetModuleHandleA(NULL), pfnObserved, reinterpret_cast<const void *>(pfnSystem));
  g_pfnObserver = observer;
  g_pObserverContext = context;
}

}  // namespace zrtest
