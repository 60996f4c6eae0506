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
// follow at that moment (see AnswerRequest). A script runs at most kMaxSteps
// steps; then every slot is closed and the baseline is checked.
//
// One ProductDriver at a time: the module's callbacks carry no context.
#pragma once

#include <afxwin.h>
#include <plathost.h>
#include <windows.h>

#include "../arbitrage/module/ArbitrageExports.h"
#include "../arbitrage/module/DisplayScheme.h"
#include "../arbitrage/module/HostCallbacks.h"

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

namespace product_drive {

// The module's own declarations of the callback and scheme types, so that
// calls through them match the module's function types exactly.
typedef HostReserved Reserved;
typedef SchemeColourBlock ColourBlock;
typedef SchemeFontBlock FontBlock;
typedef HostRequestFunc RequestFunc;
typedef HostLinkFunc LinkFunc;

// The twelve exports, in the table the module declares for terminals.
typedef ArbitrageExports<HostRequestFunc, HostLinkFunc, SchemeColourBlock, SchemeFontBlock> Exports;

// Slot ids a script can name: small ones, the broadcast id 0, and the
// unsigned extremes.
const UINT kSlotIds[] = {1, 2, 5, 7, 0, 0x80000000u, 0xFFFFFFFFu, 3};
const int kSlotIdCount = sizeof kSlotIds / sizeof kSlotIds[0];
const int kHostSlots = 4;  // slot windows of the host's frame
const int kMaxSteps = 48;
const int kMaxCallbackDepth = 2;
// The tick count every script starts at: far from the last script's clicks,
// so no double-click spans two scripts, and the same for every script.
const DWORD kScriptStartTick = 0x40000000u;
const DWORD kMinScriptGap = 10000;

class ProductDriver {
 public:
  // What went wrong, empty while all holds.
  const std::string &Failure() const { return m_strFailure; }
  bool IsLoaded() const { return m_hModule != NULL; }

