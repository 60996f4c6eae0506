#include "terminal/Terminal.h"

#include <plathost.h>

#include <algorithm>
#include <cstring>

#include "util/HostClock.h"
#include "market/ContractLists.h"
#include "terminal/SlotLayout.h"
#include "terminal/ViewNeeds.h"
#include "util/CallMarker.h"
#include "util/EchoText.h"
#include "util/LibraryCheck.h"
#include "util/PixelsPng.h"

namespace varnel {

namespace {

const char kFrameClass[] = "VarnelFrame";
const char kSlotClass[] = "VarnelSlot";
const COLORREF kFrameColour = RGB(48, 48, 48);
const COLORREF kSlotColour = RGB(24, 24, 24);
const COLORREF kStatusText = RGB(220, 220, 220);
const char kStatusFace[] = "\xCB\xCE\xCC\xE5";  // 宋体

// A message loop that never ends (a view that keeps posting to itself)
// still gives control back after this many messages.
constexpr int kMaxMessagesPerPump = 100000;

Terminal *g_pTerminal = nullptr;

std::string RequestLine(const RequestRecord &record) {
  std::string line = "request " + std::to_string(record.nRequest);
  if (!record.strCode.empty() || record.nMarket != -1) {
    line += " " + record.strCode + "@" + std::to_string(record.nMarket);
  }
  line += record.nMode == kModeSize ? " size" : " mode " + std::to_string(record.nMode);
  line += record.bBuffer ? "" : " (no buffer)";
  return line + " -> " + std::to_string(record.nResult);
}

}  // namespace

Terminal::Terminal(const TerminalOptions &options, std::ostream &log) : m_options(options), m_log(log) {
  m_nQuoteRate = options.session.nQuotesPerSecond;
}

Terminal::~Terminal() {
  if (m_plugin.IsLoaded()) {
    for (const Slot &slot : m_slots) {
      if (slot.bShown) {
        m_plugin.ExitModule(slot.nId);
      }
    }
    m_plugin.UnInitModule();
  }
  if (m_hWndFrame != NULL) {
    DestroyWindow(m_hWndFrame);
  }
  Pump();
  m_plugin.Unload();
  if (g_pTerminal == this) {
    PlatSetMenuHandler(nullptr, nullptr);
    RequestDispatcher::Uninstall();
    LinkReceiver::Uninstall();
    g_pTerminal = nullptr;
  }
}

// The classes belong to the program's own instance: GetClassInfoA with a
// NULL instance looks only among the system's classes on Windows.
bool Terminal::RegisterClasses(std::string &strError) {
  const HINSTANCE hInstance = GetModuleHandleA(NULL);
  WNDCLASSA wc;
  if (!GetClassInfoA(hInstance, kFrameClass, &wc)) {
    std::memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = &Terminal::FrameProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.lpszClassName = kFrameClass;
    if (!RegisterClassA(&wc)) {
      strError = "cannot register the frame's window class";
      return false;
    }
  }
  if (GetClassInfoA(hInstance, kSlotClass, &wc)) {
    return true;
  }
  // The slots' brush lives as long as their class, to the end of the process.
  std::memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = &DefWindowProcA;
  wc.hInstance = hInstance;
  wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
  wc.hbrBackground = CreateSolidBrush(kSlotColour);
  wc.lpszClassName = kSlotClass;
  if (!RegisterClassA(&wc)) {
    DeleteObject(wc.hbrBackground);
    strError = "cannot register the slots' window class";
    return false;
  }
  return true;
}

bool Terminal::Start(std::string &strError) {
  if (g_pTerminal != nullptr) {
    strError = "another terminal is running";
    return false;
  }
  if (!PlatSetScreenSize(m_options.nWidth, m_options.nHeight)) {
    strError = "bad screen size " + std::to_string(m_options.nWidth) + "x" + std::to_string(m_options.nHeight);
    return false;
  }
  const int64_t nNow = HostClockMs();
  m_pSession = std::make_unique<TradingSession>(m_options.session, nNow);
  if (!m_options.strReplay.empty()) {
    auto pReplay = std::make_unique<ReplaySource>();
    if (!pReplay->LoadFile(m_options.strReplay, strError) ||
        !pReplay->CheckContracts(m_pSession->GetMarket(), strError)) {
      return false;
    }
    m_pSession->UseReplay(std::move(pReplay), nNow);
  }
  if (!RegisterClasses(strError)) {
    return false;
  }
  if (!m_plugin.Load(m_options.strPlugin, &strError)) {
    if (strError.compare(0, 12, "cannot load ") == 0) {
      const std::string strWhy = LoadFailureWords(m_options.strPlugin, GetLastError());
      strError = "cannot load " + EchoText(m_options.strPlugin) + ": " + strWhy;
    }
    return false;
  }
  g_pTerminal = this;
  m_pSession->Install();
  m_history.Record(m_pSession->GetMarket(), nNow);
  m_pSession->Dispatcher().SetObserver([this](const RequestRecord &record) { OnRequest(record); });
  m_pSession->Receiver().SetObserver([this](const LinkRecord &record) { OnLink(record); });
  PlatSetMenuHandler(&Terminal::MenuHandler, this);

  if (m_options.bPlayStart) {
    BYTE abyInfo[PluginModule::kModuleInfoSize] = {};
    m_plugin.GetModuleInfo(abyInfo);
    m_plugin.InitModule();
    m_plugin.RegisterCallBack(m_pSession->RequestCallback(), m_pSession->LinkCallback());
    PluginColourBlock colours;
    PluginFontBlock fonts;
    EncodeScheme(m_options.scheme, colours, fonts);
    m_plugin.SetScheme(colours, fonts);
  }

  m_hWndFrame = CreateWindowExA(0, kFrameClass, "varnel", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                m_options.nWidth, m_options.nHeight, NULL, NULL, GetModuleHandleA(NULL), this);
  if (m_hWndFrame == NULL) {
    strError = "cannot create the frame window";
    return false;
  }
  Pump();
  return true;
}

// ---- slots ----

const Terminal::Slot *Terminal::FindSlot(uint32_t nSlot) const {
  for (const Slot &slot : m_slots) {
    if (slot.nId == nSlot) {
      return &slot;
    }
  }
  return nullptr;
}

HWND Terminal::SlotWindow(uint32_t nSlot) const {
  const Slot *pSlot = FindSlot(nSlot);
  return pSlot ? pSlot->hWnd : NULL;
}

HWND Terminal::ViewOf(uint32_t nSlot) const {
  const HWND hWndSlot = SlotWindow(nSlot);
  return hWndSlot ? GetWindow(hWndSlot, GW_CHILD) : NULL;
}

int Terminal::ShowSlot(uint32_t nSlot) {
  if (m_hWndFrame == NULL) {
    return 0;
  }
  if (FindSlot(nSlot) == nullptr) {
    if (!AddSlotWindow(nSlot)) {
      return 0;
    }
    LayoutSlots();
  }
  Slot &slot = const_cast<Slot &>(*FindSlot(nSlot));
  const int nResult = m_plugin.ShowModule(slot.hWnd, 0, nSlot);
  slot.bShown = slot.bShown || nResult != 0;
  if (m_options.bVerbose) {
    m_log << "show slot " << nSlot << " -> " << nResult << "\n";
  }
  Pump();
  return nResult;
}

bool Terminal::AddSlotWindow(uint32_t nSlot) {
  Slot slot;
  slot.nId = nSlot;
  slot.hWnd = CreateWindowExA(0, kSlotClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, m_hWndFrame, NULL,
                              GetModuleHandleA(NULL), NULL);
  if (slot.hWnd == NULL) {
    return false;
  }
  m_slots.push_back(slot);
  return true;
}

HWND Terminal::PlaceSlot(uint32_t nSlot, const RECT &rc) {
  if (m_hWndFrame == NULL || (FindSlot(nSlot) == nullptr && !AddSlotWindow(nSlot))) {
    return NULL;
  }
  const HWND hWnd = FindSlot(nSlot)->hWnd;
  MoveWindow(hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
  return hWnd;
}

void Terminal::MakeSlots(int nCount) {
  if (m_hWndFrame == NULL) {
    return;
  }
  for (int nSlot = 1; nSlot <= nCount; ++nSlot) {
    if (FindSlot(static_cast<uint32_t>(nSlot)) == nullptr && !AddSlotWindow(static_cast<uint32_t>(nSlot))) {
      break;
    }
  }
  LayoutSlots();
  Pump();
}

// The grid that gives each view what it needs in the scheme's fonts; where
// the frame is too small for that, the status line says so.
void Terminal::LayoutSlots() {
  RECT rcClient;
  GetClientRect(m_hWndFrame, &rcClient);
  std::vector<std::string> codes;
  for (const ContractListKind kind : {ContractListKind::FourMonths, ContractListKind::FiveMonths}) {
    for (const Contract &contract : BuiltInContracts(kind)) codes.push_back(contract.strCode);
  }
  const ViewNeeds needs = MeasureViewNeeds(m_options.scheme, codes);
  const int nWidth = rcClient.right, nHeight = rcClient.bottom - kStatusHeight;
  const SlotGrid grid = varnel::LayoutSlots(static_cast<int>(m_slots.size()), nWidth, nHeight, needs);
  const std::string strShortfall = GridShortfall(grid, needs, nWidth, nHeight, -m_options.scheme.nListHeight);
  if (strShortfall != m_strGridShortfall) {
    m_strGridShortfall = strShortfall;
    InvalidateStatus();
  }
  for (size_t i = 0; i < m_slots.size(); ++i) {
    const RECT &rc = grid.rects[i];
    MoveWindow(m_slots[i].hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    if (m_slots[i].bShown) {
      m_plugin.ArrangeWnd(rc.right - rc.left, rc.bottom - rc.top, m_slots[i].nId);
    }
  }
  InvalidateRect(m_hWndFrame, NULL, TRUE);
}

void Terminal::ArrangeSlot(uint32_t nSlot, int nWidth, int nHeight) {
  m_plugin.ArrangeWnd(nWidth, nHeight, nSlot);
  Pump();
}

void Terminal::Resize(int nWidth, int nHeight) {
  if (nWidth < 1 || nHeight < 1 || !PlatSetScreenSize(nWidth, nHeight)) {
    return;
  }
  m_options.nWidth = nWidth;
  m_options.nHeight = nHeight;
  MoveWindow(m_hWndFrame, 0, 0, nWidth, nHeight, TRUE);
  LayoutSlots();
  Pump();
}

// ---- market ----

void Terminal::Broadcast(WPARAM wParam) {
  m_history.Record(m_pSession->GetMarket(), HostClockMs());
  if (m_pSession->ReplayEnded() != m_bReplayEnded) {
    m_bReplayEnded = m_pSession->ReplayEnded();
    InvalidateStatus();
  }
  if (m_plugin.IsLoaded()) {
    m_plugin.ProcMsg(kMsgRefreshData, wParam, 0, 0);
  }
}

void Terminal::QuoteSteps(int nSteps) {
  for (int i = 0; i < nSteps; ++i) {
    m_pSession->QuoteTick(HostClockMs());
  }
  Broadcast(0);
  Pump();
}

bool Terminal::SetQuote(const std::string &strCode, double dLatest, double dReference) {
  if (!m_pSession->GetMarket().SetQuote(strCode, dLatest, dReference)) {
    return false;
  }
  Broadcast(0);
  Pump();
  return true;
}

void Terminal::Reload(const ContractListKind *pKind) {
  if (pKind) {
    m_pSession->SelectContracts(*pKind);
  }
  Broadcast(1);
  Pump();
}

void Terminal::SetQuoteRate(int nPerSecond) {
  m_nQuoteRate = nPerSecond;
  m_pSession->SetQuoteRate(nPerSecond, HostClockMs());
  InvalidateStatus();
}

void Terminal::ApplyScheme(const TerminalScheme &scheme) {
  const bool bBackChanged = scheme.clrBack != m_options.scheme.clrBack;
  const bool bFontChanged =
      scheme.strListFace != m_options.scheme.strListFace || scheme.nListHeight != m_options.scheme.nListHeight ||
      scheme.strMatrixFace != m_options.scheme.strMatrixFace || scheme.nMatrixHeight != m_options.scheme.nMatrixHeight;
  m_options.scheme = scheme;
  PluginColourBlock colours;
  PluginFontBlock fonts;
  EncodeScheme(scheme, colours, fonts);
  m_plugin.SetScheme(colours, fonts);
  for (Slot &slot : m_slots) {
    if (!slot.bShown) {
      continue;
    }
    if (bBackChanged) {
      m_plugin.ExitModule(slot.nId);
      slot.bShown = false;
    }
    // On a view that stays, ZR_ShowModule only repaints it.
    slot.bShown = m_plugin.ShowModule(slot.hWnd, 0, slot.nId) != 0;
    if (slot.bShown && bBackChanged) {
      RECT rc;
      GetClientRect(slot.hWnd, &rc);
      m_plugin.ArrangeWnd(rc.right, rc.bottom, slot.nId);
    }
  }
  // What the views need of their slots follows the font.
  if (bFontChanged) {
    LayoutSlots();
  }
  Pump();
}

// ---- the clock and the message loop ----

int Terminal::Pump() {
  int nCount = 0;
  MSG msg;
  while (nCount < kMaxMessagesPerPump && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMarked(msg);
    ++nCount;
  }
  while (m_pSession && m_pSession->HasPanelRequest()) {
    const HostLink link = m_pSession->TakePanelRequest();
    if (m_panelOpener) {
      m_panelOpener(link);
    }
  }
  return nCount;
}

void Terminal::TakeDueTicks() {
  const int64_t nDueMs = m_pSession->NextQuoteMs();
  const int nTicks = m_pSession->Advance(HostClockMs());
  if (nTicks > 0 && m_nUnshownTickDueMs < 0) {
    m_nUnshownTickDueMs = nDueMs;
  }
  for (int i = 0; i < nTicks; ++i) {
    Broadcast(0);
  }
}

// Steps from one due quote tick or timer to the next. Paints wait for the
// end: a window is painted once for all the changes of the span, as a busy
// Windows message loop coalesces them.
void Terminal::Advance(int64_t nMs) {
  while (nMs > 0) {
    const int64_t nDue = MsUntilDue();
    const int64_t nStep = std::min(nMs, nDue > 0 ? nDue : (nDue == 0 ? 1 : nMs));
    PlatAdvanceClock(static_cast<DWORD>(std::min<int64_t>(nStep, 0x7FFFFFFF)));
    nMs -= nStep;
    TakeDueTicks();
    PumpExceptPaint();
  }
  Pump();
}

void Terminal::Idle() {
  TakeDueTicks();
  Pump();
}

int64_t Terminal::MsUntilDue() const {
  int64_t nDue = -1;
  const int64_t nQuote = m_pSession ? m_pSession->NextQuoteMs() : -1;
  if (nQuote >= 0) {
    nDue = std::max<int64_t>(0, nQuote - HostClockMs());
  }
  DWORD dwTimer = 0;
  if (PlatGetNextTimerDelay(&dwTimer) && (nDue < 0 || dwTimer < nDue)) {
    nDue = dwTimer;
  }
  return nDue;
}

int64_t Terminal::TakeShownTickDueMs() {
  const int64_t nDue = m_nUnshownTickDueMs;
  m_nUnshownTickDueMs = -1;
  return nDue;
}

int Terminal::PumpExceptPaint() {
  int nCount = 0;
  MSG msg;
  while (nCount < kMaxMessagesPerPump && (PeekMessageA(&msg, NULL, 0, WM_PAINT - 1, PM_REMOVE) ||
                                          PeekMessageA(&msg, NULL, WM_PAINT + 1, 0xFFFFFFFF, PM_REMOVE))) {
    TranslateMessage(&msg);
    DispatchMarked(msg);
    ++nCount;
  }
  return nCount;
}

// ---- input ----

void Terminal::MoveTo(int x, int y) {
  SetCursorPos(x, y);
  Pump();
}

void Terminal::Button(DWORD dwEvent) {
  SendMouseButton(dwEvent);
  Pump();
}

UINT Terminal::MenuHandler(HMENU hMenu, UINT nFlags, int x, int y, HWND, void *pContext) {
  Terminal *pThis = static_cast<Terminal *>(pContext);
  MenuRequest request;
  request.nFlags = nFlags;
  request.ptScreen = {x, y};
  const int nItems = GetMenuItemCount(hMenu);
  for (int i = 0; i < nItems; ++i) {
    MenuItem item;
    item.nCommand = GetMenuItemID(hMenu, i);
    char szText[256] = {};
    GetMenuStringA(hMenu, static_cast<UINT>(i), szText, sizeof szText, MF_BYPOSITION);
    item.strText = szText;
    request.items.push_back(item);
  }
  pThis->m_menus.push_back(request);
  UINT nCommand = 0;
  if (pThis->m_menuChooser) {
    nCommand = pThis->m_menuChooser(request);
  } else if (pThis->m_bMenuAnswerPending) {
    nCommand = pThis->m_nNextMenuAnswer;
    pThis->m_nNextMenuAnswer = 0;
    pThis->m_bMenuAnswerPending = false;
    const auto names = [nCommand](const MenuItem &item) { return item.nCommand == nCommand; };
    const bool bFound = nCommand == 0 || std::any_of(request.items.begin(), request.items.end(), names);
    if (!bFound) {
      pThis->m_bMenuAnswerMissed = true;
      nCommand = 0;
    }
  }
  if (pThis->m_options.bVerbose) {
    pThis->m_log << "menu at " << x << "," << y << " with " << nItems << " items -> "
                 << (nCommand ? std::to_string(nCommand) : std::string("none")) << "\n";
  }
  return nCommand;
}

// ---- records and status ----

void Terminal::ClearRequests() {
  m_requests.clear();
  m_bRequestsOverflowed = false;
}

void Terminal::OnRequest(const RequestRecord &record) {
  if (m_bRecording && m_requests.size() < kMaxRecordedRequests) {
    m_requests.push_back(record);
  } else if (m_bRecording) {
    m_bRequestsOverflowed = true;
  }
  if (m_options.bVerbose) {
    m_log << RequestLine(record) << "\n";
  }
}

void Terminal::OnLink(const LinkRecord &record) {
  const std::string &strPrefix = m_pSession->Receiver().Prefix();
  std::string strPath = record.strText;
  if (strPath.compare(0, strPrefix.size(), strPrefix) == 0) {
    strPath.erase(0, strPrefix.size());
  }
  m_links.push_back(strPath);
  m_strLastLink = strPath + (record.verdict.bAccepted ? ": " : ": refused, ") + record.verdict.strReason;
  // A refused link is always worth a line: the plug-in asked for something
  // the terminal would not do.
  if (m_options.bVerbose || !record.verdict.bAccepted) {
    m_log << "link " << m_strLastLink << "\n";
  }
  InvalidateStatus();
}

std::string Terminal::StatusText() const {
  const std::string strLink = m_strLastLink.empty() ? "none" : m_strLastLink;
  const std::string strRate = m_options.strReplay.empty() ? std::to_string(m_nQuoteRate) + "/s"
                              : m_bReplayEnded            ? "replay of " + m_options.strReplay + " ended"
                                                          : "replay of " + m_options.strReplay;
  const std::string strGrid = m_strGridShortfall.empty() ? "" : "   " + m_strGridShortfall;
  return "last link: " + strLink + "   quotes: " + strRate + strGrid;
}

void Terminal::InvalidateStatus() {
  if (m_hWndFrame == NULL) {
    return;
  }
  RECT rc;
  GetClientRect(m_hWndFrame, &rc);
  rc.top = rc.bottom - kStatusHeight;
  InvalidateRect(m_hWndFrame, &rc, TRUE);
}

void Terminal::PaintStatus(HDC hdc) {
  RECT rc;
  GetClientRect(m_hWndFrame, &rc);
  HBRUSH hbr = CreateSolidBrush(kFrameColour);
  FillRect(hdc, &rc, hbr);
  DeleteObject(hbr);
  rc.top = rc.bottom - kStatusHeight;
  rc.left += 6;
  HFONT hFont =
      CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, kStatusFace);
  HGDIOBJ hOld = SelectObject(hdc, hFont);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, kStatusText);
  const std::string strText = StatusText();
  DrawTextA(hdc, strText.c_str(), static_cast<int>(strText.size()), &rc,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(hdc, hOld);
  DeleteObject(hFont);
}

LRESULT CALLBACK Terminal::FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const CREATESTRUCTA *pCreate = reinterpret_cast<const CREATESTRUCTA *>(lParam);
    SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
  }
  Terminal *pThis = reinterpret_cast<Terminal *>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
  if (message == WM_PAINT && pThis != nullptr) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hWnd, &ps);
    pThis->PaintStatus(hdc);
    EndPaint(hWnd, &ps);
    return 0;
  }
  if (message == WM_ERASEBKGND) {
    return 1;  // WM_PAINT fills everything
  }
  if (message == WM_NCDESTROY && pThis != nullptr) {
    pThis->m_hWndFrame = NULL;
  }
  return DefWindowProcA(hWnd, message, wParam, lParam);
}

