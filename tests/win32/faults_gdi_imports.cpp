#include <gdi_imports.h>
#include <plathost.h>

#include <set>

#include "win32/ImportRedirect.h"

namespace {

HMODULE g_hCounted = NULL;
std::set<HANDLE> *g_pLive = nullptr;  // made once; the test program's own heap

std::set<HANDLE> &Live() {
  if (g_pLive == nullptr) g_pLive = new std::set<HANDLE>;
  return *g_pLive;
}

template <class H>
H Made(H h) {
  if (h != NULL) Live().insert(h);
  return h;
}

HGDIOBJ WINAPI CountingCreatePen(int nStyle, int nWidth, COLORREF clr) {
  return PlatFaultNow(PLATFAULT_PEN) ? NULL : Made(CreatePen(nStyle, nWidth, clr));
}
HGDIOBJ WINAPI CountingCreateSolidBrush(COLORREF clr) {
  return PlatFaultNow(PLATFAULT_BRUSH) ? NULL : Made(CreateSolidBrush(clr));
}
HFONT WINAPI CountingCreateFontA(int h, int w, int esc, int ori, int weight, DWORD italic, DWORD underline,
                                 DWORD strike, DWORD charset, DWORD outPrec, DWORD clipPrec, DWORD quality, DWORD pitch,
                                 LPCSTR face) {
  if (PlatFaultNow(PLATFAULT_FONT)) return NULL;
  return Made(
      CreateFontA(h, w, esc, ori, weight, italic, underline, strike, charset, outPrec, clipPrec, quality, pitch, face));
}
HFONT WINAPI CountingCreateFontIndirectA(const LOGFONTA *plf) {
  return PlatFaultNow(PLATFAULT_FONT) ? NULL : Made(CreateFontIndirectA(plf));
}
HBITMAP WINAPI CountingCreateBitmap(int w, int h, UINT planes, UINT bits, const void *pBits) {
  return PlatFaultNow(PLATFAULT_BITMAP) ? NULL : Made(CreateBitmap(w, h, planes, bits, pBits));
}
HBITMAP WINAPI CountingCreateCompatibleBitmap(HDC hdc, int w, int h) {
  return PlatFaultNow(PLATFAULT_BITMAP) ? NULL : Made(CreateCompatibleBitmap(hdc, w, h));
}
HDC WINAPI CountingCreateCompatibleDC(HDC hdc) {
  return PlatFaultNow(PLATFAULT_DC) ? NULL : Made(CreateCompatibleDC(hdc));
}
HDC WINAPI CountingGetDC(HWND hWnd) { return PlatFaultNow(PLATFAULT_DC) ? NULL : Made(GetDC(hWnd)); }
HDC WINAPI CountingGetWindowDC(HWND hWnd) { return PlatFaultNow(PLATFAULT_DC) ? NULL : Made(GetWindowDC(hWnd)); }
BOOL WINAPI CountingDeleteObject(HGDIOBJ h) {
  const BOOL bDone = DeleteObject(h);
  if (bDone) Live().erase(h);
  return bDone;
}
BOOL WINAPI CountingDeleteDC(HDC h) {
  const BOOL bDone = DeleteDC(h);
  if (bDone) Live().erase(h);
  return bDone;
}
int WINAPI CountingReleaseDC(HWND hWnd, HDC h) {
  const int nDone = ReleaseDC(hWnd, h);
  if (nDone) Live().erase(h);
  return nDone;
}

struct Import {
  const char *pszDll;
  const char *pszName;
  const void *pfnCounting;
};

const Import kImports[] = {
    {"gdi32.dll", "CreatePen", reinterpret_cast<const void *>(&CountingCreatePen)},
    {"gdi32.dll", "CreateSolidBrush", reinterpret_cast<const void *>(&CountingCreateSolidBrush)},
    {"gdi32.dll", "CreateFontA", reinterpret_cast<const void *>(&CountingCreateFontA)},
    {"gdi32.dll", "CreateFontIndirectA", reinterpret_cast<const void *>(&CountingCreateFontIndirectA)},
    {"gdi32.dll", "CreateBitmap", reinterpret_cast<const void *>(&CountingCreateBitmap)},
    {"gdi32.dll", "CreateCompatibleBitmap", reinterpret_cast<const void *>(&CountingCreateCompatibleBitmap)},
    {"gdi32.dll", "CreateCompatibleDC", reinterpret_cast<const void *>(&CountingCreateCompatibleDC)},
    {"gdi32.dll", "DeleteObject", reinterpret_cast<const void *>(&CountingDeleteObject)},
    {"gdi32.dll", "DeleteDC", reinterpret_cast<const void *>(&CountingDeleteDC)},
    {"user32.dll", "GetDC", reinterpret_cast<const void *>(&CountingGetDC)},
    {"user32.dll", "GetWindowDC", reinterpret_cast<const void *>(&CountingGetWindowDC)},
    {"user32.dll", "ReleaseDC", reinterpret_cast<const void *>(&CountingReleaseDC)},
};

const void *SystemFunction(const Import &import) {
  return reinterpret_cast<const void *>(GetProcAddress(GetModuleHandleA(import.pszDll), import.pszName));
}

}  // namespace

namespace zrtest {

void CountGdiOf(HMODULE hModule) {
  if (g_hCounted != NULL)
    for (const Import &import : kImports)
      varnel::RedirectImport(g_hCounted, import.pfnCounting, SystemFunction(import));
  g_hCounted = hModule;
  Live().clear();
  if (hModule != NULL)
    for (const Import &import : kImports) varnel::RedirectImport(hModule, SystemFunction(import), import.pfnCounting);
}

DWORD LiveGdiObjectsOfModule() { return static_cast<DWORD>(Live().size()); }

}  // namespace zrtest
