/*
 * Plays the program that hosts a plug-in: it loads the plug-in's library, answers its requests
 * from data the test has set, and records the requests, links and menus that come back. The
 * request and link callbacks carry no context and find their object through one global pointer, so
 * one TestTerminal may live at a time; the menu handler gets its object as context. Input helpers
 * turn client positions into screen positions and run the message loop after each step, so a test
 * sees the outcome when they return. The destructor closes the shown slots and the module before
 * it destroys the windows and frees the library.
 */
#include "support/TestTerminal.h"

#include <plathost.h>
#if defined(_WIN32)
#include <gdi_imports.h>
#endif

#include <string.h>

#include <algorithm>

#include "support/gui_resources.h"
#include "util/MouseInput.h"
#include "wire/AnswerRecords.h"
#include "wire/ModuleInfoLayout.h"

namespace zrtest {

namespace {

// Set before the plug-in is loaded and cleared last; a callback that finds it null answers 0.
TestTerminal *g_pTerminal = nullptr;

const char kFrameClass[] = "ZRTestTerminalFrame";
const char kSlotClass[] = "ZRTestTerminalSlot";

bool IsZero(const TerminalReserved &r) { return r.nFirst == 0 && r.nSecond == 0 && r.nThird == 0; }

}  // namespace

// Rows follow each other without padding. A pixel holds red in its higher bytes, while a COLORREF
// holds it in the lowest: 0x112233 becomes RGB(0x11, 0x22, 0x33). A point outside the picture
// gives CLR_INVALID.
COLORREF Snapshot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return CLR_INVALID;
  const uint32_t p = m_pixels[static_cast<size_t>(y) * m_nWidth + x];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void Snapshot::CopyTo(const Canvas &canvas) const {
  if (m_nWidth == 0 || m_nHeight == 0) return;
  HBITMAP hBitmap = CreateBitmap(m_nWidth, m_nHeight, 1, 32, m_pixels.data());
  HDC hdc = CreateCompatibleDC(canvas.dc());
  HGDIOBJ hOld = SelectObject(hdc, hBitmap);
  BitBlt(canvas.dc(), 0, 0, m_nWidth, m_nHeight, hdc, 0, 0, SRCCOPY);
  // The old bitmap goes back first, because a bitmap still selected into a device context cannot
  // be deleted.
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  DeleteObject(hBitmap);
}

TestTerminal::TestTerminal(const char *pszPlugin, int nFrameWidth, int nFrameHeight) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(NULL);
  wc.lpszClassName = kFrameClass;
  RegisterClassA(&wc);
  wc.lpszClassName = kSlotClass;
  RegisterClassA(&wc);
  m_hWndFrame = CreateWindowExA(0, kFrameClass, "", WS_POPUP | WS_VISIBLE, 0, 0, nFrameWidth, nFrameHeight, NULL, NULL,
                                wc.hInstance, NULL);

  // Both ways back into this object are in place before the library is loaded, so the plug-in can
  // use them from its first call.
  g_pTerminal = this;
  PlatSetMenuHandler(&TestTerminal::OnMenu, this);

  m_hModule = LoadLibraryA(pszPlugin);
  if (m_hModule == NULL) return;
  // A result other than NULL counts as failure. The library is let go and m_hModule set to NULL,
  // by which the destructor knows that there is no module to shut down.
  if (BindExports(m_hModule) != NULL) {
    FreeLibrary(m_hModule);
    m_hModule = NULL;
    return;
  }
#if defined(_WIN32)
  zrtest::CountGdiOf(m_hModule);
#endif
  m_moduleInfo.assign(varnel::kModuleInfoBytes, 0);
  GetModuleInfo(m_moduleInfo.data());
  InitModule();
  // The callbacks come before the first scheme and the first Pump, since either may already lead
  // the plug-in to ask for data.
  RegisterCallBack(&TestTerminal::OnRequest, &TestTerminal::OnLink);
  ApplyScheme(TerminalScheme());
  Pump();
}

