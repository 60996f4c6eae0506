// The terminal's link callback: takes a link text from a plug-in, checks it,
// parses it and hands it to the terminal's handler.
//
// A link is refused, with a reason and without reaching the handler, when
// its pointer is null, its length argument differs from the length of the
// text, it is longer than kMaxLinkBytes, it does not start with the
// configured prefix, or its path does not parse (HostLink.h).
#pragma once

#include <functional>
#include <string>

#include "wire/HostCallbackTypes.h"
#include "orders/HostLink.h"
#include "orders/OrderBook.h"

namespace varnel {

constexpr size_t kMaxLinkBytes = 4096;

struct LinkRecord {
  std::string strText;  // the link as received, cut at kMaxLinkBytes
  LinkVerdict verdict;
};

class LinkReceiver {
 public:
  using Handler = std::function<LinkVerdict(const HostLink &)>;

  explicit LinkReceiver(std::string strPrefix = VARNEL_DEFAULT_LINK_PREFIX) : m_strPrefix(std::move(strPrefix)) {}
  ~LinkReceiver();
  LinkReceiver(const LinkReceiver &) = delete;
  LinkReceiver &operator=(const LinkReceiver &) = delete;

  void Install() { s_pCurrent = this; }
  static void Uninstall() { s_pCurrent = nullptr; }
  static int CALLBACK Callback(LPCSTR pszCode, int nMarket, LPCSTR pszLink, int nLength, int nFifteen, int nZero1,
                               int nZero2);

  const std::string &Prefix() const { return m_strPrefix; }
  void SetHandler(Handler handler) { m_handler = std::move(handler); }
  void SetObserver(std::function<void(const LinkRecord &)> observer) { m_observer = std::move(observer); }

  // Checks, parses and handles one link; without a handler a well-formed
  // link is refused as unhandled.
  LinkVerdict Receive(LPCSTR pszLink, int nLength);

 private:
  LinkVerdict Check(LPCSTR pszLink, size_t nText, int nLength, const std::string &strText) const;

  std::string m_strPrefix;
  Handler m_handler;
  std::function<void(const LinkRecord &)> m_observer;
  static LinkReceiver *s_pCurrent;
};

}  // namespace varnel
