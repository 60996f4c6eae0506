// Plays a session record against a plug-in on a terminal started without
// its own calls: the record's exports in order on the host clock, each of
// the plug-in's requests answered with the record's bytes, its links
// checked against the record's, the recorded view messages (mouse, timers,
// menu commands) delivered at their times. The plug-in's own timers are not
// delivered: the record's stand for them.
//
// The first request, link or result that differs from the record, or one
// the record has and the plug-in does not make, ends the replay: that
// divergence, with the record's line and the plug-in's call, is the report.
#pragma once

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "wire/HostCallbackTypes.h"
#include "record/SessionRecord.h"
#include "terminal/Terminal.h"

namespace varnel {

enum class ReplayResult { Played, Diverged, Failed };

class SessionReplayer {
 public:
  SessionReplayer(Terminal &terminal, const SessionRecord &record, std::string strName, std::ostream &log,
                  bool bVerbose);
  ~SessionReplayer();
  SessionReplayer(const SessionReplayer &) = delete;
  SessionReplayer &operator=(const SessionReplayer &) = delete;

  // Plays every entry up to time nUntilMs (-1: the whole record). With
  // strOut, the screen is saved before the record's closing calls (or where
  // the replay stopped). strError holds one line unless Played.
  ReplayResult Play(int64_t nUntilMs, const std::string &strOut, std::string &strError);

  // Entries played and requests answered, for the summary line.
  size_t CallsPlayed() const { return m_nCalls; }
  size_t RequestsAnswered() const { return m_nRequests; }
  size_t LinksChecked() const { return m_nLinks; }
  size_t MessagesDelivered() const { return m_nMessages; }

 private:
  static int CALLBACK RequestProc(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode,
                                  HostReserved7 reserved1, HostReserved7 reserved2, int nOne, int nZero);
  static int CALLBACK LinkProc(LPCSTR pszCode, int nMarket, LPCSTR pszLink, int nLength, int nFifteen, int nZero1,
                               int nZero2);
  int OnRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode);
  int OnLink(LPCSTR pszLink, int nLength);

  bool PlayEntry(const RecordEntry &entry);
  bool PlayCall(const RecordEntry &entry);
  bool DeliverMessage(const RecordEntry &entry);
  void MoveClockTo(int64_t nMs);
  int PumpWithoutTimers();
  // The first entry of the closing calls at the record's end.
  size_t ClosingStart() const;
  // A divergence at the entry at nAt (or the end of the record).
  void Diverge(size_t nAt, const std::string &strWhat);
  std::string Where(size_t nAt) const;

  Terminal &m_terminal;
  const SessionRecord &m_record;
  std::string m_strName;
  std::ostream &m_log;
  bool m_bVerbose;
  size_t m_nNext = 0;               // the next entry to play or to meet
  size_t m_nDriving = 0;            // the entry being played, for the report
  int64_t m_nClockMs = 0;           // the record's time the host clock stands at
  int64_t m_nOrderAnswerBytes = 0;  // the last size answered for request 117
  bool m_bDiverged = false;
  std::string m_strDivergence;
  std::set<uint32_t> m_shown;  // slots whose view the replay showed and did not close
  size_t m_nCalls = 0, m_nRequests = 0, m_nLinks = 0, m_nMessages = 0;
};

// The record's entry as a line of a report: "request 104 vx2501@1 fill -> 0".
std::string DescribeRecordEntry(const RecordEntry &entry);

}  // namespace varnel
