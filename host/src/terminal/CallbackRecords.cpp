/*
 * Turns what the plug-in sends through its callbacks into stored records and log text. Requests
 * are kept whole up to a cap, links only as paths with the common prefix cut off. The line built
 * for a link serves both the log and, through the return value, the caller.
 */
#include "terminal/CallbackRecords.h"

namespace varnel {

namespace {

std::string RequestLine(const RequestRecord &record) {
  std::string line = "request " + std::to_string(record.nRequest);
  // An empty code with market -1 names no contract, so the "code@market" part is left out; either
  // one being set brings it in.
  if (!record.strCode.empty() || record.nMarket != -1) {
    line += " " + record.strCode + "@" + std::to_string(record.nMarket);
  }
  line += record.nMode == kModeSize ? " size" : " mode " + std::to_string(record.nMode);
  line += record.bBuffer ? "" : " (no buffer)";
  return line + " -> " + std::to_string(record.nResult);
}

}  // namespace

void CallbackRecords::ClearRequests() {
  m_requests.clear();
  m_bRequestsOverflowed = false;
}

void CallbackRecords::OnRequest(const RequestRecord &record) {
  if (m_bRecording && m_requests.size() < kMaxRecordedRequests) {
    m_requests.push_back(record);
  } else if (m_bRecording) {
    // Once the store is full, new requests are dropped and the oldest stay. The flag then tells
    // that Requests() is incomplete, until ClearRequests.
    m_bRequestsOverflowed = true;
  }
  if (m_bVerbose) {
    m_log << RequestLine(record) << "\n";
  }
}

std::string CallbackRecords::OnLink(const LinkRecord &record, const std::string &strPrefix) {
  std::string strPath = record.strText;
  // A text shorter than the prefix compares as different and is kept whole.
  if (strPath.compare(0, strPrefix.size(), strPrefix) == 0) {
    strPath.erase(0, strPrefix.size());
  }
  m_links.push_back(strPath);
  const std::string strLine = strPath + (record.verdict.bAccepted ? ": " : ": refused, ") + record.verdict.strReason;
  // A refused link is always worth a line: the plug-in asked for something
  // the terminal would not do.
  if (m_bVerbose || !record.verdict.bAccepted) {
    m_log << "link " << strLine << "\n";
  }
  return strLine;
}

}  // namespace varnel