// ---- pixels ----

bool Terminal::ReadScreen(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) const {
  if (!PlatReadScreenPixels(nullptr, 0, &nWidth, &nHeight) || nWidth <= 0 || nHeight <= 0) {
    return false;
  }
  pixels.resize(static_cast<size_t>(nWidth) * nHeight);  // every pixel is written
  return PlatReadScreenPixels(pixels.data(), nWidth, &nWidth, &nHeight) != FALSE;
}

std::vector<RECT> Terminal::TakeScreenDamage() {
  RECT rects[16];
  const int n = PlatTakeScreenDamage(rects, 16);
  return std::vector<RECT>(rects, rects + n);
}

bool Terminal::ReadScreenRect(const RECT &rc, uint32_t *pPixels, int nStride) const {
  return PlatReadScreenRect(&rc, pPixels, nStride) != FALSE;
}

bool Terminal::SaveScreenPng(const std::string &strPath, std::string &strError) const {
  std::vector<uint32_t> pixels;
  int nWidth = 0, nHeight = 0;
  if (!ReadScreen(pixels, nWidth, nHeight)) {
    strError = "cannot read the screen";
    return false;
  }
  if (!SavePixelsPng(pixels, nWidth, nHeight, strPath, strError)) {
    return false;
  }
  return true;
}

}  // namespace varnel
