// The Linux side of text_rects.h: the platform's text hook (every DrawTextA
// of the process; the tests that record draw only the module's text).
#if !defined(_WIN32)
#include "support/text_rects.h"

#include <plathost.h>

#include "util/TextRectRecorder.h"

namespace zrtest {
namespace {

void RecordingHook(void *pContext, HDC hdc, LPCSTR psz, int cch, const RECT *prc, UINT fmt) {
  static_cast<std::vector<std::string> *>(pContext)->push_back(varnel::DescribeTextCall(hdc, psz, cch, *prc, fmt));
}

}  // namespace

BOOL RecordTextRects(HMODULE hModule, std::vector<std::string> *pCalls) {
  if (hModule == NULL) return FALSE;
  PlatSetTextHooks(pCalls != nullptr ? &RecordingHook : nullptr, nullptr, pCalls);
  return TRUE;
}

}  // namespace zrtest
#endif
