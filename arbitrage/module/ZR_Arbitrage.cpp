#include "module/ZR_Arbitrage.h"

#include "module/ExportGuard.h"
#include "module/ModuleInfo.h"
#include "module/SlotParentWnd.h"
#include "module/WindowRegistry.h"
#include "view/ArbMatrixWnd.h"

#include <memory>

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

// A view's window may have gone without the module being told (the host
// destroyed the slot window and with it its children); the view then stays
// registered and every per-slot call on it leaves the window alone.
static BOOL HasWindow(const CArbMatrixWnd *pView) { return pView->GetSafeHwnd() != NULL; }

int CDECL ZR_ShowModule(HWND hWndSlot, DWORD, UINT nSlot) {
  return CallGuarded(0, [=] {
    CArbMatrixWnd *&pView = GetWindowRegistry().LookupOrInsert(nSlot);
    if (pView != NULL) {
      if (HasWindow(pView)) pView->Invalidate(TRUE);
      return 1;
    }
    CSlotParentWnd wndParent(hWndSlot);
    if (wndParent.Get() == NULL) return 0;
    RECT rcClient;
    wndParent.Get()->GetClientRect(&rcClient);
    // Owned here until it is registered, so that no way out leaks it.
    std::unique_ptr<CArbMatrixWnd> pNew(new CArbMatrixWnd);
    if (!pNew->Create(NULL, "", WS_CHILD | WS_VISIBLE, rcClient, wndParent.Get(), 0)) return 0;
    pNew->LoadMatrix(TRUE);
    pNew->LoadOrders();
    if (HasWindow(pNew.get())) pNew->Invalidate(TRUE);
    // A show of the same slot made from inside the host's answers has
    // registered its view already; that one stays and this one goes.
    if (pView == NULL) pView = pNew.release();
    return 1;
  });
}

void CDECL ZR_ArrangeWnd(int nWidth, int nHeight, UINT nSlot) {
  CallGuarded([=] {
    CArbMatrixWnd *pView = GetWindowRegistry().LookupOrInsert(nSlot);
    if (pView == NULL || !HasWindow(pView)) return;
    pView->MoveWindow(0, 0, nWidth, nHeight, TRUE);
    pView->Invalidate(TRUE);
  });
}

// The messages that only the window manager sends, as a window is made and
// as it goes. A view handed one of them by the host would run its creation
// a second time (a second scroll bar, the first one lost) or forget its
// window while the window lives on, no longer closed with its slot; they are
// taken and not passed on.
static BOOL IsWindowLifeMessage(UINT message) {
  return message == WM_NCCREATE || message == WM_CREATE || message == WM_NCDESTROY;
}

int CDECL ZR_ProcMsg(UINT message, WPARAM wParam, LPARAM lParam, UINT nSlot) {
  const BOOL bNested = IsCalledFromModule();
  return CallGuarded(0, [=] {
    WindowRegistry &registry = GetWindowRegistry();
    if (nSlot == 0) {
      if (IsWindowLifeMessage(message)) return 1;
      // Each view is looked up again just before its message, so the walk
      // stays sound even if a handler changed the registry.
      for (UINT nShown : registry.ShownSlots()) {
        CArbMatrixWnd **ppView = registry.Find(nShown);
        if (ppView != NULL && *ppView != NULL && HasWindow(*ppView)) (*ppView)->SendMessage(message, wParam, lParam);
      }
      return 1;
    }
    CArbMatrixWnd *&pView = registry.LookupOrInsert(nSlot);
    if (pView == NULL) return 0;
    if (message == WM_DESTROY && HasWindow(pView)) {
      CArbMatrixWnd *pClosing = pView;
      pView = NULL;
      registry.Close(pClosing, bNested);
    } else if (HasWindow(pView) && !IsWindowLifeMessage(message)) {
      pView->SendMessage(message, wParam, lParam);
    }
    return 1;
  });
}

// Called from inside one of the module's own handlers (through a host
// callback), the view may be the one running: it leaves its slot now and
// goes when the outermost call into the module returns.
void CDECL ZR_ExitModule(UINT nSlot) {
  const BOOL bNested = IsCalledFromModule();
  CallGuarded([=] {
    CArbMatrixWnd *&pView = GetWindowRegistry().LookupOrInsert(nSlot);
    CArbMatrixWnd *pClosing = pView;
    pView = NULL;
    GetWindowRegistry().Close(pClosing, bNested);
  });
}
