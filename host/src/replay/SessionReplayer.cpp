/*
 * Drives the plug-in through a record with one cursor, m_nNext, that several methods advance. Play
 * takes a call, message, slot or screen entry and moves the cursor past it before acting; while
 * the plug-in runs, its callbacks reach OnRequest and OnLink, which consume the request and link
 * entries that follow. PlayCall then consumes the return entry of an export whose result is
 * compared. A request, link or return that Play itself finds at the cursor is therefore one the
 * plug-in failed to produce. The first mismatch sets m_bDiverged, after which the callbacks answer
 * 0 and the loop in Play ends.
 */
#include "replay/SessionReplayer.h"

#include <plathost.h>

#include <algorithm>
#include <cstring>

#include "wire/AnswerLayout.h"

namespace varnel {

namespace {

// The plug-in gets plain function pointers that do not pass the replayer along, so the static
// callbacks find it here. One replayer is served at a time, the latest constructed.
SessionReplayer *g_pReplayer = nullptr;

// Bounds a pump in which handling one message posts another, which could otherwise go on forever.
// Messages beyond the bound stay queued for the next pump.
constexpr int kMaxMessagesPerPump = 100000;

// Kinds that must be consumed while another entry is being played: requests and links by the
// callbacks, returns by PlayCall.
bool IsExpected(RecordKind kind) {
  return kind == RecordKind::Request || kind == RecordKind::Link || kind == RecordKind::Return;
}

// After these exports PlayCall insists on a return entry at the cursor. A name added here needs
// records that hold such an entry after the call.
bool HasResult(const std::string &strName) {
  return strName == "ZR_InitModule" || strName == "ZR_SetCurrentGPCode" || strName == "ZR_ShowFunc" ||
         strName == "ZR_ProcMsg" || strName == "ZR_ShowModule";
}

// Messages the replay delivers: the mouse, timers and menu commands. Size
// and paint messages the replay makes itself from the exports and the slot
// lines; the record keeps them for the reader.
bool IsDelivered(int64_t nMessage) {
  // Both ends of the mouse range are included. ClosingStart uses the same test, so widening it
  // also changes where the closing calls are taken to begin.
  return (nMessage >= WM_MOUSEFIRST && nMessage <= 0x020E) || nMessage == WM_TIMER || nMessage == WM_COMMAND;
}

// Of the messages passed through ZR_ProcMsg only WM_DESTROY counts as closing; values[0] is the
// message number there.
bool IsClosingCall(const RecordEntry &entry) {
  if (entry.kind != RecordKind::Call) return false;
  if (entry.strName == "ZR_ProcMsg") return entry.values[0] == WM_DESTROY;
  return entry.strName == "ZR_ExitModule" || entry.strName == "ZR_UnInitModule" ||
         entry.strName == "ZR_GetCurrentGPInfo";
}

// Keeps the low 32 bits, so -1 prints as 0xffffffff. That longest form takes 10 characters and its
// terminator, within the 16 of the buffer.
std::string Hex(int64_t n) {
  char sz[16];
  std::snprintf(sz, sizeof sz, "0x%x", static_cast<unsigned>(static_cast<uint32_t>(n)));
  return sz;
}

// Code and market are left out only when the code is empty and the market is -1: request 117 asked
// that way for its size, without a buffer, reads "request 117 size (no buffer)".
std::string RequestWords(const std::string &strCode, int64_t nMarket, int64_t nRequest, int64_t nMode, bool bBuffer) {
  std::string line = "request " + std::to_string(nRequest);
  if (!strCode.empty() || nMarket != -1) line += " " + EncodeRecordWord(strCode) + "@" + std::to_string(nMarket);
  line += nMode == kModeSize ? " size" : nMode == kModeFill ? " fill" : " mode " + std::to_string(nMode);
  return line + (bBuffer ? "" : " (no buffer)");
}

}  // namespace

// The meaning of values depends on the kind: a request holds market, request, mode, buffer flag
// and result, a message holds slot, message, wParam and lParam. The indexes are not checked here,
// so an entry must already carry the values of its kind.
std::string DescribeRecordEntry(const RecordEntry &entry) {
  const std::vector<int64_t> &v = entry.values;
  switch (entry.kind) {
    case RecordKind::Call: {
      std::string line = entry.strName;
      for (size_t i = 0; i < v.size(); ++i) {
        // The first three values of ZR_ProcMsg are the message and its two parameters, shown in
        // hex; the slot after them stays decimal.
        line += " " + (entry.strName == "ZR_ProcMsg" && i < 3 ? Hex(v[i]) : std::to_string(v[i]));
      }
      return line;
    }
    case RecordKind::Return: return "the result " + std::to_string(v[0]);
    case RecordKind::Request:
      return RequestWords(entry.strText, v[0], v[1], v[2], v[3] != 0) + " -> " + std::to_string(v[4]);
    case RecordKind::Link: return "link " + EncodeRecordWord(entry.strText);
    case RecordKind::Message:
      return "message " + Hex(v[1]) + " " + Hex(v[2]) + " " + Hex(v[3]) + " to slot " + std::to_string(v[0]) +
             " window " + entry.strPath;
    case RecordKind::Slot:
      return "slot " + std::to_string(v[0]) + " at " + std::to_string(v[1]) + "," + std::to_string(v[2]) + " " +
             std::to_string(v[3]) + "x" + std::to_string(v[4]);
    case RecordKind::Screen: return "screen " + std::to_string(v[0]) + "x" + std::to_string(v[1]);
    case RecordKind::End: return "the end of the record";
  }
  return "";
}

// Terminal, record and log are held by reference and must outlive the replayer. The callbacks can
// reach this object as soon as the constructor has run.
SessionReplayer::SessionReplayer(Terminal &terminal, const SessionRecord &record, std::string strName,
                                 std::ostream &log, bool bVerbose)
    : m_terminal(terminal), m_record(record), m_strName(std::move(strName)), m_log(log), m_bVerbose(bVerbose) {
  g_pReplayer = this;
}

SessionReplayer::~SessionReplayer() {
  // A replayer constructed later may have taken the pointer over; it must not lose it when this
  // one goes.
  if (g_pReplayer == this) g_pReplayer = nullptr;
}

int CALLBACK SessionReplayer::RequestProc(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode,
                                          HostReserved7, HostReserved7, int, int) {
  return g_pReplayer != nullptr ? g_pReplayer->OnRequest(pszCode, nMarket, nRequest, pBuffer, nMode) : 0;
}

int CALLBACK SessionReplayer::LinkProc(LPCSTR, int, LPCSTR pszLink, int nLength, int, int, int) {
  return g_pReplayer != nullptr ? g_pReplayer->OnLink(pszLink, nLength) : 0;
}

// An index past the last entry is allowed: it occurs when the plug-in calls after the record has
// run out.
std::string SessionReplayer::Where(size_t nAt) const {
  if (nAt >= m_record.entries.size()) return m_strName + ": at its end";
  return m_strName + ":" + std::to_string(m_record.entries[nAt].nLine);
}

void SessionReplayer::Diverge(size_t nAt, const std::string &strWhat) {
  if (m_bDiverged) return;
  m_bDiverged = true;
  m_strDivergence = Where(nAt) + ": " + strWhat;
  if (m_nDriving < m_record.entries.size()) {
    const RecordEntry &driving = m_record.entries[m_nDriving];
    m_strDivergence += " (playing " + DescribeRecordEntry(driving) + " of line " + std::to_string(driving.nLine) + ")";
  }
}

// Matches the call against the entry at the cursor, first by kind, then by its arguments. The
// cursor moves only on a match, so a divergence names the entry that was not met. After a
// divergence the answer is 0 and the buffer stays untouched.
int SessionReplayer::OnRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode) {
  if (m_bDiverged) return 0;
  const std::string strCode = pszCode != nullptr ? pszCode : "";
  const std::string strCall = RequestWords(strCode, nMarket, nRequest, nMode, pBuffer != nullptr);
  const std::vector<RecordEntry> &entries = m_record.entries;
  if (m_nNext >= entries.size() || entries[m_nNext].kind != RecordKind::Request) {
    Diverge(m_nNext, "the plug-in asked " + strCall + " where the record has " +
                         (m_nNext < entries.size() ? DescribeRecordEntry(entries[m_nNext]) : "nothing more"));
    return 0;
  }
  const RecordEntry &entry = entries[m_nNext];
  const std::vector<int64_t> &v = entry.values;
  // The recorded market is narrowed to short as the callback's argument is, so a recorded 65535
  // equals -1. Only the presence of a buffer is compared, because its address differs from run to
  // run.
  if (entry.strText != strCode || static_cast<short>(v[0]) != nMarket || v[1] != nRequest || v[2] != nMode ||
      (v[3] != 0) != (pBuffer != nullptr)) {
    Diverge(m_nNext, "the record has " + DescribeRecordEntry(entry) + ", the plug-in asked " + strCall);
    return 0;
  }
  ++m_nNext;
  ++m_nRequests;
  const int nResult = static_cast<int>(v[4]);
  // No more is written than the terminal may write into that buffer.
  size_t nRoom = 0;
  if (pBuffer != nullptr && nMode != kModeSize) {
    // The order answer has no fixed size, so its room is the size last answered: after a size of
    // 300, a fill copies at most 300 bytes. A request not named here gets its result but no bytes.
    nRoom = nRequest == kRequestContractList ? kContractListBytes
            : nRequest == kRequestQuote      ? kQuoteBytes
            : nRequest == kRequestArbOrders  ? static_cast<size_t>(m_nOrderAnswerBytes)
                                             : 0;
  }
  // When the record holds fewer bytes than the room, the rest of the buffer keeps what the plug-in
  // had in it.
  const size_t nWritten = std::min(nRoom, entry.bytes.size());
  if (nWritten > 0) std::memcpy(pBuffer, entry.bytes.data(), nWritten);
  // Must be set before the fill that relies on it; with no earlier size query the room is 0 and
  // nothing is copied.
  if (nRequest == kRequestArbOrders && nMode == kModeSize) m_nOrderAnswerBytes = static_cast<uint32_t>(nResult);
  if (m_bVerbose) {
    m_log << "line " << entry.nLine << ": " << strCall << " -> " << nResult << ", " << nWritten << " bytes\n";
  }
  return nResult;
}

