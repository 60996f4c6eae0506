// The Linux side of text_rects.h: the platform's text hook (every DrawTextA
// of the process; the tests that record draw only the module's text).
#if !defined(_WIN32)
#include "support/drawn_text.h"
#include "support/text_rects.h"

#include <plathost.h>
#include <string.h>

#include "util/TextRectRecorder.h"

namespace zrtest {
namespace {

void RecordingHook(void *pContext, HDC hdc, LPCSTR psz, int cch, const RECT *prc, UINT fmt) {
  static_cast<std::vector<std::string> *>(pContext)->push_back(varnel::DescribeTextCall(hdc, psz, cch, *prc, fmt));
}

struct Observer {
  DrawnTextObserver pfn;
  void *pContext;
};
Observer g_observer = {nullptr, nullptr};

void ObservingHook(void *pContext, HDC hdc, LPCSTR psz, int cch, const RECT *prc, UINT fmt) {
  const Observer *pObserver = static_cast<const Observer *>(pContext);
  if (psz == nullptr || cch == 0) return;
  pObserver->pfn(hdc, psz, cch < 0 ? static_cast<int>(strlen(psz)) : cch, prc, fmt, pObserver->pContext);
}

}  // namespace

void SetDrawnTextObserver(DrawnTextObserver observer, void *context) {
  g_observer = {observer, context};
  PlatSetTextHooks(observer != nullptr ? &ObservingHook : nullptr, nullptr, &g_observer);
}

BOOL RecordTextRects(HMODULE hModule, std::vector<std::string> *pCalls) {
  if (hModule == NULL) return FALSE;
  PlatSetTextHooks(pCalls != nullptr ? &RecordingHook : nullptr, nullptr, pCalls);
  return TRUE;
}

}  // namespace zrtest
#endif
