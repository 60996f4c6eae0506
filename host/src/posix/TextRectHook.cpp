// The Linux side of the text record: the platform's text and paint hooks,
// which see every DrawTextA and paint of the process, varnel's and the
// plug-in's.
#include <plathost.h>

#include "util/TextRectRecorder.h"

namespace varnel {

namespace {

void RecordingText(void *, HDC hdc, LPCSTR psz, int cch, const RECT *prc, UINT nFormat) {
  RecordTextCall(hdc, psz, cch, *prc, nFormat);
}

void RecordingPaint(void *, HWND hWnd, const PAINTSTRUCT *pPaint, BOOL bBegin) {
  NoteTextPaint(hWnd, pPaint->rcPaint, bBegin != FALSE);
}

}  // namespace

void RecordTextRectsOf(HMODULE) {
  if (TextRectsAsked()) PlatSetTextHooks(&RecordingText, &RecordingPaint, nullptr);
}

}  // namespace varnel