  // Loads the plug-in and starts it as a terminal does; makes the frame.
  bool Start(const char *pszPlugin) {
    s_pDriver = this;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "ZRProductFrame";
    RegisterClassA(&wc);
    m_hWndFrame = CreateWindowExA(0, "ZRProductFrame", "", WS_POPUP | WS_VISIBLE, 0, 0, 1280, 900, NULL, NULL,
                                  wc.hInstance, NULL);
    PlatSetMenuHandler(&ProductDriver::OnMenu, this);
    m_pProgramState = AfxGetModuleState();
    m_hModule = LoadLibraryA(pszPlugin);
    if (m_hModule == NULL || !Bind()) return false;
    std::vector<BYTE> info(345, 0);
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

  // Closes every slot, ends the module and unloads it.
  void Stop() {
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
    UnregisterClassA("ZRProductFrame", GetModuleHandleA(NULL));
    s_pDriver = nullptr;
  }

  // Runs one script; false when something that must hold did not.
  bool Run(const uint8_t *pData, size_t cbData) {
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

  static DWORD GdiCount() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

 private:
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

  // ---- the script's bytes ----
  uint8_t TakeByte() {
    if (m_cbLeft == 0) return 0;
    --m_cbLeft;
    return *m_pData++;
  }
  uint16_t TakeWord() { return static_cast<uint16_t>(TakeByte() | (TakeByte() << 8)); }
  uint32_t TakeDword() { return TakeWord() | (static_cast<uint32_t>(TakeWord()) << 16); }
  size_t TakeInto(void *pDest, size_t cbWanted) {
    const size_t cb = std::min(cbWanted, m_cbLeft);
    if (pDest != nullptr && cb > 0) memcpy(pDest, m_pData, cb);
    m_pData += cb;
    m_cbLeft -= cb;
    return cb;
  }
  UINT TakeSlot() { return kSlotIds[TakeByte() % kSlotIdCount]; }

  void Fail(const std::string &strWhat) {
    if (m_strFailure.empty()) m_strFailure = strWhat;
  }

  // What the platform keeps from one script to the next, put back as every
  // script found it. The clock runs on (its 64-bit count has no reset) to
  // the same tick count modulo 2^32, at least kMinScriptGap later.
  void ResetHost() {
    DWORD dwSpan = kScriptStartTick - GetTickCount();
    if (dwSpan < kMinScriptGap) {
      PlatAdvanceClock(0x80000000u);
      PlatAdvanceClock(0x80000000u);
    }
    PlatAdvanceClock(dwSpan);
    ReleaseCapture();
    SetCursorPos(1900, 1060);
    Pump();
  }

  // Once every slot is closed the frame is the host's only window and it
  // has no children: a window left over would be served by the module's
  // code in later scripts, or by no code once the module is gone.
  void CheckNoWindowLeft() {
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
  void CheckState(const char *pszAfter) {
    if (AfxGetModuleState() != m_pProgramState) {
      Fail(std::string("module state not restored after ") + pszAfter);
      AfxSetModuleState(m_pProgramState);
    }
  }

  bool Bind() { return m_exports.BindExports(m_hModule) == NULL; }

  void Register(bool bRequest, bool bLink) {
    m_exports.RegisterCallBack(bRequest ? &ProductDriver::OnRequest : nullptr,
                               bLink ? &ProductDriver::OnLink : nullptr);
    CheckState("ZR_RegisterCallBack");
  }

  void ApplyDefaultScheme() {
    ColourBlock colours = {};
    FontBlock fonts = {};
    const COLORREF clr[] = {
        RGB(0, 0, 0),  0, RGB(192, 192, 192), 0, 0, RGB(255, 0, 0), 0, RGB(0, 255, 0), RGB(255, 255, 255), 0, 0,
        RGB(0, 0, 128)};
    memcpy(colours.abyData, clr, sizeof clr);
    const char szFace[] = "\xCB\xCE\xCC\xE5";  // 宋体
    const short nHeight = -12;
    for (int nOffset : {0, 42}) {
      memcpy(fonts.abyData + nOffset, szFace, sizeof szFace);
      memcpy(fonts.abyData + nOffset + 40, &nHeight, 2);
    }
    m_exports.SetScheme(colours, fonts);
    CheckState("ZR_SetScheme");
  }

  // The scheme with a few bytes of the script written over it; font heights
  // and faces of any bytes included.
  void ApplyScriptScheme() {
    ColourBlock colours = {};
    FontBlock fonts = {};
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

  HWND SlotWindow(int k) {
    if (m_ahWndSlots[k] == NULL || !IsWindow(m_ahWndSlots[k]))
      m_ahWndSlots[k] = CreateWindowExA(0, "ZRProductFrame", "", WS_CHILD | WS_VISIBLE, 10 + 300 * k, 10 + 200 * k, 600,
                                        400, m_hWndFrame, NULL, GetModuleHandleA(NULL), NULL);
    return m_ahWndSlots[k];
  }

  // A window handle as a careless host passes it: one of its slot windows,
  // none, its frame, a handle that was never made (odd: the platform's
  // handles are multiples of 4, so it can never be a live window), the
  // module's own view in a slot, or one just destroyed.
  HWND TakeWindow() {
    const uint8_t b = TakeByte();
    switch (b % 8) {
      case 4: return NULL;
      case 5: return m_hWndFrame;
      case 6:
        if (b & 8) return AnyViewOf((b >> 4) % kHostSlots);
        return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x5A5A1 + 2 * (b >> 4)));
      case 7: {
        HWND hWnd = CreateWindowExA(0, "ZRProductFrame", "", WS_CHILD, 0, 0, 10, 10, m_hWndFrame, NULL,
                                    GetModuleHandleA(NULL), NULL);
        DestroyWindow(hWnd);
        return hWnd;
      }
      default: return SlotWindow(b % kHostSlots);
    }
  }

  // The view a slot window holds, NULL when it holds none.
  HWND AnyView() { return AnyViewOf(TakeByte() % kHostSlots); }

  HWND AnyViewOf(int k) {
    HWND hWndSlot = m_ahWndSlots[k];
    return hWndSlot != NULL && IsWindow(hWndSlot) ? GetWindow(hWndSlot, GW_CHILD) : NULL;
  }

  UINT TakeMessage() {
    static const UINT kMessages[] = {3033,
                                     3033,
                                     2137,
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

  // wParam and lParam: small values (3033's 0, 1 and 2, timer ids, sizes)
  // or any 32 bits.
  uintptr_t TakeParam() {
    const uint8_t b = TakeByte();
    if (b < 0xC0) return b % 4 == 3 ? 111 : b % 4;
    if (b < 0xE0) return TakeDword();
    return static_cast<uintptr_t>(MAKELONG(static_cast<short>(TakeWord()), static_cast<short>(TakeWord())));
  }

  void Mouse() {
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
        static const UINT kCommands[] = {0, 32771, 32772, 1, 0xFFFF};
        m_nMenuCommand = kCommands[(nKind >> 3) % 5];
        Button(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
        m_nMenuCommand = 0;
        break;
      }
    }
  }

  void Button(DWORD dwDown, DWORD dwUp) {
    mouse_event(dwDown, 0, 0, 0, 0);
    Pump();
    mouse_event(dwUp, 0, 0, 0, 0);
    Pump();
  }

  void Pump() {
    MSG msg;
    for (int n = 0; n < 10000 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); ++n) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      CheckState("a dispatched message");
    }
  }

  void RunStep(uint8_t byOp) {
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
      case kOtherExport: {
        std::vector<BYTE> info(345, 0);
        switch (TakeByte() % 6) {
          case 0: m_exports.InitModule(); break;
          case 1: m_exports.UnInitModule(); break;
          case 2: m_exports.SetCurrentGPCode(); break;
          case 3: m_exports.ShowFunc(); break;
          case 4: m_exports.GetCurrentGPInfo(); break;
          case 5: m_exports.GetModuleInfo(info.data()); break;
        }
        CheckState("an export without arguments");
        break;
      }
      case kMouse: Mouse(); break;
      case kClock: {
        const uint8_t b = TakeByte();
        const DWORD dwSpan = b < 0x80 ? 3000u * (b % 4) + (b >> 2) : TakeWord();
        PlatAdvanceClock(dwSpan);
        Pump();
        break;
      }
      case kPump: Pump(); break;
      case kHostWindow: {
        const int k = TakeByte() % kHostSlots;
        if (m_ahWndSlots[k] != NULL && IsWindow(m_ahWndSlots[k])) DestroyWindow(m_ahWndSlots[k]);
        m_ahWndSlots[k] = NULL;
        CheckState("DestroyWindow of a slot window");
        break;
      }
      case kReentry:
        // The next callbacks call back into the module, as a host whose
        // handlers react to the module's requests and links.
        m_nReentry = TakeByte();
        m_nReentrySlot = TakeSlot();
        break;
    }
  }

