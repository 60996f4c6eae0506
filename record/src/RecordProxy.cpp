// The recording ZR_Arbitrage.dll: the plug-in's exports, each forwarded to
// the real plug-in (ZR_Arbitrage.real.dll beside this file) with the same
// arguments and result, and written to the session record. Both callbacks
// the terminal registers are wrapped: the wrapper calls the terminal's, then
// records what it answered. Nothing here may stop the terminal: a record that
// cannot be written is said once through the debugger output, and the calls
// go on.
#include <windows.h>

#include "RealPlugin.h"
#include "SessionRecorder.h"
#include "wire/ModuleInfoLayout.h"

namespace {

HMODULE g_hProxy = NULL;
CRealPlugin g_real;
varnel::HostRequestCallback g_pfnHostRequest = nullptr;
varnel::HostLinkCallback g_pfnHostLink = nullptr;

// The first call of any export loads the plug-in and opens the record.
CSessionRecorder &Begin() {
  CSessionRecorder &recorder = TheRecorder();
  recorder.Start(g_hProxy);
  g_real.Ensure(g_hProxy);
  return recorder;
}

// An export's span: messages the views get inside it are its own doing.
class CExportScope {
 public:
  explicit CExportScope(CSessionRecorder &recorder) : m_recorder(recorder) { m_recorder.Enter(); }
  ~CExportScope() { m_recorder.Leave(); }
  CExportScope(const CExportScope &) = delete;
  CExportScope &operator=(const CExportScope &) = delete;

 private:
  CSessionRecorder &m_recorder;
};

int CALLBACK RecordingRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode,
                              varnel::HostReserved7 reserved1, varnel::HostReserved7 reserved2, int nOne, int nZero) {
  const int nResult = g_pfnHostRequest(pszCode, nMarket, nRequest, pBuffer, nMode, reserved1, reserved2, nOne, nZero);
  TheRecorder().Request(pszCode, nMarket, nRequest, pBuffer, nMode, nResult);
  return nResult;
}

int CALLBACK RecordingLink(LPCSTR pszCode, int nMarket, LPCSTR pszLink, int nLength, int nFifteen, int nZero1,
                           int nZero2) {
  const int nResult = g_pfnHostLink(pszCode, nMarket, pszLink, nLength, nFifteen, nZero1, nZero2);
  TheRecorder().Link(pszLink, nLength, nResult);
  return nResult;
}

}  // namespace

extern "C" {

void CDECL ZR_ArrangeWnd(int nWidth, int nHeight, UINT nSlot) {
  CSessionRecorder &recorder = Begin();
  recorder.NoteSlotPlace(nSlot);
  recorder.Call("ZR_ArrangeWnd", {nWidth, nHeight, nSlot});
  CExportScope scope(recorder);
  if (g_real.IsLoaded()) g_real.ArrangeWnd(nWidth, nHeight, nSlot);
}

void CDECL ZR_ExitModule(UINT nSlot) {
  CSessionRecorder &recorder = Begin();
  recorder.Call("ZR_ExitModule", {nSlot});
  {
    CExportScope scope(recorder);
    if (g_real.IsLoaded()) g_real.ExitModule(nSlot);
  }
  recorder.Flush();
}

void CDECL ZR_GetModuleInfo(void *pInfo) {
  CSessionRecorder &recorder = Begin();
  {
    CExportScope scope(recorder);
    if (g_real.IsLoaded()) g_real.GetModuleInfo(pInfo);
  }
  // The module fills the terminal's buffer; its bytes are recorded as it
  // left them.
  recorder.Call("ZR_GetModuleInfo", {}, pInfo, pInfo != nullptr ? varnel::kModuleInfoBytes : 0);
}

// Also ZR_SetCurrentGPCode and ZR_ShowFunc: one entry point, recorded under
// this name.
int CDECL ZR_InitModule() {
  CSessionRecorder &recorder = Begin();
  recorder.Call("ZR_InitModule", {});
  int nResult = 0;
  {
    CExportScope scope(recorder);
    if (g_real.IsLoaded()) nResult = g_real.InitModule();
  }
  recorder.Return(nResult);
  return nResult;
}

int CDECL ZR_ProcMsg(UINT message, WPARAM wParam, LPARAM lParam, UINT nSlot) {
  CSessionRecorder &recorder = Begin();
  recorder.Call("ZR_ProcMsg", {message, static_cast<int64_t>(static_cast<uint32_t>(wParam)),
                               static_cast<int64_t>(static_cast<uint32_t>(lParam)), nSlot});
  int nResult = 0;
  {
    CExportScope scope(recorder);
    if (g_real.IsLoaded()) nResult = g_real.ProcMsg(message, wParam, lParam, nSlot);
  }
  recorder.Return(nResult);
  return nResult;
}

void CDECL ZR_RegisterCallBack(varnel::HostRequestCallback pfnRequest, varnel::HostLinkCallback pfnLink) {
  CSessionRecorder &recorder = Begin();
  recorder.Call("ZR_RegisterCallBack", {});
  g_pfnHostRequest = pfnRequest;
  g_pfnHostLink = pfnLink;
  CExportScope scope(recorder);
  // A null callback stays null: the plug-in sees what the terminal gave.
  if (g_real.IsLoaded()) {
    g_real.RegisterCallBack(pfnRequest != nullptr ? &RecordingRequest : nullptr,
                            pfnLink != nullptr ? &RecordingLink : nullptr);
  }
}

void CDECL ZR_SetScheme(RealColourBlock colours, RealFontBlock fonts) {
  CSessionRecorder &recorder = Begin();
  BYTE abyBoth[sizeof colours.abyData + sizeof fonts.abyData];
  CopyMemory(abyBoth, colours.abyData, sizeof colours.abyData);
  CopyMemory(abyBoth + sizeof colours.abyData, fonts.abyData, sizeof fonts.abyData);
  recorder.Call("ZR_SetScheme", {}, abyBoth, sizeof abyBoth);
  CExportScope scope(recorder);
  if (g_real.IsLoaded()) g_real.SetScheme(colours, fonts);
}

int CDECL ZR_ShowModule(HWND hWndSlot, DWORD dwIgnored, UINT nSlot) {
  CSessionRecorder &recorder = Begin();
  recorder.NoteSlot(nSlot, hWndSlot);
  recorder.Call("ZR_ShowModule", {nSlot});
  int nResult = 0;
  {
    CExportScope scope(recorder);
    if (g_real.IsLoaded()) nResult = g_real.ShowModule(hWndSlot, dwIgnored, nSlot);
  }
  recorder.Return(nResult);
  recorder.Flush();
  return nResult;
}

// Also ZR_GetCurrentGPInfo.
void CDECL ZR_UnInitModule() {
  CSessionRecorder &recorder = Begin();
  recorder.Call("ZR_UnInitModule", {});
  {
    CExportScope scope(recorder);
    if (g_real.IsLoaded()) g_real.UnInitModule();
  }
  recorder.Flush();
}

}  // extern "C"

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved) {
  if (dwReason == DLL_PROCESS_ATTACH) {
    g_hProxy = hInstance;
    DisableThreadLibraryCalls(hInstance);
  } else if (dwReason == DLL_PROCESS_DETACH) {
    TheRecorder().End();
    // Unloaded by FreeLibrary: the real plug-in goes with it, as it would
    // without the proxy. At the end of the process the system unloads it.
    if (pReserved == NULL) g_real.Unload();
  }
  return TRUE;
}
