// The Linux side of the text record: the platform's text hook, which sees
// every DrawTextA of the process, varnel's and the plug-in's.
#include <plathost.h>

#include "util/TextRectRecorder.h"

namespace varnel {

namespace {

void RecordingHook(void *, HDC hdc, LPCSTR psz, int cch, const RECT *prc, UINT nFormat, HWND hPainting) {
  RecordTextCall(hdc, hPainting, psz, cch, *prc, nFormat);
}

}  // namespace

void RecordTextRectsOf(HMODULE) {
  if (TextRectsAsked()) PlatSetTextHook(&RecordingHook, nullptr);
}

}  // namespace varnel
