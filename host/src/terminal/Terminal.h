// The terminal core: a frame window with slot windows showing the
// plug-in's views, the trading session behind the two callbacks, and the
// message loop on the platform clock.
//
// The frame is a top-level window filling the screen: slots above, a
// status line of kStatusHeight pixels at the bottom with the last link and
// the quote rate. Slots are made the first time a slot id is shown and are
// laid out in a grid (SlotLayout.h) chosen from what the views need in the
// scheme's fonts, again when the font changes; a frame too small for the
// slots is said on the status line. Each slot shows the module's view
// through ZR_ShowModule and is sized with ZR_ArrangeWnd.
//
// Quote ticks are announced to every view with message 3033, wParam 0, on
// slot id 0; a change of contract list with wParam 1.
//
// One Terminal at a time: the plug-in's callbacks and the platform's menu
// handler reach it through module-wide pointers.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PluginModule.h"
#include "market/PriceHistory.h"
#include "session/TradingSession.h"
#include "terminal/TerminalScheme.h"
#include "wire/HostMessages.h"

namespace varnel {

constexpr int kStatusHeight = 20;

struct TerminalOptions {
  std::string strPlugin;
  int nWidth = 1280;
  int nHeight = 800;
  TerminalScheme scheme = MakeScheme(SchemeKind::Dark);
  SessionOptions session;
  std::string strReplay;  // a replay file; empty: the random walk
  bool bVerbose = false;  // log every request and link
  // False: Start loads the plug-in and makes the frame but calls no export;
  // the caller makes every call (a session replay).
  bool bPlayStart = true;
};

// A popup menu as the platform handed it to the terminal.
struct MenuItem {
  UINT nCommand = 0;
  std::string strText;  // GBK
};
struct MenuRequest {
  std::vector<MenuItem> items;
  UINT nFlags = 0;
  POINT ptScreen = {0, 0};
};

class Terminal {
 public:
  Terminal(const TerminalOptions &options, std::ostream &log);
  ~Terminal();
  Terminal(const Terminal &) = delete;
  Terminal &operator=(const Terminal &) = delete;

  // Loads the plug-in, hands it the callbacks and the scheme, and makes the
  // frame. On failure strError holds one line.
  bool Start(std::string &strError);

  // ---- slots ----
  // Shows the view in slot nSlot (made and laid out the first time);
  // returns ZR_ShowModule's result.
  int ShowSlot(uint32_t nSlot);
  // Makes the slot windows 1 to nCount that do not exist yet and lays them
  // out once, so that views shown in them afterwards start at their final
  // size.
  void MakeSlots(int nCount);
  bool HasSlot(uint32_t nSlot) const { return FindSlot(nSlot) != nullptr; }
  HWND SlotWindow(uint32_t nSlot) const;
  // The slot's view window (its first child), or NULL.
  HWND ViewOf(uint32_t nSlot) const;
  // The slot window (made when missing) moved to rc of the frame's client
  // area; no export is called.
  HWND PlaceSlot(uint32_t nSlot, const RECT &rc);
  // ZR_ArrangeWnd for one slot's view; the slot window keeps its place.
  void ArrangeSlot(uint32_t nSlot, int nWidth, int nHeight);
  // The frame and the screen take the new size; the slots are laid out
  // again and each view is arranged to its slot.
  void Resize(int nWidth, int nHeight);
  HWND Frame() const { return m_hWndFrame; }
  int Width() const { return m_options.nWidth; }
  int Height() const { return m_options.nHeight; }

  // ---- market ----
  // nSteps quote ticks, then one quote refresh of every view.
  void QuoteSteps(int nSteps);
  // Sets one contract's quote and refreshes the views; false for an unknown
  // code.
  bool SetQuote(const std::string &strCode, double dLatest, double dReference);
  // A full reload of every view, first switching the contract list when
  // pKind is given.
  void Reload(const ContractListKind *pKind = nullptr);
  void SetQuoteRate(int nPerSecond);
  int QuoteRate() const { return m_nQuoteRate; }
  // Hands the plug-in a new scheme; where the background colour changed the
  // views are closed and shown again, since a view keeps the brush of the
  // scheme it was made with. Otherwise every view is repainted.
  void ApplyScheme(const TerminalScheme &scheme);
  const TerminalScheme &Scheme() const { return m_options.scheme; }
  TradingSession &Session() { return *m_pSession; }
  PluginModule &Plugin() { return m_plugin; }
  // The prices at every quote refresh so far.
  const PriceHistory &History() const { return m_history; }

