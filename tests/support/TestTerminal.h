// A terminal for end-to-end tests: it loads the real plug-in with
// LoadLibraryA, binds its twelve exports, answers its data requests from
// fixtures the test sets, records every request and link, and shows the
// plug-in's views in slot windows of its own frame. It uses only Win32
// calls and the platform's host extensions, as a terminal would.
//
// One TestTerminal at a time: the plug-in's callbacks carry no context, so
// they reach the live terminal through one module-wide pointer.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "module/ArbitrageExports.h"
#include "support/pixels.h"
#include "wire/AnswerLayout.h"
#include "wire/HostCallbackTypes.h"
#include "wire/SchemeLayout.h"

namespace zrtest {

// The plug-in's file beside the test programs (ZR_Arbitrage.so, or
// ZR_Arbitrage.dll in the Windows build).
constexpr char kPluginFile[] = ZR_TEST_PLUGIN_FILE;

// The terminal's side of the plug-in's binary interface (the host's wire).
typedef varnel::ColourBlock TerminalColourBlock;
typedef varnel::FontBlock TerminalFontBlock;
typedef varnel::HostReserved7 TerminalReserved;
typedef varnel::HostRequestCallback TerminalRequestFunc;
typedef varnel::HostLinkCallback TerminalLinkFunc;

// The scheme fields the plug-in reads, both fonts 宋体 unless set; every
// other byte of the blocks is 0.
struct TerminalScheme : varnel::SchemeFields {
  TerminalScheme() {
    strMatrixFace = varnel::kSongTiFace;
    strListFace = varnel::kSongTiFace;
  }
};

// One contract of the contract list with the quote the terminal gives it.
// The code is written as it stands: up to 11 bytes, NUL-terminated when
// shorter, so a code of 11 bytes or more arrives without its NUL.
struct TerminalContract {
  std::string strCode;
  short nMarket = 0;
  BYTE byTrailing = 0;
  float fRefPrice = 0;
  float fLastPrice = 0;
};

// One arbitrage order as the terminal writes it (one 185-byte record).
struct TerminalOrder {
  int nNumber = 0;
  BYTE byStatus = 1;
  double dInitSpread = 0;
  double dLastSpread = 0;
  double dRefPL = 0;
  std::string strFirstLeg;
  std::string strSecondLeg;
  BYTE bySide = 0;  // 0: the first leg is the long leg
};

// A data request as the plug-in made it.
struct RequestRecord {
  std::string strCode;
  short nMarket;
  int nRequest;
  int nMode;
  bool bBuffer;     // a buffer was passed (not null)
  bool bFixedArgs;  // both reserved records zero, then 1 and 0
};

// A link as the plug-in sent it.
struct LinkRecord {
  std::string strText;  // the nLength bytes at pszLink
  bool bTerminated;     // a NUL follows them
  bool bFixedArgs;      // "", -1 before, 15, 0, 0 after
};

// A popup menu as TrackPopupMenu showed it.
struct MenuItemRecord {
  UINT nID;
  std::string strText;
  UINT nState;  // GetMenuState by position: MF_GRAYED, MF_CHECKED, MF_SEPARATOR, ...
};
struct MenuRecord {
  std::vector<MenuItemRecord> items;
  UINT nFlags;
  POINT ptScreen;
  HWND hWndOwner;
};

// The pixels of a window and its visible children, as COLORREF values.
class Snapshot {
 public:
  Snapshot() = default;
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  // CLR_INVALID outside the picture.
  COLORREF At(int x, int y) const;
  // Copies the picture to the top-left corner of a canvas (for MatchesPng).
  void CopyTo(const Canvas &canvas) const;

