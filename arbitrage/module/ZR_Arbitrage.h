// The module's twelve exports, undecorated, cdecl. ZR_InitModule,
// ZR_SetCurrentGPCode and ZR_ShowFunc are one entry point; ZR_UnInitModule
// and ZR_GetCurrentGPInfo another. Results marked void leave nothing the
// host may read.
#pragma once

#include <windows.h>

#include "module/CompilerSupport.h"
#include "module/DisplayScheme.h"
#include "module/HostCallbacks.h"

ZR_EXPORT void CDECL ZR_ArrangeWnd(int nWidth, int nHeight, UINT nSlot);
ZR_EXPORT void CDECL ZR_ExitModule(UINT nSlot);
ZR_EXPORT void CDECL ZR_GetCurrentGPInfo(void);
ZR_EXPORT void CDECL ZR_GetModuleInfo(void *pInfo);
ZR_EXPORT int CDECL ZR_InitModule(void);
ZR_EXPORT int CDECL ZR_ProcMsg(UINT message, WPARAM wParam, LPARAM lParam, UINT nSlot);
ZR_EXPORT void CDECL ZR_RegisterCallBack(HostRequestFunc pfnRequest, HostLinkFunc pfnLink);
ZR_EXPORT int CDECL ZR_SetCurrentGPCode(void);
ZR_EXPORT void CDECL ZR_SetScheme(SchemeColourBlock colours, SchemeFontBlock fonts);
ZR_EXPORT int CDECL ZR_ShowFunc(void);
ZR_EXPORT int CDECL ZR_ShowModule(HWND hWndSlot, DWORD dwIgnored, UINT nSlot);
ZR_EXPORT void CDECL ZR_UnInitModule(void);
