// The module's twelve exports as a terminal holds them after LoadLibraryA:
// one typed pointer each, bound by name, all cdecl (ZR_Arbitrage.h declares
// the functions themselves). A terminal declares the two callbacks it hands
// over and the two scheme blocks in its own words; the module takes any
// spelling with its layouts, and the blocks' sizes are checked here.
#pragma once

#include <windows.h>

template <typename RequestFunc, typename LinkFunc, typename ColourBlock, typename FontBlock>
struct ArbitrageExports {
  static_assert(sizeof(ColourBlock) == 160, "the colour block is 160 bytes");
  static_assert(sizeof(FontBlock) == 126, "the font block is 126 bytes");

  void(CDECL *ArrangeWnd)(int nWidth, int nHeight, UINT nSlot) = nullptr;
  void(CDECL *ExitModule)(UINT nSlot) = nullptr;
  void(CDECL *GetCurrentGPInfo)() = nullptr;
  void(CDECL *GetModuleInfo)(void *pInfo) = nullptr;
  int(CDECL *InitModule)() = nullptr;
  int(CDECL *ProcMsg)(UINT message, WPARAM wParam, LPARAM lParam, UINT nSlot) = nullptr;
  void(CDECL *RegisterCallBack)(RequestFunc pfnRequest, LinkFunc pfnLink) = nullptr;
  int(CDECL *SetCurrentGPCode)() = nullptr;
  void(CDECL *SetScheme)(ColourBlock colours, FontBlock fonts) = nullptr;
  int(CDECL *ShowFunc)() = nullptr;
  int(CDECL *ShowModule)(HWND hWndSlot, DWORD dwIgnored, UINT nSlot) = nullptr;
  void(CDECL *UnInitModule)() = nullptr;

  // Binds every export of hModule. NULL when all are there; otherwise the
  // name of the first one missing, with every pointer null again.
  LPCSTR BindExports(HMODULE hModule) {
    LPCSTR pszMissing = NULL;
    Bind(hModule, "ZR_ArrangeWnd", &ArrangeWnd, &pszMissing);
    Bind(hModule, "ZR_ExitModule", &ExitModule, &pszMissing);
    Bind(hModule, "ZR_GetCurrentGPInfo", &GetCurrentGPInfo, &pszMissing);
    Bind(hModule, "ZR_GetModuleInfo", &GetModuleInfo, &pszMissing);
    Bind(hModule, "ZR_InitModule", &InitModule, &pszMissing);
    Bind(hModule, "ZR_ProcMsg", &ProcMsg, &pszMissing);
    Bind(hModule, "ZR_RegisterCallBack", &RegisterCallBack, &pszMissing);
    Bind(hModule, "ZR_SetCurrentGPCode", &SetCurrentGPCode, &pszMissing);
    Bind(hModule, "ZR_SetScheme", &SetScheme, &pszMissing);
    Bind(hModule, "ZR_ShowFunc", &ShowFunc, &pszMissing);
    Bind(hModule, "ZR_ShowModule", &ShowModule, &pszMissing);
    Bind(hModule, "ZR_UnInitModule", &UnInitModule, &pszMissing);
    if (pszMissing != NULL) ClearExports();
    return pszMissing;
  }

  void ClearExports() { *this = ArbitrageExports(); }

 private:
  template <typename Func>
  static void Bind(HMODULE hModule, LPCSTR pszName, Func *pFunc, LPCSTR *ppszMissing) {
    const FARPROC proc = ::GetProcAddress(hModule, pszName);
    // Through the generic function pointer type, as the compiler wants it.
    *pFunc = reinterpret_cast<Func>(reinterpret_cast<void (*)()>(proc));
    if (proc == NULL && *ppszMissing == NULL) *ppszMissing = pszName;
  }
};