TestTerminal::~TestTerminal() {
  if (m_hModule != NULL) {
    // The map holds the slots passed to Show, keyed by slot number; they are closed before the
    // module as a whole.
    for (const auto &slot : m_shownSlots) ExitModule(slot.first);
    UnInitModule();
  }
  if (m_hWndFrame != NULL) DestroyWindow(m_hWndFrame);
  // Messages still queued are handled while the library is loaded; after FreeLibrary a window
  // procedure in it would no longer be there to call.
  Pump();
#if defined(_WIN32)
  zrtest::CountGdiOf(NULL);
#endif
  if (m_hModule != NULL) FreeLibrary(m_hModule);
  PlatSetMenuHandler(nullptr, nullptr);
  // A class can be removed once no window of it exists, hence after the frame and its slots are
  // destroyed.
  UnregisterClassA(kSlotClass, GetModuleHandleA(NULL));
  UnregisterClassA(kFrameClass, GetModuleHandleA(NULL));
  g_pTerminal = nullptr;
}

TerminalRequestFunc TestTerminal::RequestCallback() { return &TestTerminal::OnRequest; }
TerminalLinkFunc TestTerminal::LinkCallback() { return &TestTerminal::OnLink; }

void TestTerminal::EncodeScheme(const TerminalScheme &scheme, TerminalColourBlock *pColours,
                                TerminalFontBlock *pFonts) {
  varnel::EncodeScheme(scheme, *pColours, *pFonts);
}

void TestTerminal::ApplyScheme(const TerminalScheme &scheme) {
  TerminalColourBlock colours;
  TerminalFontBlock fonts;
  EncodeScheme(scheme, &colours, &fonts);
  SetScheme(colours, fonts);
}

void TestTerminal::SetContracts(const std::vector<TerminalContract> &contracts) {
  m_contracts = contracts;
  m_nContractCount = static_cast<short>(contracts.size());
  // Quotes are added or overwritten by code; those of codes missing from the new list stay and are
  // still answered.
  for (const TerminalContract &c : contracts) m_quotes[c.strCode] = {c.fRefPrice, c.fLastPrice};
}

void TestTerminal::SetQuote(const std::string &strCode, float fRefPrice, float fLastPrice) {
  m_quotes[strCode] = {fRefPrice, fLastPrice};
}

void TestTerminal::SetOrders(const std::vector<TerminalOrder> &orders) { m_orders = orders; }

// The count is passed apart from the list, so a test can announce a number that differs from the
// contracts that follow.
std::vector<BYTE> TestTerminal::EncodeContractList(const std::vector<TerminalContract> &contracts, short nCount) {
  std::vector<varnel::ListedContract> listed;
  for (const TerminalContract &c : contracts) listed.push_back({c.strCode, c.nMarket, c.byTrailing});
  return varnel::ContractListBytes(nCount, listed);
}

std::vector<BYTE> TestTerminal::EncodeOrders(const std::vector<TerminalOrder> &orders) {
  std::vector<varnel::OrderRecord> records;
  for (const TerminalOrder &o : orders)
    records.push_back(
        {o.nNumber, o.byStatus, o.dInitSpread, o.dLastSpread, o.dRefPL, o.strFirstLeg, o.bySide, o.strSecondLeg});
  return varnel::OrderBytes(records);
}

int TestTerminal::AnswerRequest(LPCSTR pszCode, int nRequest, void *pBuffer, int nMode) {
  BYTE *pOut = static_cast<BYTE *>(pBuffer);
  switch (nRequest) {
    case varnel::kRequestContractList: {
      // A result below 1 is handed back as it is and nothing is written, which lets a test play a
      // host that has no list or fails.
      if (m_nContractListResult < 1) return m_nContractListResult;
      if (pOut != nullptr && nMode == varnel::kModeFill) {
        const std::vector<BYTE> bytes = EncodeContractList(m_contracts, m_nContractCount);
        memcpy(pOut, bytes.data(), bytes.size());
      }
      return m_nContractListResult;
    }
    case varnel::kRequestQuote: {
      const auto quote = m_quotes.find(pszCode != nullptr ? pszCode : "");
      // A code without a quote is answered with 0 and the buffer is left alone.
      if (quote == m_quotes.end()) return 0;
      if (pOut != nullptr && nMode == varnel::kModeFill) {
        varnel::WriteQuoteRecord(pOut, quote->second.first, quote->second.second);
      }
      return static_cast<int>(varnel::kQuoteBytes);
    }
    case varnel::kRequestArbOrders: {
      const std::vector<BYTE> bytes = EncodeOrders(m_orders);
      // A negative setting means the true size; any other value is announced in its place, so that
      // a test can make the size and the data disagree.
      const int nAnnounced = m_nAnnouncedOrderBytes >= 0 ? m_nAnnouncedOrderBytes : static_cast<int>(bytes.size());
      if (nMode == varnel::kModeSize) return nAnnounced;
      if (pOut != nullptr && nMode == varnel::kModeFill) {
        // Copies the smaller of the two sizes. With 100 bytes of orders and 40 announced, 40 are
        // written; with 150 announced, 100 are written and the rest of the buffer stays as it was.
        memcpy(pOut, bytes.data(), std::min(bytes.size(), static_cast<size_t>(nAnnounced)));
      }
      return nAnnounced;
    }
    default: return 0;
  }
}

