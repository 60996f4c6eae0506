#include "ProductDriver.h"

#include <plathost.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "wire/AnswerRecords.h"
#include "wire/HostCallbackTypes.h"
#include "wire/HostMessages.h"
#include "wire/ModuleInfoLayout.h"
#include "wire/SchemeLayout.h"

namespace product_drive {

namespace {

// Slot ids a script can name: small ones, the broadcast id 0, and the
// unsigned extremes.
const UINT kSlotIds[] = {1, 2, 5, 7, 0, 0x80000000u, 0xFFFFFFFFu, 3};
const int kSlotIdCount = sizeof kSlotIds / sizeof kSlotIds[0];
const int kMaxCallbackDepth = 2;
// The tick count every script starts at: far from the last script's clicks,
// so no double-click spans two scripts, and the same for every script.
const DWORD kScriptStartTick = 0x40000000u;
const DWORD kMinScriptGap = 10000;

const char kFrameClass[] = "ZRProductFrame";
const int kFrameWidth = 1280;
const int kFrameHeight = 900;
// Where the cursor rests between scripts: outside every window.
const POINT kCursorRest = {1900, 1060};
// A message loop that never runs dry is cut short.
const int kPumpLimit = 10000;

// The made-up answers: one market, codes of consecutive months, order
// records in at most this many.
const int16_t kMarket = 47;
const int kFirstMonth = 9;
const char kFirstLeg[] = "IF2409";
const char kSecondLeg[] = "IF2410";
const char kNotAvailable[] = "N/A";
const size_t kMaxOrderRecords = 64;
// Sizes announced for 117 that would take more than this are folded below
// it (an allocation the fuzzer counts as running out of memory proves
// nothing), except those from kSlackOverflow up, where a reader's slack
// overflows.
const UINT kMaxAnnounced = 1u << 20;
const UINT kSlackOverflow = 0xFFFFFC00u;
const int kAnnouncedRecordChoices = 48;

// An odd handle that was never made: the platform's handles are multiples
// of 4, so it can never be a live window.
const uintptr_t kNeverMadeWindow = 0x5A5A1;

}  // namespace

ProductDriver *ProductDriver::s_pDriver = nullptr;

bool ProductDriver::Start(const char *pszPlugin) {
  s_pDriver = this;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(NULL);
  wc.lpszClassName = kFrameClass;
  RegisterClassA(&wc);
  m_hWndFrame = CreateWindowExA(0, kFrameClass, "", WS_POPUP | WS_VISIBLE, 0, 0, kFrameWidth, kFrameHeight, NULL, NULL,
                                wc.hInstance, NULL);
  PlatSetMenuHandler(&ProductDriver::OnMenu, this);
  m_pProgramState = AfxGetModuleState();
  m_hModule = LoadLibraryA(pszPlugin);
  if (m_hModule == NULL || m_exports.BindExports(m_hModule) != NULL) return false;
  std::vector<BYTE> info(varnel::kModuleInfoBytes, 0);
  m_exports.GetModuleInfo(info.data());
  m_exports.InitModule();
  // One quiet script first, so that whatever the module makes once for
  // its lifetime is there before the baseline is taken.
  static const uint8_t kWarmUp[] = {0, 0, 1, 1, 7, 0, 0, 30, 0, 30, 0, 8, 0xB8, 0x0B, 2, 0, 0};
  Run(kWarmUp, sizeof kWarmUp);
  m_strFailure.clear();
  m_dwGdiBaseline = GdiCount();
  return true;
}

void ProductDriver::Stop() {
  if (m_hModule != NULL) {
    CloseEverything();
    m_exports.UnInitModule();
    FreeLibrary(m_hModule);
    m_hModule = NULL;
  }
  if (m_hWndFrame != NULL) DestroyWindow(m_hWndFrame);
  m_hWndFrame = NULL;
  Pump();
  PlatSetMenuHandler(nullptr, nullptr);
  UnregisterClassA(kFrameClass, GetModuleHandleA(NULL));
  s_pDriver = nullptr;
}

bool ProductDriver::Run(const uint8_t *pData, size_t cbData) {
  m_pData = pData;
  m_cbLeft = cbData;
  m_strFailure.clear();
  m_nCallbackDepth = 0;
  m_nReentry = 0;
  m_nMenuCommand = 0;
  m_cbAnnounced = 0;
  ResetHost();
  Register(true, true);
  ApplyDefaultScheme();
  for (int nStep = 0; nStep < kMaxSteps && m_cbLeft > 0 && m_strFailure.empty(); ++nStep) RunStep(TakeByte());
  CloseEverything();
  CheckNoWindowLeft();
  if (m_strFailure.empty() && m_dwGdiBaseline != 0 && GdiCount() != m_dwGdiBaseline)
    Fail("GDI objects " + std::to_string(GdiCount()) + " after every view closed, baseline " +
         std::to_string(m_dwGdiBaseline));
  return m_strFailure.empty();
}

DWORD ProductDriver::GdiCount() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

// ---- the script's bytes ----

uint8_t ProductDriver::TakeByte() {
  if (m_cbLeft == 0) return 0;
  --m_cbLeft;
  return *m_pData++;
}

uint16_t ProductDriver::TakeWord() {
  const uint8_t byLow = TakeByte();
  return static_cast<uint16_t>(byLow | (TakeByte() << 8));
}

uint32_t ProductDriver::TakeDword() {
  const uint32_t nLow = TakeWord();
  return nLow | (static_cast<uint32_t>(TakeWord()) << 16);
}

size_t ProductDriver::TakeInto(void *pDest, size_t cbWanted) {
  const size_t cb = std::min(cbWanted, m_cbLeft);
  if (pDest != nullptr && cb > 0) memcpy(pDest, m_pData, cb);
  m_pData += cb;
  m_cbLeft -= cb;
  return cb;
}

UINT ProductDriver::TakeSlot() { return kSlotIds[TakeByte() % kSlotIdCount]; }

// A window handle as a careless host passes it: one of its slot windows,
// none, its frame, a handle that was never made, the module's own view in a
// slot, or one just destroyed.
HWND ProductDriver::TakeWindow() {
  const uint8_t b = TakeByte();
  switch (b % 8) {
    case 4: return NULL;
    case 5: return m_hWndFrame;
    case 6:
      if (b & 8) return AnyViewOf((b >> 4) % kHostSlots);
      return reinterpret_cast<HWND>(static_cast<uintptr_t>(kNeverMadeWindow + 2 * (b >> 4)));
    case 7: {
      HWND hWnd =
          CreateWindowExA(0, kFrameClass, "", WS_CHILD, 0, 0, 10, 10, m_hWndFrame, NULL, GetModuleHandleA(NULL), NULL);
      DestroyWindow(hWnd);
      return hWnd;
    }
    default: return SlotWindow(b % kHostSlots);
  }
}

UINT ProductDriver::TakeMessage() {
  static const UINT kMessages[] = {varnel::kMsgRefreshData,
                                   varnel::kMsgRefreshData,
                                   varnel::kMsgScrollPosition,
                                   WM_TIMER,
                                   WM_SIZE,
                                   WM_DESTROY,
                                   WM_PAINT,
                                   WM_MOUSEMOVE,
                                   WM_LBUTTONDOWN,
                                   WM_RBUTTONDOWN,
                                   WM_LBUTTONDBLCLK,
                                   WM_COMMAND,
                                   WM_ERASEBKGND,
                                   WM_CLOSE,
                                   WM_NCDESTROY,
                                   0};
  const uint8_t b = TakeByte();
  const UINT nMessage = kMessages[b % (sizeof kMessages / sizeof kMessages[0])];
  return nMessage != 0 ? nMessage : TakeWord();
}

// wParam and lParam: small values (the refresh message's 0, 1 and 2, the
// view's timer id, sizes) or any 32 bits.
uintptr_t ProductDriver::TakeParam() {
  const uint8_t b = TakeByte();
  if (b < 0xC0) return b % 4 == 3 ? varnel::kRefreshTimerId : b % 4;
  if (b < 0xE0) return TakeDword();
  const short nLow = static_cast<short>(TakeWord());
  return static_cast<uintptr_t>(MAKELONG(nLow, static_cast<short>(TakeWord())));
}

void ProductDriver::Fail(const std::string &strWhat) {
  if (m_strFailure.empty()) m_strFailure = strWhat;
}

// What the platform keeps from one script to the next, put back as every
// script found it. The clock runs on (its 64-bit count has no reset) to the
// same tick count modulo 2^32, at least kMinScriptGap later.
void ProductDriver::ResetHost() {
  DWORD dwSpan = kScriptStartTick - GetTickCount();
  if (dwSpan < kMinScriptGap) {
    PlatAdvanceClock(0x80000000u);
    PlatAdvanceClock(0x80000000u);
  }
  PlatAdvanceClock(dwSpan);
  ReleaseCapture();
  SetCursorPos(kCursorRest.x, kCursorRest.y);
  Pump();
}

// Once every slot is closed the frame is the host's only window and it has
// no children: a window left over would be served by the module's code in
// later scripts, or by no code once the module is gone.
void ProductDriver::CheckNoWindowLeft() {
  std::string strLeft;
  for (HWND hWnd = GetTopWindow(NULL); hWnd != NULL; hWnd = GetWindow(hWnd, GW_HWNDNEXT))
    if (hWnd != m_hWndFrame) strLeft += " a top-level window";
  if (GetWindow(m_hWndFrame, GW_CHILD) != NULL) strLeft += " a child of the frame";
  if (strLeft.empty()) return;
  Fail("windows left after every slot closed:" + strLeft);
  while (HWND hWnd = GetWindow(m_hWndFrame, GW_CHILD)) DestroyWindow(hWnd);
  for (HWND hWnd = GetTopWindow(NULL); hWnd != NULL;) {
    HWND hWndNext = GetWindow(hWnd, GW_HWNDNEXT);
    if (hWnd != m_hWndFrame) DestroyWindow(hWnd);
    hWnd = hWndNext;
  }
  Pump();
}

// The caller's module state must be current again after every export.
void ProductDriver::CheckState(const char *pszAfter) {
  if (AfxGetModuleState() != m_pProgramState) {
    Fail(std::string("module state not restored after ") + pszAfter);
    AfxSetModuleState(m_pProgramState);
  }
}

void ProductDriver::Register(bool bRequest, bool bLink) {
  m_exports.RegisterCallBack(bRequest ? &ProductDriver::OnRequest : nullptr, bLink ? &ProductDriver::OnLink : nullptr);
  CheckState("ZR_RegisterCallBack");
}

// The test terminal's scheme: its colours, 宋体 of height -12 for both fonts.
void ProductDriver::ApplyDefaultScheme() {
  varnel::SchemeFields scheme;
  scheme.strMatrixFace = varnel::kSongTiFace;
  scheme.strListFace = varnel::kSongTiFace;
  SchemeColourBlock colours;
  SchemeFontBlock fonts;
  varnel::EncodeScheme(scheme, colours.abyData, fonts.abyData);
  m_exports.SetScheme(colours, fonts);
  CheckState("ZR_SetScheme");
}

// The scheme with a few bytes of the script written over it; font heights
// and faces of any bytes included.
void ProductDriver::ApplyScriptScheme() {
  SchemeColourBlock colours = {};
  SchemeFontBlock fonts = {};
  const uint8_t nFill = TakeByte();
  memset(colours.abyData, nFill, sizeof colours.abyData);
  memset(fonts.abyData, TakeByte(), sizeof fonts.abyData);
  const int nPatches = TakeByte() % 16;
  for (int i = 0; i < nPatches; ++i) {
    const unsigned nAt = TakeWord() % (sizeof colours.abyData + sizeof fonts.abyData);
    const uint8_t byValue = TakeByte();
    if (nAt < sizeof colours.abyData)
      colours.abyData[nAt] = byValue;
    else
      fonts.abyData[nAt - sizeof colours.abyData] = byValue;
  }
  m_exports.SetScheme(colours, fonts);
  CheckState("ZR_SetScheme");
}

HWND ProductDriver::SlotWindow(int k) {
  if (m_ahWndSlots[k] == NULL || !IsWindow(m_ahWndSlots[k]))
    m_ahWndSlots[k] = CreateWindowExA(0, kFrameClass, "", WS_CHILD | WS_VISIBLE, 10 + 300 * k, 10 + 200 * k, 600, 400,
                                      m_hWndFrame, NULL, GetModuleHandleA(NULL), NULL);
  return m_ahWndSlots[k];
}

// The view a slot window holds, NULL when it holds none.
HWND ProductDriver::AnyView() { return AnyViewOf(TakeByte() % kHostSlots); }

HWND ProductDriver::AnyViewOf(int k) {
  HWND hWndSlot = m_ahWndSlots[k];
  return hWndSlot != NULL && IsWindow(hWndSlot) ? GetWindow(hWndSlot, GW_CHILD) : NULL;
}

void ProductDriver::DestroySlotWindow(int k) {
  if (m_ahWndSlots[k] != NULL && IsWindow(m_ahWndSlots[k])) DestroyWindow(m_ahWndSlots[k]);
  m_ahWndSlots[k] = NULL;
}

void ProductDriver::Mouse() {
  HWND hWndView = AnyView();
  const uint8_t nKind = TakeByte();
  const int x = static_cast<int16_t>(TakeWord()) % 2000;
  const int y = static_cast<int16_t>(TakeWord()) % 2000;
  if (hWndView == NULL || !IsWindow(hWndView)) return;
  POINT pt = {x, y};
  ClientToScreen(hWndView, &pt);
  SetCursorPos(pt.x, pt.y);
  Pump();
  switch (nKind % 5) {
    case 0: break;
    case 1: Button(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); break;
    case 2:
      Button(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
      Button(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
      break;
    case 3:
    case 4: {
      // The menu's two commands, none, and ids it does not have.
      static const UINT kCommands[] = {0, varnel::kCommandPairAnalysis, varnel::kCommandArbSettings, 1, 0xFFFF};
      m_nMenuCommand = kCommands[(nKind >> 3) % 5];
      Button(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
      m_nMenuCommand = 0;
      break;
    }
  }
}

void ProductDriver::Button(DWORD dwDown, DWORD dwUp) {
  mouse_event(dwDown, 0, 0, 0, 0);
  Pump();
  mouse_event(dwUp, 0, 0, 0, 0);
  Pump();
}

void ProductDriver::Pump() {
  MSG msg;
  for (int n = 0; n < kPumpLimit && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); ++n) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    CheckState("a dispatched message");
  }
}

namespace {

enum Op {
  kShow,
  kArrange,
  kMessage,
  kExit,
  kScheme,
  kCallbacks,
  kOtherExport,
  kMouse,
  kClock,
  kPump,
  kHostWindow,
  kReentry,
  kOpCount
};

}  // namespace

void ProductDriver::RunStep(uint8_t byOp) {
  switch (byOp % kOpCount) {
    case kShow: {
      const UINT nSlot = TakeSlot();
      HWND hWnd = TakeWindow();
      m_exports.ShowModule(hWnd, TakeDword(), nSlot);
      CheckState("ZR_ShowModule");
      break;
    }
    case kArrange: {
      const UINT nSlot = TakeSlot();
      const uint8_t b = TakeByte();
      int cx = static_cast<int16_t>(TakeWord());
      int cy = static_cast<int16_t>(TakeWord());
      if (b & 1) cx = (b & 2) ? INT32_MIN : INT32_MAX;
      if (b & 4) cy = (b & 8) ? INT32_MIN : 1 << 20;
      if (b & 16) cx = cy = 0;
      m_exports.ArrangeWnd(cx, cy, nSlot);
      CheckState("ZR_ArrangeWnd");
      break;
    }
    case kMessage: {
      const UINT nSlot = TakeSlot();
      const UINT nMessage = TakeMessage();
      const WPARAM wParam = TakeParam();
      const LPARAM lParam = static_cast<LPARAM>(TakeParam());
      m_exports.ProcMsg(nMessage, wParam, lParam, nSlot);
      CheckState("ZR_ProcMsg");
      break;
    }
    case kExit:
      m_exports.ExitModule(TakeSlot());
      CheckState("ZR_ExitModule");
      break;
    case kScheme: ApplyScriptScheme(); break;
    case kCallbacks: {
      const uint8_t b = TakeByte();
      Register((b & 1) != 0, (b & 2) != 0);
      break;
    }
    case kOtherExport: OtherExport(); break;
    case kMouse: Mouse(); break;
    case kClock: {
      const uint8_t b = TakeByte();
      const DWORD dwSpan = b < 0x80 ? varnel::kRefreshIntervalMs * (b % 4) + (b >> 2) : TakeWord();
      PlatAdvanceClock(dwSpan);
      Pump();
      break;
    }
    case kPump: Pump(); break;
    case kHostWindow:
      DestroySlotWindow(TakeByte() % kHostSlots);
      CheckState("DestroyWindow of a slot window");
      break;
    case kReentry:
      // The next callbacks call back into the module, as a host whose
      // handlers react to the module's requests and links.
      m_nReentry = TakeByte();
      m_nReentrySlot = TakeSlot();
      break;
  }
}

void ProductDriver::OtherExport() {
  std::vector<BYTE> info(varnel::kModuleInfoBytes, 0);
  switch (TakeByte() % 6) {
    case 0: m_exports.InitModule(); break;
    case 1: m_exports.UnInitModule(); break;
    case 2: m_exports.SetCurrentGPCode(); break;
    case 3: m_exports.ShowFunc(); break;
    case 4: m_exports.GetCurrentGPInfo(); break;
    case 5: m_exports.GetModuleInfo(info.data()); break;
  }
  CheckState("an export without arguments");
}

// What a callback does besides answering, chosen by m_nReentry.
void ProductDriver::CallBack() {
  if (m_nReentry == 0 || m_nCallbackDepth >= kMaxCallbackDepth) return;
  ++m_nCallbackDepth;
  const UINT nSlot = m_nReentrySlot;
  switch (m_nReentry % 8) {
    case 1: m_exports.ProcMsg(varnel::kMsgRefreshData, m_nReentry >> 6, 0, nSlot); break;
    case 2: m_exports.ExitModule(nSlot); break;
    case 3: m_exports.ProcMsg(WM_DESTROY, 0, 0, nSlot); break;
    case 4: m_exports.ShowModule(SlotWindow(m_nReentry >> 6), 0, nSlot); break;
    case 5: m_exports.ArrangeWnd(m_nReentry, m_nReentry >> 1, nSlot); break;
    case 6: DestroySlotWindow((m_nReentry >> 6) % kHostSlots); break;
    case 7: m_exports.ProcMsg(varnel::kMsgScrollPosition, m_nReentry >> 3, 0, nSlot); break;
    default: break;
  }
  // Once only unless the script asks for it again, with the top bit set.
  if ((m_nReentry & 0x20) == 0) m_nReentry = 0;
  --m_nCallbackDepth;
}

// ---- the host's answers ----
//
// Each answer begins with a selector byte taken from the script; what
// follows depends on the request. A host writes no more than the documented
// answer size, and for 117 no more than it announced.

int ProductDriver::AnswerRequest(int nRequest, void *pBuffer, int nMode) {
  BYTE *pOut = static_cast<BYTE *>(pBuffer);
  const uint8_t bySel = TakeByte();
  switch (nRequest) {
    case varnel::kRequestContractList: return AnswerContractList(bySel, pOut);
    case varnel::kRequestQuote: return AnswerQuote(bySel, pOut);
    case varnel::kRequestArbOrders: return AnswerOrders(bySel, pOut, nMode);
    default: return 0;
  }
}

// Selector modulo 4: 0 no list (result 0 or below), 1 four contracts, 2
// five, 3 the raw list from the script with a signed result byte first.
// Made-up lists: bit 7 a signed count byte from the script in place of the
// count, bit 6 the third contract not available, bit 5 the second contract's
// code filling its field without a NUL.
int ProductDriver::AnswerContractList(uint8_t bySel, BYTE *pOut) {
  const int nListBytes = static_cast<int>(varnel::kContractListBytes);
  if (bySel % 4 == 0) return -static_cast<int>(TakeByte() % 2);
  if (bySel % 4 == 3) {
    const int8_t nResult = static_cast<int8_t>(TakeByte());
    if (pOut != nullptr) TakeInto(pOut, varnel::kContractListBytes);
    return nResult;
  }
  if (pOut == nullptr) return nListBytes;
  const int nCount = bySel % 4 == 2 ? 5 : 4;
  const int16_t nWritten = (bySel & 0x80) ? static_cast<int16_t>(static_cast<int8_t>(TakeByte())) : nCount;
  std::vector<varnel::ListedContract> contracts;
  for (int k = 0; k < nCount; ++k) {
    char szCode[24];
    snprintf(szCode, sizeof szCode, "IF24%02d", kFirstMonth + k);
    varnel::ListedContract contract;
    contract.strCode = szCode;
    if ((bySel & 0x40) && k == 2) contract.strCode = kNotAvailable;
    if ((bySel & 0x20) && k == 1) contract.strCode.assign(varnel::kListCodeField, 'X');
    contract.nMarket = kMarket;
    contracts.push_back(contract);
  }
  varnel::WriteContractListRecord(pOut, nWritten, contracts);
  return nListBytes;
}

// Selector modulo 4: 0 no quote, 1 prices near 3500 from two bytes, 2 the
// raw quote from the script, 3 odd prices (NaN, infinities, huge, tiny,
// negative).
int ProductDriver::AnswerQuote(uint8_t bySel, BYTE *pOut) {
  const int nQuoteBytes = static_cast<int>(varnel::kQuoteBytes);
  if (bySel % 4 == 0 || pOut == nullptr) return 0;
  if (bySel % 4 == 2) {
    TakeInto(pOut, varnel::kQuoteBytes);
    return nQuoteBytes;
  }
  float fRef, fLast;
  if (bySel % 4 == 1) {
    fRef = 3500.0f + TakeByte();
    fLast = fRef + static_cast<int8_t>(TakeByte()) * 0.2f;
  } else {
    static const float kOdd[] = {NAN,  INFINITY, -INFINITY, 3.4e38f, -3.4e38f, 1e-40f,
                                 0.0f, -0.0f,    0.0001f,   99.99f,  100.0f,   -1.0f};
    const int n = sizeof kOdd / sizeof kOdd[0];
    fRef = kOdd[TakeByte() % n];
    fLast = kOdd[TakeByte() % n];
  }
  varnel::WriteQuoteRecord(pOut, fRef, fLast);
  return nQuoteBytes;
}

// The size call announces (selector modulo 4): 0 nothing, 1 whole records,
// 2 any 32 bits (see kMaxAnnounced), 3 whole records and a part of one.
int ProductDriver::AnnounceOrders(uint8_t bySel) {
  const UINT nRecord = static_cast<UINT>(varnel::kOrderRecordBytes);
  switch (bySel % 4) {
    case 0: m_cbAnnounced = 0; break;
    case 1: m_cbAnnounced = nRecord * (TakeByte() % kAnnouncedRecordChoices); break;
    case 2:
      m_cbAnnounced = TakeDword();
      if (m_cbAnnounced > kMaxAnnounced && m_cbAnnounced < kSlackOverflow) m_cbAnnounced %= kMaxAnnounced;
      break;
    case 3: {
      const UINT cbWhole = nRecord * (TakeByte() % kAnnouncedRecordChoices);
      m_cbAnnounced = cbWhole + 1 + TakeByte() % (nRecord - 1);
      break;
    }
  }
  return static_cast<int>(m_cbAnnounced);
}

// The fill call writes (selector modulo 3): 0 nothing, 1 made-up orders, 2
// raw bytes from the script; at most what was announced, and at most
// kMaxOrderRecords records.
int ProductDriver::AnswerOrders(uint8_t bySel, BYTE *pOut, int nMode) {
  if (nMode == varnel::kModeSize) return AnnounceOrders(bySel);
  if (pOut == nullptr) return 0;
  const size_t cbRecord = varnel::kOrderRecordBytes;
  const size_t cbMax = std::min<size_t>(m_cbAnnounced, cbRecord * kMaxOrderRecords);
  if (bySel % 3 == 2) {
    TakeInto(pOut, cbMax);
  } else if (bySel % 3 == 1) {
    for (size_t at = 0; at + cbRecord <= cbMax; at += cbRecord) {
      varnel::OrderRecord order;
      order.nNumber = static_cast<int8_t>(TakeByte()) * 1000 + static_cast<int>(at / cbRecord);
      order.nStatus = TakeByte() % 5;
      order.dInitSpread = order.dLastSpread = static_cast<int8_t>(TakeByte()) * 0.5;
      order.strFirstCode = kFirstLeg;
      order.nSide = TakeByte() & 1;
      order.strSecondCode = kSecondLeg;
      varnel::WriteOrderRecord(pOut + at, order);
    }
  }
  return static_cast<int>(m_cbAnnounced);
}

int CALLBACK ProductDriver::OnRequest(LPCSTR, short, int nRequest, void *pBuffer, int nMode, HostReserved, HostReserved,
                                      int, int) {
  ProductDriver *pThis = s_pDriver;
  if (pThis == nullptr) return 0;
  pThis->CallBack();
  return pThis->AnswerRequest(nRequest, pBuffer, nMode);
}

int CALLBACK ProductDriver::OnLink(LPCSTR, int, LPCSTR pszLink, int nLength, int, int, int) {
  ProductDriver *pThis = s_pDriver;
  if (pThis == nullptr) return 0;
  if (pszLink == nullptr || nLength < 0 || static_cast<int>(strlen(pszLink)) != nLength)
    pThis->Fail("a link whose length is not that of its text");
  pThis->CallBack();
  return 0;
}

UINT ProductDriver::OnMenu(HMENU, UINT, int, int, HWND, void *pContext) {
  ProductDriver *pThis = static_cast<ProductDriver *>(pContext);
  pThis->CallBack();
  return pThis->m_nMenuCommand;
}

// Closes every slot a script can name and the host's slot windows.
void ProductDriver::CloseEverything() {
  m_nReentry = 0;
  for (UINT nSlot : kSlotIds) {
    m_exports.ExitModule(nSlot);
    CheckState("ZR_ExitModule");
  }
  for (int k = 0; k < kHostSlots; ++k) DestroySlotWindow(k);
  Pump();
}

}  // namespace product_drive