// A null link counts as empty. A length from 0 up to the string's own cuts it, so "abcdef" with
// length 4 is compared as "abcd"; a negative or larger length leaves it whole.
int SessionReplayer::OnLink(LPCSTR pszLink, int nLength) {
  if (m_bDiverged) return 0;
  std::string strLink = pszLink != nullptr ? pszLink : "";
  if (nLength >= 0 && static_cast<size_t>(nLength) < strLink.size()) strLink.resize(static_cast<size_t>(nLength));
  const std::vector<RecordEntry> &entries = m_record.entries;
  const std::string strSent = "link " + EncodeRecordWord(strLink);
  if (m_nNext >= entries.size() || entries[m_nNext].kind != RecordKind::Link) {
    Diverge(m_nNext, "the plug-in sent " + strSent + " where the record has " +
                         (m_nNext < entries.size() ? DescribeRecordEntry(entries[m_nNext]) : "nothing more"));
    return 0;
  }
  const RecordEntry &entry = entries[m_nNext];
  if (entry.strText != strLink) {
    Diverge(m_nNext, "the record has " + DescribeRecordEntry(entry) + ", the plug-in sent " + strSent);
    return 0;
  }
  ++m_nNext;
  ++m_nLinks;
  if (m_bVerbose) m_log << "line " << entry.nLine << ": " << strSent << " as recorded\n";
  return static_cast<int>(entry.values[0]);
}