int CALLBACK TestTerminal::OnRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode,
                                     TerminalReserved reserved1, TerminalReserved reserved2, int nOne, int nZero) {
  TestTerminal *pThis = g_pTerminal;
  if (pThis == nullptr) return 0;
  RequestRecord record;
  // A null code is noted in words, to tell it from an empty one.
  record.strCode = pszCode != nullptr ? pszCode : "(null)";
  record.nMarket = nMarket;
  record.nRequest = nRequest;
  record.nMode = nMode;
  record.bBuffer = pBuffer != nullptr;
  record.bFixedArgs = IsZero(reserved1) && IsZero(reserved2) && nOne == 1 && nZero == 0;
  // Recorded before the hook runs, so the hook finds its own request in the list. The hook gets
  // the local copy, which stays valid even if it clears the records.
  pThis->m_requests.push_back(record);
  if (pThis->m_requestHook) {
    // The hook may set a new one; the running one stays alive until it returns.
    const std::function<void(const RequestRecord &)> hook = pThis->m_requestHook;
    hook(record);
  }
  // Answered after the hook, so data the hook sets already counts for this request.
  return pThis->AnswerRequest(pszCode, nRequest, pBuffer, nMode);
}

int CALLBACK TestTerminal::OnLink(LPCSTR pszCode, int nMarket, LPCSTR pszLink, int nLength, int nKind, int nReserved1,
                                  int nReserved2) {
  TestTerminal *pThis = g_pTerminal;
  if (pThis == nullptr) return 0;
  LinkRecord record;
  if (pszLink != nullptr && nLength >= 0) {
    // The text is taken by its length and the byte right after it is checked for the terminator:
    // for a length of 3, index 3 is read. The plug-in's buffer must therefore reach one byte past
    // nLength.
    record.strText.assign(pszLink, static_cast<size_t>(nLength));
    record.bTerminated = pszLink[nLength] == '\0';
  } else {
    record.bTerminated = false;
  }
  record.bFixedArgs = pszCode != nullptr && pszCode[0] == '\0' && nMarket == -1 && nKind == varnel::kLinkKind &&
                      nReserved1 == 0 && nReserved2 == 0;
  pThis->m_links.push_back(record);
  return 0;
}

// Stands in for the user at a popup menu: it copies the items while the menu exists and returns
// the command the test has chosen.
UINT TestTerminal::OnMenu(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner, void *pContext) {
  TestTerminal *pThis = static_cast<TestTerminal *>(pContext);
  MenuRecord record;
  record.nFlags = nFlags;
  record.ptScreen = {x, y};
  record.hWndOwner = hWndOwner;
  const int nCount = GetMenuItemCount(hMenu);
  for (int i = 0; i < nCount; ++i) {
    MenuItemRecord item;
    item.nID = GetMenuItemID(hMenu, i);
    // Holds 255 characters and the terminator; a longer item text is cut.
    char szText[256] = "";
    GetMenuStringA(hMenu, static_cast<UINT>(i), szText, sizeof szText, MF_BYPOSITION);
    item.strText = szText;
    item.nState = GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
    record.items.push_back(item);
  }
  pThis->m_menus.push_back(record);
  return pThis->m_nMenuCommand;
}

std::vector<int> TestTerminal::RequestCodes() const {
  std::vector<int> codes;
  for (const RequestRecord &r : m_requests) codes.push_back(r.nRequest);
  return codes;
}

std::vector<std::string> TestTerminal::LinkTexts() const {
  std::vector<std::string> texts;
  for (const LinkRecord &l : m_links) texts.push_back(l.strText);
  return texts;
}

// Forgets what was recorded; the contracts, quotes and orders that answer requests stay.
void TestTerminal::ClearRecords() {
  m_requests.clear();
  m_links.clear();
  m_menus.clear();
}