  // ---- the clock and the message loop ----
  // Dispatches every waiting message; returns how many.
  int Pump();
  // Moves the platform clock on in steps no longer than the quote interval,
  // making the quote ticks and the order changes that fall due on the way.
  void Advance(int64_t nMs);
  // For a real-time clock: takes the quote ticks and order changes due at
  // the platform clock's present time, then pumps.
  void Idle();
  // Milliseconds on the platform clock until the next quote tick or timer
  // falls due (0: now); -1 when nothing is scheduled.
  int64_t MsUntilDue() const;
  // When the oldest quote tick taken since the last call fell due
  // (platform clock), or -1 when none was taken; forgets it.
  int64_t TakeShownTickDueMs();

  // ---- input, at screen coordinates ----
  void MoveTo(int x, int y);
  void Button(DWORD dwEvent);  // MOUSEEVENTF_LEFTDOWN, ...

  // ---- popup menus ----
  // The command the next popup menu answers with (0: dismissed). One-shot:
  // MenuAnswerPending tells whether it is still waiting for a menu. An
  // answer naming no item of the menu dismisses it and is noted
  // (MenuAnswerMissed) until the next AnswerNextMenu.
  void AnswerNextMenu(UINT nCommand) {
    m_nNextMenuAnswer = nCommand;
    m_bMenuAnswerPending = true;
    m_bMenuAnswerMissed = false;
  }
  bool MenuAnswerPending() const { return m_bMenuAnswerPending; }
  bool MenuAnswerMissed() const { return m_bMenuAnswerMissed; }
  // Replaces the one-shot answers: the chooser shows the menu and returns
  // the command picked, or 0.
  void SetMenuChooser(std::function<UINT(const MenuRequest &)> chooser) { m_menuChooser = std::move(chooser); }
  // Called for every accepted pair-analysis and settings link.
  void SetPanelOpener(std::function<void(const HostLink &)> opener) { m_panelOpener = std::move(opener); }

  // ---- records ----
  // The data requests since the last ClearRequests, kept while recording
  // is on (the default; a desktop run turns it off) and at most
  // kMaxRecordedRequests of them: RequestsOverflowed tells when more came.
  static constexpr size_t kMaxRecordedRequests = 100000;
  void SetRecording(bool bRecording) { m_bRecording = bRecording; }
  const std::vector<RequestRecord> &Requests() const { return m_requests; }
  bool RequestsOverflowed() const { return m_bRequestsOverflowed; }
  void ClearRequests();
  // Link paths after the prefix (the whole text when it lacks the prefix).
  const std::vector<std::string> &Links() const { return m_links; }
  const std::vector<MenuRequest> &Menus() const { return m_menus; }
  std::string StatusText() const;

  // Saves the screen composition as PNG; false with a reason on failure.
  bool SaveScreenPng(const std::string &strPath, std::string &strError) const;
  // The screen composition, 0x00RRGGBB rows top down.
  bool ReadScreen(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) const;
  // The screen rectangles that may have changed since the last call (all
  // of it at first), and one rectangle of the composition.
  std::vector<RECT> TakeScreenDamage();
  bool ReadScreenRect(const RECT &rc, uint32_t *pPixels, int nStride) const;

 private:
  struct Slot {
    uint32_t nId = 0;
    HWND hWnd = NULL;
    bool bShown = false;
  };

  static LRESULT CALLBACK FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  static UINT MenuHandler(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner, void *pContext);
  bool RegisterClasses(std::string &strError);
  void LayoutSlots();
  const Slot *FindSlot(uint32_t nSlot) const;
  bool AddSlotWindow(uint32_t nSlot);
  void Broadcast(WPARAM wParam);
  void TakeDueTicks();
  int PumpExceptPaint();
  void OnRequest(const RequestRecord &record);
  void OnLink(const LinkRecord &record);
  void PaintStatus(HDC hdc);
  void InvalidateStatus();

  TerminalOptions m_options;
  std::ostream &m_log;
  PluginModule m_plugin;
  std::unique_ptr<TradingSession> m_pSession;
  HWND m_hWndFrame = NULL;
  PriceHistory m_history;
  std::vector<Slot> m_slots;  // in the order they were made
  int m_nQuoteRate = 0;

  UINT m_nNextMenuAnswer = 0;
  bool m_bMenuAnswerPending = false;
  bool m_bMenuAnswerMissed = false;
  std::function<UINT(const MenuRequest &)> m_menuChooser;
  std::function<void(const HostLink &)> m_panelOpener;

  bool m_bRecording = true;
  bool m_bRequestsOverflowed = false;
  std::vector<RequestRecord> m_requests;
  int64_t m_nUnshownTickDueMs = -1;
  std::vector<std::string> m_links;
  std::vector<MenuRequest> m_menus;
  std::string m_strLastLink;
  std::string m_strGridShortfall;  // what the slots lack, on the status line
  bool m_bReplayEnded = false;     // as the status line last said it
};

}  // namespace varnel