// Only moves forward: an entry with an equal or earlier time leaves the clock alone. Long gaps are
// split to fit the argument, so 3000000000 ms becomes steps of 2147483647 and 852516353.
void SessionReplayer::MoveClockTo(int64_t nMs) {
  while (m_nClockMs < nMs) {
    const int64_t nStep = std::min<int64_t>(nMs - m_nClockMs, 0x7FFFFFFF);
    PlatAdvanceClock(static_cast<DWORD>(nStep));
    m_nClockMs += nStep;
  }
}

// Timer messages are taken off the queue and counted but not dispatched. Recorded timers are not
// lost by this, as DeliverMessage sends them straight to the window, past the queue.
int SessionReplayer::PumpWithoutTimers() {
  int nCount = 0;
  MSG msg;
  while (nCount < kMaxMessagesPerPump && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    ++nCount;
    if (msg.message == WM_TIMER) continue;  // the record's timers stand for them
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return nCount;
}

// Requests and links are answered from inside the plug-in's call, so once it returns the cursor
// should stand at the return entry, if the export has one. A name not listed is counted and
// otherwise does nothing.
bool SessionReplayer::PlayCall(const RecordEntry &entry) {
  PluginModule &plugin = m_terminal.Plugin();
  const std::vector<int64_t> &v = entry.values;
  const std::string &name = entry.strName;
  int nResult = 0;
  ++m_nCalls;
  if (m_bVerbose)
    m_log << "line " << entry.nLine << " at " << entry.nMs << " ms: " << DescribeRecordEntry(entry) << "\n";
  if (name == "ZR_GetModuleInfo") {
    BYTE abyInfo[PluginModule::kModuleInfoSize] = {};
    plugin.GetModuleInfo(abyInfo);
  } else if (name == "ZR_InitModule") {
    nResult = plugin.InitModule();
  } else if (name == "ZR_SetCurrentGPCode") {
    nResult = plugin.SetCurrentGPCode();
  } else if (name == "ZR_ShowFunc") {
    nResult = plugin.ShowFunc();
  } else if (name == "ZR_UnInitModule") {
    plugin.UnInitModule();
  } else if (name == "ZR_GetCurrentGPInfo") {
    plugin.GetCurrentGPInfo();
  } else if (name == "ZR_RegisterCallBack") {
    plugin.RegisterCallBack(&SessionReplayer::RequestProc, &SessionReplayer::LinkProc);
  } else if (name == "ZR_SetScheme") {
    PluginColourBlock colours;
    PluginFontBlock fonts;
    // The entry's bytes are the colour block followed directly by the font block, and must cover
    // both sizes.
    std::memcpy(colours.abyData, entry.bytes.data(), sizeof colours.abyData);
    std::memcpy(fonts.abyData, entry.bytes.data() + sizeof colours.abyData, sizeof fonts.abyData);
    plugin.SetScheme(colours, fonts);
  } else if (name == "ZR_ShowModule") {
    const uint32_t nSlot = static_cast<uint32_t>(v[0]);
    HWND hWndSlot = m_terminal.SlotWindow(nSlot);
    // A view can be shown before any slot line has placed it; it then gets the whole screen.
    if (hWndSlot == NULL) {
      hWndSlot = m_terminal.PlaceSlot(nSlot, RECT{0, 0, m_terminal.Width(), m_terminal.Height()});
    }
    nResult = plugin.ShowModule(hWndSlot, 0, nSlot);
    // A result of 0 leaves the slot out, so Play will not try to close a view that was not shown.
    if (nResult != 0) m_shown.insert(nSlot);
  } else if (name == "ZR_ArrangeWnd") {
    plugin.ArrangeWnd(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<UINT>(v[2]));
  } else if (name == "ZR_ProcMsg") {
    // wParam is widened without sign and lParam with it, so a recorded lParam of -1 is still -1
    // where LPARAM has 64 bits.
    nResult = plugin.ProcMsg(static_cast<UINT>(v[0]), static_cast<WPARAM>(static_cast<uint32_t>(v[1])),
                             static_cast<LPARAM>(static_cast<int32_t>(v[2])), static_cast<UINT>(v[3]));
    // The view is closed by this message; leaving it in the set would make Play close it a second
    // time.
    if (v[0] == WM_DESTROY && v[3] != 0) m_shown.erase(static_cast<uint32_t>(v[3]));
  } else if (name == "ZR_ExitModule") {
    plugin.ExitModule(static_cast<UINT>(v[0]));
    m_shown.erase(static_cast<uint32_t>(v[0]));
  }
  // A divergence inside the call comes first: the plug-in was then given 0 for its later requests,
  // and its result says nothing.
  if (m_bDiverged || !HasResult(name)) return !m_bDiverged;
  const std::vector<RecordEntry> &entries = m_record.entries;
  if (m_nNext < entries.size() && entries[m_nNext].kind == RecordKind::Return) {
    const int nRecorded = static_cast<int>(entries[m_nNext].values[0]);
    if (nRecorded != nResult) {
      Diverge(m_nNext,
              name + " returned " + std::to_string(nResult) + " where the record has " + std::to_string(nRecorded));
      return false;
    }
    if (m_bVerbose) m_log << "line " << entries[m_nNext].nLine << ": " << name << " -> " << nResult << "\n";
    ++m_nNext;
    return true;
  }
  // Some other entry stands where the result belongs, for example a request the plug-in did not
  // make this time.
  Diverge(m_nNext, name + " returned " + std::to_string(nResult) + " where the record has " +
                       (m_nNext < entries.size() ? DescribeRecordEntry(entries[m_nNext]) : "nothing more"));
  return false;
}

// Walks from the slot's window down a path of child positions counted from 0: "2.0" is the first
// child of the third child, and an empty path is the slot's window itself. Positions follow the
// sibling order of GetWindow, so the plug-in has to build its windows in the recorded order.
bool SessionReplayer::DeliverMessage(const RecordEntry &entry) {
  const std::vector<int64_t> &v = entry.values;
  // Skipped messages count as played, not as delivered.
  if (!IsDelivered(v[1])) return true;
  HWND hWnd = m_terminal.SlotWindow(static_cast<uint32_t>(v[0]));
  size_t nAt = 0;
  while (hWnd != NULL && nAt < entry.strPath.size()) {
    const size_t nDot = entry.strPath.find('.', nAt);
    const std::string strIndex = entry.strPath.substr(nAt, nDot == std::string::npos ? std::string::npos : nDot - nAt);
    nAt = nDot == std::string::npos ? entry.strPath.size() : nDot + 1;
    const long nIndex = std::strtol(strIndex.c_str(), nullptr, 10);
    hWnd = GetWindow(hWnd, GW_CHILD);
    for (long i = 0; hWnd != NULL && i < nIndex; ++i) hWnd = GetWindow(hWnd, GW_HWNDNEXT);
  }
  if (hWnd == NULL) {
    Diverge(m_nDriving, "the replay has no window " + entry.strPath + " in slot " + std::to_string(v[0]) + " for " +
                            DescribeRecordEntry(entry));
    return false;
  }
  // A timer's callback and a control's window are the recording process's
  // own: the replay passes none.
  const bool bNoLParam = v[1] == WM_TIMER || v[1] == WM_COMMAND;
  ++m_nMessages;
  if (m_bVerbose)
    m_log << "line " << entry.nLine << " at " << entry.nMs << " ms: " << DescribeRecordEntry(entry) << "\n";
  // Sending runs the window's handler before returning, so requests it makes have already met the
  // record when m_bDiverged is read.
  SendMessageA(hWnd, static_cast<UINT>(v[1]), static_cast<WPARAM>(static_cast<uint32_t>(v[2])),
               bNoLParam ? 0 : static_cast<LPARAM>(static_cast<int32_t>(v[3])));
  return !m_bDiverged;
}

// The clock moves first, so the plug-in sees the recorded time during the call or message.
bool SessionReplayer::PlayEntry(const RecordEntry &entry) {
  MoveClockTo(entry.nMs);
  const std::vector<int64_t> &v = entry.values;
  switch (entry.kind) {
    case RecordKind::Call: return PlayCall(entry);
    case RecordKind::Message: return DeliverMessage(entry);
    case RecordKind::Slot: {
      const int x = static_cast<int>(v[1]), y = static_cast<int>(v[2]);
      // The record has width and height, RECT wants edges: 300x200 at 10,20 becomes 10,20,310,220.
      m_terminal.PlaceSlot(static_cast<uint32_t>(v[0]),
                           RECT{x, y, x + static_cast<int>(v[3]), y + static_cast<int>(v[4])});
      return true;
    }
    case RecordKind::Screen:
      if (v[0] > 0 && v[1] > 0 && (v[0] != m_terminal.Width() || v[1] != m_terminal.Height())) {
        m_terminal.Resize(static_cast<int>(v[0]), static_cast<int>(v[1]));
      }
      return true;
    default: return true;
  }
}

// Scans backwards over entries that may lie between closing calls, but moves the start only at a
// closing call. With ZR_ArrangeWnd, a WM_DESTROY call, its return, ZR_ExitModule and the end at 5
// to 9, the result is 6. Without closing calls it is the entry count, and Play takes the picture
// after its loop.
size_t SessionReplayer::ClosingStart() const {
  const std::vector<RecordEntry> &entries = m_record.entries;
  size_t nStart = entries.size();
  for (size_t i = entries.size(); i-- > 0;) {
    const RecordEntry &entry = entries[i];
    const bool bClosing = IsClosingCall(entry) || entry.kind == RecordKind::End || entry.kind == RecordKind::Return ||
                          entry.kind == RecordKind::Slot || entry.kind == RecordKind::Screen ||
                          (entry.kind == RecordKind::Message && !IsDelivered(entry.values[1]));
    if (!bClosing) break;
    if (IsClosingCall(entry)) nStart = i;
  }
  return nStart;
}

ReplayResult SessionReplayer::Play(int64_t nUntilMs, const std::string &strOut, std::string &strError) {
  const std::vector<RecordEntry> &entries = m_record.entries;
  const size_t nClosing = ClosingStart();
  // With no file name the picture counts as taken, so both places that would save it are passed
  // over.
  bool bPictured = strOut.empty();
  auto picture = [&]() {
    // Pending messages, painting among them, are handled before the pixels are saved.
    PumpWithoutTimers();
    bPictured = true;
    return m_terminal.SaveScreenPng(strOut, strError);
  };
  while (m_nNext < entries.size() && !m_bDiverged) {
    const RecordEntry &entry = entries[m_nNext];
    // Tested before the time limit, so an unmet request is reported even when its own time lies
    // beyond nUntilMs.
    if (IsExpected(entry.kind)) {
      Diverge(m_nNext, "the record has " + DescribeRecordEntry(entry) + ", the plug-in made no such call");
      break;
    }
    if (nUntilMs >= 0 && entry.nMs > nUntilMs) break;
    // The last moment before the record starts closing the views the picture should show.
    if (m_nNext == nClosing && !bPictured && !picture()) return ReplayResult::Failed;
    // The cursor must be past this entry before it is played, or the plug-in's first request would
    // be compared with the entry that caused it.
    m_nDriving = m_nNext++;
    PlayEntry(entry);
    PumpWithoutTimers();
  }
  if (!bPictured && !picture()) return ReplayResult::Failed;
  // A terminal closes every view before it unloads the plug-in.
  for (const uint32_t nSlot : m_shown) m_terminal.Plugin().ExitModule(nSlot);
  m_shown.clear();
  PumpWithoutTimers();
  // Read only now because the plug-in can still make requests while its views close, and those too
  // are held against the record.
  if (m_bDiverged) {
    strError = "divergence at " + m_strDivergence;
    return ReplayResult::Diverged;
  }
  return ReplayResult::Played;
}

}  // namespace varnel