  // What a callback does besides answering, chosen by m_nReentry.
  void CallBack() {
    if (m_nReentry == 0 || m_nCallbackDepth >= kMaxCallbackDepth) return;
    ++m_nCallbackDepth;
    const UINT nSlot = m_nReentrySlot;
    switch (m_nReentry % 8) {
      case 1: m_exports.ProcMsg(3033, m_nReentry >> 6, 0, nSlot); break;
      case 2: m_exports.ExitModule(nSlot); break;
      case 3: m_exports.ProcMsg(WM_DESTROY, 0, 0, nSlot); break;
      case 4: m_exports.ShowModule(SlotWindow(m_nReentry >> 6), 0, nSlot); break;
      case 5: m_exports.ArrangeWnd(m_nReentry, m_nReentry >> 1, nSlot); break;
      case 6: {
        const int k = (m_nReentry >> 6) % kHostSlots;
        if (m_ahWndSlots[k] != NULL && IsWindow(m_ahWndSlots[k])) DestroyWindow(m_ahWndSlots[k]);
        m_ahWndSlots[k] = NULL;
        break;
      }
      case 7: m_exports.ProcMsg(2137, m_nReentry >> 3, 0, nSlot); break;
      default: break;
    }
    // Once only unless the script asks for it again, with the top bit set.
    if ((m_nReentry & 0x20) == 0) m_nReentry = 0;
    --m_nCallbackDepth;
  }

