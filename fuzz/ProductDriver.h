// Drives the real plug-in, loaded as a terminal loads it, with a script of
// arbitrary bytes: any sequence of its twelve exports with any arguments,
// mouse input anywhere, the clock moved on, host windows made and destroyed,
// callbacks that call back into the module, and every host answer taken from
// the script. After each step it checks what must hold whatever the host
// does: the caller's MFC module state is current again, and once every view
// is closed the live GDI object count is back at its baseline and no window
// of the module is left.
//
// Every script starts from the same state, whatever the scripts before it
// did: the clock reads the same tick count, the cursor rests at the same
// point outside every window, no window holds the capture, no message waits,
// the host's callbacks and scheme are the default ones, and no view or slot
// window is left from before. A script that fails therefore fails again when
// it runs alone.
//
// The script is read front to back; bytes that run out read as 0. A step is
// an operation byte (its value modulo kOpCount, see RunStep) followed by its
// arguments. A request the module makes takes its answer from the bytes that
// follow at that moment (see AnswerContractList, AnswerQuote and
// AnswerOrders). A script runs at most kMaxSteps steps; then every slot is
// closed and the baseline is checked.
//
// The answers are written with the host's wire description (wire/), the
// calls made through the module's own declarations of the callback and
// scheme types, so that they match the module's function types exactly.
//
// One ProductDriver at a time: the module's callbacks carry no context.
#pragma once

#include <afxwin.h>
#include <windows.h>

#include <stddef.h>
#include <stdint.h>

#include <string>

#include "module/ArbitrageExports.h"
#include "module/DisplayScheme.h"
#include "module/HostCallbacks.h"

namespace product_drive {

// The twelve exports, in the table the module declares for terminals.
typedef ArbitrageExports<HostRequestFunc, HostLinkFunc, SchemeColourBlock, SchemeFontBlock> Exports;

const int kHostSlots = 4;  // slot windows of the host's frame
const int kMaxSteps = 48;

class ProductDriver {
 public:
  // What went wrong, empty while all holds.
  const std::string &Failure() const { return m_strFailure; }
  bool IsLoaded() const { return m_hModule != NULL; }

  // Loads the plug-in and starts it as a terminal does; makes the frame.
  bool Start(const char *pszPlugin);
  // Closes every slot, ends the module and unloads it.
  void Stop();
  // Runs one script; false when something that must hold did not.
  bool Run(const uint8_t *pData, size_t cbData);

  static DWORD GdiCount();

 private:
  // ---- the script's bytes ----
  uint8_t TakeByte();
  uint16_t TakeWord();
  uint32_t TakeDword();
  size_t TakeInto(void *pDest, size_t cbWanted);
  UINT TakeSlot();
  HWND TakeWindow();
  UINT TakeMessage();
  uintptr_t TakeParam();

  void Fail(const std::string &strWhat);
  void ResetHost();
  void CheckNoWindowLeft();
  void CheckState(const char *pszAfter);
  void Register(bool bRequest, bool bLink);
  void ApplyDefaultScheme();
  void ApplyScriptScheme();
  HWND SlotWindow(int k);
  HWND AnyView();
  HWND AnyViewOf(int k);
  void DestroySlotWindow(int k);
  void Mouse();
  void Button(DWORD dwDown, DWORD dwUp);
  void Pump();
  void RunStep(uint8_t byOp);
  void OtherExport();
  void CallBack();
  void CloseEverything();

  // ---- the host's answers, one function per request ----
  int AnswerRequest(int nRequest, void *pBuffer, int nMode);
  int AnswerContractList(uint8_t bySel, BYTE *pOut);
  int AnswerQuote(uint8_t bySel, BYTE *pOut);
  int AnswerOrders(uint8_t bySel, BYTE *pOut, int nMode);
  int AnnounceOrders(uint8_t bySel);

  static int CALLBACK OnRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode, HostReserved,
                                HostReserved, int, int);
  static int CALLBACK OnLink(LPCSTR pszCode, int nMarket, LPCSTR pszLink, int nLength, int, int, int);
  static UINT OnMenu(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner, void *pContext);

  static ProductDriver *s_pDriver;

  HMODULE m_hModule = NULL;
  Exports m_exports;
  AFX_MODULE_STATE *m_pProgramState = nullptr;
  HWND m_hWndFrame = NULL;
  HWND m_ahWndSlots[kHostSlots] = {};
  DWORD m_dwGdiBaseline = 0;
  const uint8_t *m_pData = nullptr;
  size_t m_cbLeft = 0;
  std::string m_strFailure;
  int m_nCallbackDepth = 0;
  uint8_t m_nReentry = 0;
  UINT m_nReentrySlot = 0;
  UINT m_nMenuCommand = 0;
  UINT m_cbAnnounced = 0;
};

}  // namespace product_drive
