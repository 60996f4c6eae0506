#include "module/ZR_Arbitrage.h"

#include "module/ExportGuard.h"
#include "module/ModuleInfo.h"
#include "module/WindowRegistry.h"

// One entry point under several names. In a Windows build the
// module-definition file makes the extra names; here the compiler does.
#if defined(_WIN32)
#define ZR_SAME_ENTRY_AS(name)
#else
#define ZR_SAME_ENTRY_AS(name) __attribute__((alias(#name)))
#endif

void CDECL ZR_GetModuleInfo(void *pInfo) { WriteModuleInfo(pInfo); }

int CDECL ZR_InitModule(void) {
  return CallGuarded(1, [] { return 1; });
}
ZR_EXPORT int CDECL ZR_SetCurrentGPCode(void) ZR_SAME_ENTRY_AS(ZR_InitModule);
ZR_EXPORT int CDECL ZR_ShowFunc(void) ZR_SAME_ENTRY_AS(ZR_InitModule);

void CDECL ZR_UnInitModule(void) {
  CallGuarded([] {});
}
ZR_EXPORT void CDECL ZR_GetCurrentGPInfo(void) ZR_SAME_ENTRY_AS(ZR_UnInitModule);

void CDECL ZR_RegisterCallBack(HostRequestFunc pfnRequest, HostLinkFunc pfnLink) {
  CallGuarded([=] {
    HostRequestProc = pfnRequest;
    HostLinkProc = pfnLink;
  });
}

void CDECL ZR_SetScheme(SchemeColourBlock colours, SchemeFontBlock fonts) {
  CallGuarded([&] { SetDisplayScheme(colours, fonts); });
}

int CDECL ZR_ShowModule(HWND hWndSlot, DWORD, UINT nSlot) {
  return CallGuarded(0, [=] {
    CArbMatrixWnd *&pView = GetWindowRegistry().LookupOrInsert(nSlot);
    // The view comes with the view window work; until then no slot shows
    // anything and creation is reported as failed.
    (void)hWndSlot;
    return pView != NULL ? 1 : 0;
  });
}

void CDECL ZR_ArrangeWnd(int nWidth, int nHeight, UINT nSlot) {
  CallGuarded([=] {
    GetWindowRegistry().LookupOrInsert(nSlot);
    (void)nWidth;
    (void)nHeight;
  });
}

int CDECL ZR_ProcMsg(UINT message, WPARAM wParam, LPARAM lParam, UINT nSlot) {
  return CallGuarded(0, [=] {
    (void)message;
    (void)wParam;
    (void)lParam;
    if (nSlot == 0) return 1;
    return GetWindowRegistry().LookupOrInsert(nSlot) != NULL ? 1 : 0;
  });
}

void CDECL ZR_ExitModule(UINT nSlot) {
  CallGuarded([=] { GetWindowRegistry().LookupOrInsert(nSlot) = NULL; });
}