  // Answers a request from the script. Each answer begins with a selector
  // byte; what follows depends on the request:
  //   116  0 no list (result 0 or below), 1 four contracts, 2 five, 3 the
  //        raw 102 bytes from the script with a signed result byte first
  //   104  0 no quote, 1 prices near 3500 from two bytes, 2 the raw 103
  //        bytes, 3 odd prices (NaN, infinities, huge, tiny, negative)
  //   117  size query: 0 none, 1 185 x n, 2 any 32 bits (see below), 3 185 x n
  //        + odd;
  //        fill: 0 nothing written, 1 made-up orders, 2 raw bytes
  // A host writes no more than the documented answer size, and for 117 no
  // more than it announced.
  int AnswerRequest(LPCSTR pszCode, int nRequest, void *pBuffer, int nMode) {
    BYTE *pOut = static_cast<BYTE *>(pBuffer);
    const uint8_t bySel = TakeByte();
    switch (nRequest) {
      case 116: {
        if (bySel % 4 == 0) return -static_cast<int>(TakeByte() % 2);
        if (bySel % 4 == 3) {
          const int8_t nResult = static_cast<int8_t>(TakeByte());
          if (pOut != nullptr) TakeInto(pOut, 102);
          return nResult;
        }
        if (pOut == nullptr) return 102;
        memset(pOut, 0, 102);
        const short nCount = bySel % 4 == 2 ? 5 : 4;
        const short nWritten = (bySel & 0x80) ? static_cast<short>(static_cast<int8_t>(TakeByte())) : nCount;
        memcpy(pOut, &nWritten, 2);
        for (int k = 0; k < nCount; ++k) {
          const short nMarket = 47;
          memcpy(pOut + 12 + 2 * k, &nMarket, 2);
          char szCode[12];
          snprintf(szCode, sizeof szCode, (bySel & 0x40) && k == 2 ? "N/A" : "IF24%02d", 9 + k);
          memcpy(pOut + 22 + 11 * k, szCode, strlen(szCode));
          if ((bySel & 0x20) && k == 1) memset(pOut + 22 + 11 * k, 'X', 11);  // no NUL
        }
        return 102;
      }
      case 104: {
        if (bySel % 4 == 0 || pOut == nullptr) return 0;
        if (bySel % 4 == 2) {
          TakeInto(pOut, 103);
          return 103;
        }
        memset(pOut, 0, 103);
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
        memcpy(pOut + 2, &fRef, 4);
        memcpy(pOut + 18, &fLast, 4);
        return 103;
      }
      case 117: {
        if (nMode == -1) {
          switch (bySel % 4) {
            case 0: m_cbAnnounced = 0; break;
            case 1: m_cbAnnounced = 185u * (TakeByte() % 48); break;
            case 2:
              // Any 32 bits, but sizes that would take more than a
              // megabyte are folded below one (an allocation the fuzzer
              // counts as running out of memory proves nothing), except
              // those in the top KiB, where a reader's slack overflows.
              m_cbAnnounced = TakeDword();
              if (m_cbAnnounced > (1u << 20) && m_cbAnnounced < 0xFFFFFC00u) m_cbAnnounced %= 1u << 20;
              break;
            case 3: m_cbAnnounced = 185u * (TakeByte() % 48) + 1 + TakeByte() % 184; break;
          }
          return static_cast<int>(m_cbAnnounced);
        }
        if (pOut == nullptr) return 0;
        const size_t cbMax = std::min<size_t>(m_cbAnnounced, 185u * 64);
        if (bySel % 3 == 2) {
          TakeInto(pOut, cbMax);
        } else if (bySel % 3 == 1) {
          for (size_t at = 0; at + 185 <= cbMax; at += 185) {
            memset(pOut + at, 0, 185);
            const int nNumber = static_cast<int8_t>(TakeByte()) * 1000 + static_cast<int>(at / 185);
            memcpy(pOut + at, &nNumber, 4);
            pOut[at + 4] = TakeByte() % 5;
            const double dSpread = static_cast<int8_t>(TakeByte()) * 0.5;
            memcpy(pOut + at + 5, &dSpread, 8);
            memcpy(pOut + at + 13, &dSpread, 8);
            memcpy(pOut + at + 32, "IF2409", 6);
            pOut[at + 62] = TakeByte() & 1;
            memcpy(pOut + at + 110, "IF2410", 6);
          }
        }
        return static_cast<int>(m_cbAnnounced);
      }
      default: return 0;
    }
    (void)pszCode;
  }

  static int CALLBACK OnRequest(LPCSTR pszCode, short, int nRequest, void *pBuffer, int nMode, Reserved, Reserved, int,
                                int) {
    ProductDriver *pThis = s_pDriver;
    if (pThis == nullptr) return 0;
    pThis->CallBack();
    return pThis->AnswerRequest(pszCode, nRequest, pBuffer, nMode);
  }

  static int CALLBACK OnLink(LPCSTR, int, LPCSTR pszLink, int nLength, int, int, int) {
    ProductDriver *pThis = s_pDriver;
    if (pThis == nullptr) return 0;
    if (pszLink == nullptr || nLength < 0 || static_cast<int>(strlen(pszLink)) != nLength)
      pThis->Fail("a link whose length is not that of its text");
    pThis->CallBack();
    return 0;
  }

  static UINT OnMenu(HMENU, UINT, int, int, HWND, void *pContext) {
    ProductDriver *pThis = static_cast<ProductDriver *>(pContext);
    pThis->CallBack();
    return pThis->m_nMenuCommand;
  }

  // Closes every slot a script can name and the host's slot windows.
  void CloseEverything() {
    m_nReentry = 0;
    for (UINT nSlot : kSlotIds) {
      m_exports.ExitModule(nSlot);
      CheckState("ZR_ExitModule");
    }
    for (HWND &hWnd : m_ahWndSlots) {
      if (hWnd != NULL && IsWindow(hWnd)) DestroyWindow(hWnd);
      hWnd = NULL;
    }
    Pump();
  }

  static inline ProductDriver *s_pDriver = nullptr;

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