HWND TestTerminal::CreateSlot(int x, int y, int nWidth, int nHeight) {
  return CreateWindowExA(0, kSlotClass, "", WS_CHILD | WS_VISIBLE, x, y, nWidth, nHeight, m_hWndFrame, NULL,
                         GetModuleHandleA(NULL), NULL);
}

int TestTerminal::Show(UINT nSlot, HWND hWndSlot) {
  // Noted before the call, so the destructor closes the slot whatever ShowModule answers.
  m_shownSlots[nSlot] = hWndSlot;
  return ShowModule(hWndSlot, 0, nSlot);
}

// The first child of the slot, or null while the slot has none.
HWND TestTerminal::ViewOf(HWND hWndSlot) { return GetWindow(hWndSlot, GW_CHILD); }

int TestTerminal::Pump() {
  // A loop that never runs dry is a fault of the windows under test; stop
  // rather than hang.
  const int kLimit = 100000;
  int nDispatched = 0;
  MSG msg;
  while (nDispatched < kLimit && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    ++nDispatched;
  }
  EXPECT_LT(nDispatched, kLimit) << "the message loop never ran dry";
  return nDispatched;
}

void TestTerminal::AdvanceClock(DWORD dwMilliseconds) {
  // The clock moves first, so timers that fall due are handled by the Pump that follows.
  PlatAdvanceClock(dwMilliseconds);
  Pump();
}

void TestTerminal::InjectAt(HWND hWnd, int x, int y, DWORD dwButtons, DWORD dwTime) {
  POINT pt = {x, y};
  // Input goes to a place on the screen and not to a window: whatever lies on top there gets it,
  // even if that is not hWnd.
  ClientToScreen(hWnd, &pt);
  // A button at the pointer's place comes without a move of its own.
  if (dwButtons == 0)
    SetCursorPos(pt.x, pt.y);
  else
    varnel::SendMouseButtonAt(dwButtons, pt, dwTime);
  Pump();
}

void TestTerminal::MoveMouse(HWND hWnd, int x, int y) { InjectAt(hWnd, x, y, 0); }

void TestTerminal::LeftClickAt(HWND hWnd, int x, int y, DWORD dwTime) {
  // Press and release are each pumped, so the window has dealt with the press before the release
  // arrives.
  InjectAt(hWnd, x, y, MOUSEEVENTF_LEFTDOWN, dwTime);
  InjectAt(hWnd, x, y, MOUSEEVENTF_LEFTUP, dwTime);
}

void TestTerminal::LeftClick(HWND hWnd, int x, int y) { LeftClickAt(hWnd, x, y, 0); }

void TestTerminal::LeftDoubleClick(HWND hWnd, int x, int y) {
  // Never 0, which would ask for the system's time at each input.
  const DWORD dwTime = GetTickCount() | 1;
  LeftClickAt(hWnd, x, y, dwTime);
  LeftClickAt(hWnd, x, y, dwTime);
}

void TestTerminal::RightClick(HWND hWnd, int x, int y) {
  InjectAt(hWnd, x, y, MOUSEEVENTF_RIGHTDOWN);
  InjectAt(hWnd, x, y, MOUSEEVENTF_RIGHTUP);
}

Snapshot TestTerminal::Capture(HWND hWnd) {
  Snapshot shot;
  int nWidth = 0, nHeight = 0;
  // The first call passes no buffer and asks for the size; the second fills the pixels. If either
  // fails, the result is an empty snapshot, which CopyTo draws as nothing.
  if (!PlatComposeWindowPixels(hWnd, nullptr, 0, &nWidth, &nHeight) || nWidth <= 0 || nHeight <= 0) return shot;
  shot.m_pixels.assign(static_cast<size_t>(nWidth) * nHeight, 0);
  if (!PlatComposeWindowPixels(hWnd, shot.m_pixels.data(), nWidth, &nWidth, &nHeight)) {
    shot.m_pixels.clear();
    return shot;
  }
  shot.m_nWidth = nWidth;
  shot.m_nHeight = nHeight;
  return shot;
}

// Under Wine GetGuiResources answers 0: the Windows build counts the
// plug-in's objects at its imports instead.
DWORD TestTerminal::GdiObjectCount() {
#if defined(_WIN32)
  return zrtest::LiveGdiObjectsOfModule();
#else
  return zrtest::GdiObjectCount();
#endif
}

}  // namespace zrtest
