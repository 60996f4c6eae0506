#include "support/text_rects.h"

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

}  // namespace zrtest
