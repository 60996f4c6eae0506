/*
 * Passes each link from the static callback to the installed receiver, which measures and copies
 * the text, checks it and calls the handler. The observer then sees accepted and refused links
 * alike, while the plug-in gets 0 either way.
 */
#include "answers/LinkReceiver.h"

#include <cstring>

namespace varnel {

LinkReceiver *LinkReceiver::s_pCurrent = nullptr;

LinkReceiver::~LinkReceiver() {
  // Destroying a receiver that is no longer installed must not detach its successor.
  if (s_pCurrent == this) {
    s_pCurrent = nullptr;
  }
}

int CALLBACK LinkReceiver::Callback(LPCSTR, int, LPCSTR pszLink, int nLength, int, int, int) {
  if (s_pCurrent) {
    s_pCurrent->Receive(pszLink, nLength);
  }
  return 0;
}

LinkVerdict LinkReceiver::Check(LPCSTR pszLink, size_t nText, int nLength, const std::string &strText) const {
  LinkVerdict verdict;
  HostLink link;
  if (!pszLink) {
    verdict.strReason = "link text is null";
  } else if (nText > kMaxLinkBytes) {
    verdict.strReason = "link is longer than " + std::to_string(kMaxLinkBytes) + " bytes";
  } else if (nLength < 0 || static_cast<size_t>(nLength) != nText) {
    verdict.strReason =
        "length argument " + std::to_string(nLength) + " differs from the text's " + std::to_string(nText) + " bytes";
  } else if (ParseHostLink(strText, m_strPrefix, link, verdict.strReason)) {
    if (m_handler) {
      verdict = m_handler(link);
    } else {
      verdict.strReason = "no handler for links";
    }
  }
  return verdict;
}

LinkVerdict LinkReceiver::Receive(LPCSTR pszLink, int nLength) {
  LinkRecord record;
  // Looking one byte past the limit is enough to tell a 4096-byte link from a longer one, without
  // scanning on to a distant NUL.
  const size_t nText = pszLink ? strnlen(pszLink, kMaxLinkBytes + 1) : 0;
  if (pszLink) {
    record.strText.assign(pszLink, nText < kMaxLinkBytes ? nText : kMaxLinkBytes);
  }
  record.verdict = Check(pszLink, nText, nLength, record.strText);
  if (m_observer) {
    m_observer(record);
  }
  return record.verdict;
}

}  // namespace varnel