 private:
  friend class TestTerminal;
  int m_nWidth = 0, m_nHeight = 0;
  std::vector<uint32_t> m_pixels;  // 0x00RRGGBB, rows top down
};

// The twelve exports are the table the plug-in declares, in the terminal's
// own types.
class TestTerminal
    : public ArbitrageExports<TerminalRequestFunc, TerminalLinkFunc, TerminalColourBlock, TerminalFontBlock> {
 public:
  // Loads the plug-in and starts it as a terminal does: module information,
  // InitModule, both callbacks, the default scheme. Frame: a visible
  // top-level window at (0, 0) of the given size.
  explicit TestTerminal(const char *pszPlugin = kPluginFile, int nFrameWidth = 1280, int nFrameHeight = 900);
  // Closes every slot the terminal showed (ZR_ExitModule), then UnInitModule,
  // the windows, the menu handler and the library.
  ~TestTerminal();
  TestTerminal(const TestTerminal &) = delete;
  TestTerminal &operator=(const TestTerminal &) = delete;

  bool IsLoaded() const { return m_hModule != NULL; }
  HMODULE Module() const { return m_hModule; }
  const std::vector<BYTE> &ModuleInfo() const { return m_moduleInfo; }

  // The stdcall callbacks this terminal registers.
  static TerminalRequestFunc RequestCallback();
  static TerminalLinkFunc LinkCallback();

  // ---- scheme ----
  void ApplyScheme(const TerminalScheme &scheme);
  static void EncodeScheme(const TerminalScheme &scheme, TerminalColourBlock *pColours, TerminalFontBlock *pFonts);

  // ---- fixtures the answers come from ----
  // Request 116 writes these (at most five slots; nCount overrides the count
  // written, for odd lists) and returns nResult, 102 unless set (below 1: no
  // answer, nothing written).
  void SetContracts(const std::vector<TerminalContract> &contracts);
  void SetContractCount(short nCount) { m_nContractCount = nCount; }
  void SetContractListResult(int nResult) { m_nContractListResult = nResult; }
  // Request 104 answers the contract of that code with its prices; an
  // unknown code leaves the buffer untouched.
  void SetQuote(const std::string &strCode, float fRefPrice, float fLastPrice);
  // Request 117: the size call announces 185 bytes per order (or the
  // override), the fill call writes the announced bytes of the records into
  // a buffer it is given.
  void SetOrders(const std::vector<TerminalOrder> &orders);
  void SetAnnouncedOrderBytes(int nBytes) { m_nAnnouncedOrderBytes = nBytes; }
  void ClearAnnouncedOrderBytes() { m_nAnnouncedOrderBytes = -1; }

  // Runs inside the request callback after the request is recorded and
  // before it is answered, as a terminal that calls back into the plug-in
  // while it answers. An empty function removes it.
  void SetRequestHook(std::function<void(const RequestRecord &)> hook) { m_requestHook = std::move(hook); }

  static std::vector<BYTE> EncodeContractList(const std::vector<TerminalContract> &contracts, short nCount);
  static std::vector<BYTE> EncodeOrders(const std::vector<TerminalOrder> &orders);

  // ---- what the plug-in asked and sent ----
  const std::vector<RequestRecord> &Requests() const { return m_requests; }
  // The request codes in order, e.g. {116, 104, 104, 104, 104, 117, 117}.
  std::vector<int> RequestCodes() const;
  const std::vector<LinkRecord> &Links() const { return m_links; }
  std::vector<std::string> LinkTexts() const;
  void ClearRecords();

  // ---- windows ----
  HWND Frame() const { return m_hWndFrame; }
  // A visible child slot of the frame at (x, y) of its client area.
  HWND CreateSlot(int x, int y, int nWidth, int nHeight);
  // ZR_ShowModule for a slot window, remembered for the destructor.
  int Show(UINT nSlot, HWND hWndSlot);
  // The slot's first child window (the plug-in's view), or NULL.
  static HWND ViewOf(HWND hWndSlot);

  // ---- the message loop and the clock ----
  // Dispatches every waiting message, paints and due timers included, until
  // none is left. Returns the number dispatched.
  int Pump();
  // Moves the platform clock on, then pumps. Timers due several times over
  // the span produce one WM_TIMER each, as on Windows: step in intervals to
  // see every tick.
  void AdvanceClock(DWORD dwMilliseconds);

  // ---- input at client points of a window, each followed by Pump ----
  // Clicks at the same place within the double-click time make a
  // double-click; move the clock on between clicks meant to stay single.
  // LeftDoubleClick stamps its four inputs with one time, so that it stays
  // a double-click however long the clicks take on a real clock.
  void MoveMouse(HWND hWnd, int x, int y);
  void LeftClick(HWND hWnd, int x, int y);
  void LeftDoubleClick(HWND hWnd, int x, int y);
  void RightClick(HWND hWnd, int x, int y);

  // ---- popup menus ----
  // The command the next menus choose (0: dismiss them).
  void ChooseMenuCommand(UINT nCommand) { m_nMenuCommand = nCommand; }
  const std::vector<MenuRecord> &Menus() const { return m_menus; }

  // ---- pixels and GDI objects ----
  static Snapshot Capture(HWND hWnd);
  // Live GDI objects: the process's on the stand-in; on Windows the
  // plug-in's, counted at its imports (Wine's GetGuiResources answers 0).
  static DWORD GdiObjectCount();

 private:
  static int CALLBACK OnRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode,
                                TerminalReserved reserved1, TerminalReserved reserved2, int nOne, int nZero);
  static int CALLBACK OnLink(LPCSTR pszCode, int nMarket, LPCSTR pszLink, int nLength, int nKind, int nReserved1,
                             int nReserved2);
  static UINT OnMenu(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner, void *pContext);
  int AnswerRequest(LPCSTR pszCode, int nRequest, void *pBuffer, int nMode);
  // dwTime: the inputs' time stamp, 0 for the system's tick count.
  void InjectAt(HWND hWnd, int x, int y, DWORD dwButtons, DWORD dwTime = 0);
  void LeftClickAt(HWND hWnd, int x, int y, DWORD dwTime);

  HMODULE m_hModule = NULL;
  std::vector<BYTE> m_moduleInfo;
  HWND m_hWndFrame = NULL;
  std::map<UINT, HWND> m_shownSlots;

  std::vector<TerminalContract> m_contracts;
  short m_nContractCount = 0;
  int m_nContractListResult = static_cast<int>(varnel::kContractListBytes);
  std::map<std::string, std::pair<float, float>> m_quotes;  // code -> reference, latest
  std::vector<TerminalOrder> m_orders;
  int m_nAnnouncedOrderBytes = -1;
  std::function<void(const RequestRecord &)> m_requestHook;

  std::vector<RequestRecord> m_requests;
  std::vector<LinkRecord> m_links;
  UINT m_nMenuCommand = 0;
  std::vector<MenuRecord> m_menus;
};

}  // namespace zrtest
