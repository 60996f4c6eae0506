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
//
// Terminal is the façade over the parts that do each job: the frame and its
// status line (TerminalFrame, StatusLine), the slots (SlotDeck), the quote
// refreshes (ViewBroadcaster), the clock and the pump (MessageLoop), the
// menu answers (MenuAnswers), the callback records (CallbackRecords) and
// the screen read-back (ScreenReadBack.h).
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
#include "terminal/CallbackRecords.h"
#include "terminal/MenuAnswers.h"
#include "terminal/MessageLoop.h"
#include "terminal/ScreenReadBack.h"
#include "terminal/SlotDeck.h"
#include "terminal/StatusLine.h"
#include "terminal/TerminalFrame.h"
#include "terminal/TerminalScheme.h"
#include "terminal/ViewBroadcaster.h"
#include "wire/HostMessages.h"

namespace varnel {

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
  bool HasSlot(uint32_t nSlot) const { return m_slots.Has(nSlot); }
  HWND SlotWindow(uint32_t nSlot) const { return m_slots.Window(nSlot); }
  // The slot's view window (its first child), or NULL.
  HWND ViewOf(uint32_t nSlot) const { return m_slots.ViewOf(nSlot); }
  // The slot window (made when missing) moved to rc of the frame's client
  // area; no export is called.
  HWND PlaceSlot(uint32_t nSlot, const RECT &rc);
  // ZR_ArrangeWnd for one slot's view; the slot window keeps its place.
  void ArrangeSlot(uint32_t nSlot, int nWidth, int nHeight);
  // The frame and the screen take the new size; the slots are laid out
  // again and each view is arranged to its slot.
  void Resize(int nWidth, int nHeight);
  HWND Frame() const { return m_frame.Window(); }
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
  int QuoteRate() const { return m_frame.Status().QuoteRate(); }
  // Hands the plug-in a new scheme; where the background colour changed the
  // views are closed and shown again, since a view keeps the brush of the
  // scheme it was made with. Otherwise every view is repainted.
  void ApplyScheme(const TerminalScheme &scheme);
  const TerminalScheme &Scheme() const { return m_options.scheme; }
  TradingSession &Session() { return *m_pSession; }
  PluginModule &Plugin() { return m_plugin; }
  // The prices at every quote refresh so far.
  const PriceHistory &History() const { return m_broadcaster.History(); }

  // ---- the clock and the message loop ----
  // Dispatches every waiting message; returns how many.
  int Pump() { return m_loop.Pump(); }
  // Moves the platform clock on in steps no longer than the quote interval,
  // making the quote ticks and the order changes that fall due on the way.
  void Advance(int64_t nMs) { m_loop.Advance(nMs); }
  // For a real-time clock: takes the quote ticks and order changes due at
  // the platform clock's present time, then pumps.
  void Idle() { m_loop.Idle(); }
  // Milliseconds on the platform clock until the next quote tick or timer
  // falls due (0: now); -1 when nothing is scheduled.
  int64_t MsUntilDue() const { return m_loop.MsUntilDue(); }
  // When the oldest quote tick taken since the last call fell due
  // (platform clock), or -1 when none was taken; forgets it.
  int64_t TakeShownTickDueMs() { return m_loop.TakeShownTickDueMs(); }

  // ---- input, at screen coordinates ----
  void MoveTo(int x, int y);
  void Button(DWORD dwEvent);  // MOUSEEVENTF_LEFTDOWN, ..., where MoveTo put the pointer

  // ---- popup menus ----
  // The command the next popup menu answers with (0: dismissed). One-shot:
  // MenuAnswerPending tells whether it is still waiting for a menu. An
  // answer naming no item of the menu dismisses it and is noted
  // (MenuAnswerMissed) until the next AnswerNextMenu.
  void AnswerNextMenu(UINT nCommand) { m_menus.AnswerNext(nCommand); }
  bool MenuAnswerPending() const { return m_menus.Pending(); }
  bool MenuAnswerMissed() const { return m_menus.Missed(); }
  // Replaces the one-shot answers: the chooser shows the menu and returns
  // the command picked, or 0.
  void SetMenuChooser(std::function<UINT(const MenuRequest &)> chooser) { m_menus.SetChooser(std::move(chooser)); }
  // Called for every accepted pair-analysis and settings link.
  void SetPanelOpener(std::function<void(const HostLink &)> opener) { m_loop.SetPanelOpener(std::move(opener)); }

  // ---- records ----
  // The data requests since the last ClearRequests, kept while recording
  // is on (the default; a desktop run turns it off) and at most
  // kMaxRecordedRequests of them: RequestsOverflowed tells when more came.
  static constexpr size_t kMaxRecordedRequests = CallbackRecords::kMaxRecordedRequests;
  void SetRecording(bool bRecording) { m_records.SetRecording(bRecording); }
  const std::vector<RequestRecord> &Requests() const { return m_records.Requests(); }
  bool RequestsOverflowed() const { return m_records.RequestsOverflowed(); }
  void ClearRequests() { m_records.ClearRequests(); }
  // Link paths after the prefix (the whole text when it lacks the prefix).
  const std::vector<std::string> &Links() const { return m_records.Links(); }
  const std::vector<MenuRequest> &Menus() const { return m_menus.Menus(); }
  std::string StatusText() const { return m_frame.Status().Text(); }

  // Saves the screen composition as PNG; false with a reason on failure.
  bool SaveScreenPng(const std::string &strPath, std::string &strError) const {
    return varnel::SaveScreenPng(strPath, strError);
  }
  // The screen composition, 0x00RRGGBB rows top down.
  bool ReadScreen(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) const {
    return varnel::ReadScreen(pixels, nWidth, nHeight);
  }
  // The screen rectangles that may have changed since the last call (all
  // of it at first), and one rectangle of the composition.
  std::vector<RECT> TakeScreenDamage() { return varnel::TakeScreenDamage(); }
  bool ReadScreenRect(const RECT &rc, uint32_t *pPixels, int nStride) const {
    return varnel::ReadScreenRect(rc, pPixels, nStride);
  }

 private:
  bool AddSlot(uint32_t nSlot);
  void LayoutSlots();
  void Broadcast(WPARAM wParam) { m_broadcaster.Broadcast(*m_pSession, wParam); }
  void OnLink(const LinkRecord &record);

  TerminalOptions m_options;
  std::ostream &m_log;
  PluginModule m_plugin;
  std::unique_ptr<TradingSession> m_pSession;
  TerminalFrame m_frame;
  SlotDeck m_slots;
  ViewBroadcaster m_broadcaster;
  MessageLoop m_loop;
  MenuAnswers m_menus;
  CallbackRecords m_records;
  POINT m_ptPointer = {0, 0};  // where MoveTo put the pointer, in screen pixels
};

}  // namespace varnel
