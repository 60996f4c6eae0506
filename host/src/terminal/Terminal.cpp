/*
 * Runs the plug-in inside a simulated trading terminal and ties the session, frame, slots, menus
 * and records together. Start builds everything in a fixed order and the destructor takes it down.
 * In between, most operations change some state, tell the plug-in through the broadcaster or the
 * slots, and then pump, so that the resulting messages are handled before they return. Requests
 * and links come back the other way, from the session's observers into m_records and the status
 * line.
 */
#include "terminal/Terminal.h"

#include <plathost.h>

#include "market/ContractLists.h"
#include "terminal/SlotLayout.h"
#include "terminal/ViewNeeds.h"
#include "util/EchoText.h"
#include "util/HostClock.h"
#include "util/LibraryCheck.h"

namespace varnel {

namespace {

// The terminal whose handlers are installed, or null. Start refuses while it is set, and the
// destructor uses it to tell whether the handlers are its own to remove.
Terminal *g_pTerminal = nullptr;

}  // namespace

// m_slots keeps a reference to m_plugin, and m_loop one to m_broadcaster, so these members are
// tied to each other for the terminal's whole life.
Terminal::Terminal(const TerminalOptions &options, std::ostream &log)
    : m_options(options),
      m_log(log),
      m_frame(StatusLine(options.strReplay, options.session.nQuotesPerSecond)),
      m_slots(m_plugin),
      m_broadcaster(m_plugin, m_frame),
      m_loop(m_broadcaster),
      m_menus(log, options.bVerbose),
      m_records(log, options.bVerbose) {}

// The order matters: views are closed while the module is still initialised, and the messages left
// by destroying the frame are pumped while the plug-in's code is still loaded. Unload comes after
// both.
Terminal::~Terminal() {
  if (m_plugin.IsLoaded()) {
    m_slots.ExitAll();
    m_plugin.UnInitModule();
  }
  m_frame.Destroy();
  Pump();
  m_plugin.Unload();
  // A terminal whose Start was refused because another is running must not remove the other's
  // handlers.
  if (g_pTerminal == this) {
    MenuAnswers::Uninstall();
    RequestDispatcher::Uninstall();
    LinkReceiver::Uninstall();
    g_pTerminal = nullptr;
  }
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
  // One reading of the clock serves the session, the replay and the first recorded prices, so all
  // three begin at the same moment.
  const int64_t nNow = HostClockMs();
  m_pSession = std::make_unique<TradingSession>(m_options.session, nNow);
  if (!m_options.strReplay.empty()) {
    auto pReplay = std::make_unique<ReplaySource>();
    // The replay is checked against the session's market, so the session has to exist first.
    // Either failure leaves its reason in strError.
    if (!pReplay->LoadFile(m_options.strReplay, strError) ||
        !pReplay->CheckContracts(m_pSession->GetMarket(), strError)) {
      return false;
    }
    m_pSession->UseReplay(std::move(pReplay), nNow);
  }
  m_loop.Attach(m_pSession.get());
  if (!TerminalFrame::RegisterFrameClass(strError) || !SlotDeck::RegisterSlotClass(strError)) {
    return false;
  }
  if (!m_plugin.Load(m_options.strPlugin, &strError)) {
    // The 12 characters compared are the length of "cannot load ". Only that message is reworded
    // with the system's reason; other load errors pass through as they are.
    if (strError.compare(0, 12, "cannot load ") == 0) {
      // The last error is read before the message is built, since later calls may replace it.
      const std::string strWhy = LoadFailureWords(m_options.strPlugin, GetLastError());
      strError = "cannot load " + EchoText(m_options.strPlugin) + ": " + strWhy;
    }
    return false;
  }
  // From here on a failing Start leaves the cleanup to the destructor, which sees that this
  // terminal is the registered one.
  g_pTerminal = this;
  m_pSession->Install();
  m_broadcaster.RecordPrices(m_pSession->GetMarket(), nNow);
  // Both observers capture this, so the terminal must stay at its address while the session can
  // call them.
  m_pSession->Dispatcher().SetObserver([this](const RequestRecord &record) { m_records.OnRequest(record); });
  m_pSession->Receiver().SetObserver([this](const LinkRecord &record) { OnLink(record); });
  m_menus.Install();

  // Without bPlayStart the plug-in is loaded but gets none of these calls here. With it, the
  // callbacks and the scheme are in place before ShowSlot can make the first view.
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

  if (!m_frame.Create(m_options.nWidth, m_options.nHeight, strError)) {
    return false;
  }
  Pump();
  return true;
}

// ---- slots ----

bool Terminal::AddSlot(uint32_t nSlot) { return m_slots.Add(nSlot, m_frame.Window()); }

int Terminal::ShowSlot(uint32_t nSlot) {
  if (m_frame.Window() == NULL) {
    return 0;
  }
  // A new slot is laid out before its view is shown, so the plug-in meets a parent window that
  // already has its size. The other slots move too, as the grid depends on their count.
  if (!m_slots.Has(nSlot)) {
    if (!AddSlot(nSlot)) {
      return 0;
    }
    LayoutSlots();
  }
  const int nResult = m_slots.Show(nSlot);
  if (m_options.bVerbose) {
    m_log << "show slot " << nSlot << " -> " << nResult << "\n";
  }
  Pump();
  return nResult;
}

HWND Terminal::PlaceSlot(uint32_t nSlot, const RECT &rc) {
  // An unknown slot is made on the spot. Only the window is moved: the view is not arranged, and
  // the next LayoutSlots puts the slot back into the grid.
  if (m_frame.Window() == NULL || (!m_slots.Has(nSlot) && !AddSlot(nSlot))) {
    return NULL;
  }
  const HWND hWnd = m_slots.Window(nSlot);
  MoveWindow(hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
  return hWnd;
}

void Terminal::MakeSlots(int nCount) {
  if (m_frame.Window() == NULL) {
    return;
  }
  // Ids run from 1 and existing slots are kept. With slots 1 and 3 present, a count of 4 adds 2
  // and 4, and the grid order becomes 1, 3, 2, 4. If a window cannot be made, the slots made so
  // far are still laid out.
  for (int nSlot = 1; nSlot <= nCount; ++nSlot) {
    if (!m_slots.Has(static_cast<uint32_t>(nSlot)) && !AddSlot(static_cast<uint32_t>(nSlot))) {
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
  GetClientRect(m_frame.Window(), &rcClient);
  std::vector<std::string> codes;
  for (const ContractListKind kind : {ContractListKind::FourMonths, ContractListKind::FiveMonths}) {
    // Codes from both contract lists are measured, so the grid need not change when Reload
    // switches between them.
    for (const Contract &contract : BuiltInContracts(kind)) codes.push_back(contract.strCode);
  }
  const ViewNeeds needs = MeasureViewNeeds(m_options.scheme, codes);
  // The status line's strip is taken off the height: a client area 600 pixels high leaves 580 for
  // the slots.
  const int nWidth = rcClient.right, nHeight = rcClient.bottom - kStatusHeight;
  // The namespace is spelled out because the member function of the same name hides the free one.
  const SlotGrid grid = varnel::LayoutSlots(static_cast<int>(m_slots.Count()), nWidth, nHeight, needs);
  const std::string strShortfall = GridShortfall(grid, needs, nWidth, nHeight, -m_options.scheme.nListHeight);
  if (m_frame.Status().SetGridShortfall(strShortfall)) {
    m_frame.InvalidateStatus();
  }
  m_slots.MoveTo(grid.rects);
  // Slots that moved uncover parts of the frame, so all of it is erased and repainted.
  InvalidateRect(m_frame.Window(), NULL, TRUE);
}

void Terminal::ArrangeSlot(uint32_t nSlot, int nWidth, int nHeight) {
  // This tells the view a size without moving its slot window, the reverse of PlaceSlot.
  m_plugin.ArrangeWnd(nWidth, nHeight, nSlot);
  Pump();
}

void Terminal::Resize(int nWidth, int nHeight) {
  // The stored size changes only after the platform has taken the new one, so a refused resize
  // leaves everything as it was.
  if (nWidth < 1 || nHeight < 1 || !PlatSetScreenSize(nWidth, nHeight)) {
    return;
  }
  m_options.nWidth = nWidth;
  m_options.nHeight = nHeight;
  m_frame.Move(nWidth, nHeight);
  LayoutSlots();
  Pump();
}

// ---- market ----

void Terminal::QuoteSteps(int nSteps) {
  // The market takes all the steps first and the views are told once, so they show the last state
  // and none of those between. Zero steps still broadcast.
  for (int i = 0; i < nSteps; ++i) {
    m_pSession->QuoteTick(HostClockMs());
  }
  Broadcast(0);
  Pump();
}

bool Terminal::SetQuote(const std::string &strCode, double dLatest, double dReference) {
  // A quote the market refuses reaches no view.
  if (!m_pSession->GetMarket().SetQuote(strCode, dLatest, dReference)) {
    return false;
  }
  Broadcast(0);
  Pump();
  return true;
}

void Terminal::Reload(const ContractListKind *pKind) {
  // A null pKind keeps the present contracts and only broadcasts. The broadcast passes 1, where
  // quote changes pass 0.
  if (pKind) {
    m_pSession->SelectContracts(*pKind);
  }
  Broadcast(1);
  Pump();
}

void Terminal::SetQuoteRate(int nPerSecond) {
  // The status line keeps its own copy of the rate, so it and the session must both be told.
  m_frame.Status().SetQuoteRate(nPerSecond);
  m_pSession->SetQuoteRate(nPerSecond, HostClockMs());
  m_frame.InvalidateStatus();
}

void Terminal::ApplyScheme(const TerminalScheme &scheme) {
  // Both comparisons need the old scheme and must come before m_options.scheme is overwritten.
  const bool bBackChanged = scheme.clrBack != m_options.scheme.clrBack;
  const bool bFontChanged =
      scheme.strListFace != m_options.scheme.strListFace || scheme.nListHeight != m_options.scheme.nListHeight ||
      scheme.strMatrixFace != m_options.scheme.strMatrixFace || scheme.nMatrixHeight != m_options.scheme.nMatrixHeight;
  m_options.scheme = scheme;
  PluginColourBlock colours;
  PluginFontBlock fonts;
  EncodeScheme(scheme, colours, fonts);
  // The plug-in gets the scheme before ShowAgain, so views are remade or repainted with the new
  // values. Only a changed background closes and remakes them.
  m_plugin.SetScheme(colours, fonts);
  m_slots.ShowAgain(bBackChanged);
  // What the views need of their slots follows the font.
  if (bFontChanged) {
    LayoutSlots();
  }
  Pump();
}

// ---- input ----

void Terminal::MoveTo(int x, int y) {
  // The position is kept because Button sends its event there: MoveTo(100, 50) followed by Button
  // acts at 100,50.
  m_ptPointer = {x, y};
  SetCursorPos(x, y);
  Pump();
}

void Terminal::Button(DWORD dwEvent) {
  SendMouseButton(dwEvent, m_ptPointer);
  Pump();
}

// ---- records ----

void Terminal::OnLink(const LinkRecord &record) {
  // The records shorten and log the link first, and the line they return becomes the status text.
  // This runs inside the receiver's callback and only invalidates the line; the painting is left
  // to a later pump.
  m_frame.Status().SetLastLink(m_records.OnLink(record, m_pSession->Receiver().Prefix()));
  m_frame.InvalidateStatus();
}

}  // namespace varnel
