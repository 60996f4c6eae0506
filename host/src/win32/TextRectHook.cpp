// The Windows side of the text record: varnel.exe's and the plug-in's
// imports of DrawTextA, BeginPaint and EndPaint pointed at recorders.
#include "ImportRedirect.h"
#include "util/TextRectRecorder.h"

namespace varnel {

namespace {

bool g_bOwnRecorded = false;
// The system's functions, taken before varnel.exe's own imports of them
// are redirected.
decltype(&BeginPaint) g_pfnBeginPaint = nullptr;
decltype(&EndPaint) g_pfnEndPaint = nullptr;
decltype(&DrawTextA) g_pfnDrawTextA = nullptr;

HDC WINAPI RecordingBeginPaint(HWND hWnd, LPPAINTSTRUCT pPaint) {
  HDC hdc = g_pfnBeginPaint(hWnd, pPaint);
  if (hdc != NULL) NoteTextPaint(hWnd, pPaint->rcPaint, true);
  return hdc;
}

BOOL WINAPI RecordingEndPaint(HWND hWnd, const PAINTSTRUCT *pPaint) {
  if (pPaint != nullptr) NoteTextPaint(hWnd, pPaint->rcPaint, false);
  return g_pfnEndPaint(hWnd, pPaint);
}

int WINAPI RecordingDrawTextA(HDC hdc, LPCSTR psz, int cch, LPRECT prc, UINT nFormat) {
  if (prc != nullptr && (nFormat & DT_CALCRECT) == 0) RecordTextCall(hdc, psz, cch, *prc, nFormat);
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
  if (!TextRectsAsked()) return;
  if (!g_bOwnRecorded) {
    g_bOwnRecorded = true;
    g_pfnBeginPaint = &BeginPaint;
    g_pfnEndPaint = &EndPaint;
    g_pfnDrawTextA = &DrawTextA;
    Redirect(GetModuleHandleA(NULL));
  }
  Redirect(hModule);
}

}  // namespace varnel
