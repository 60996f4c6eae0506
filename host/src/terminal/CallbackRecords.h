// What came through the plug-in's two callbacks: the data requests (kept
// while recording is on, at most kMaxRecordedRequests of them) and the
// link paths. With bVerbose every request and link is a line on log; a
// refused link always is.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "answers/LinkReceiver.h"
#include "answers/RequestDispatcher.h"

namespace varnel {

class CallbackRecords {
 public:
  static constexpr size_t kMaxRecordedRequests = 100000;

  CallbackRecords(std::ostream &log, bool bVerbose) : m_log(log), m_bVerbose(bVerbose) {}
  CallbackRecords(const CallbackRecords &) = delete;
  CallbackRecords &operator=(const CallbackRecords &) = delete;

  void OnRequest(const RequestRecord &record);
  // Records the link's path after strPrefix (the whole text when it lacks
  // the prefix); returns the line the status shows for it.
  std::string OnLink(const LinkRecord &record, const std::string &strPrefix);

  void SetRecording(bool bRecording) { m_bRecording = bRecording; }
  const std::vector<RequestRecord> &Requests() const { return m_requests; }
  bool RequestsOverflowed() const { return m_bRequestsOverflowed; }
  void ClearRequests();
  const std::vector<std::string> &Links() const { return m_links; }

 private:
  std::ostream &m_log;
  bool m_bVerbose = false;
  bool m_bRecording = true;
  bool m_bRequestsOverflowed = false;
  std::vector<RequestRecord> m_requests;
  std::vector<std::string> m_links;
};

}  // namespace varnel
