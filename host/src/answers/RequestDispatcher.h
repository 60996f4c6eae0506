// The terminal's data callback: answers a plug-in's requests 116, 104 and
// 117 from the market and the order book.
//
// The callback carries no context pointer, so one dispatcher at a time is
// installed as the target of Callback, the function handed to the plug-in.
//
// Request 117 comes in two calls. The size call (mode -1) returns the byte
// count of the orders, 185 per order, and the dispatcher remembers it; the
// fill call (mode 1) writes at most that many bytes, whole records only, and
// consumes the announcement: a fill call with no size call before it, or a
// null buffer, gets nothing written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "wire/HostCallbackTypes.h"
#include "market/Market.h"
#include "orders/OrderBook.h"

namespace varnel {

struct RequestRecord {
  std::string strCode;  // the code argument, cut at its NUL or at 11 bytes
  int16_t nMarket = 0;
  int nRequest = 0;
  int nMode = 0;
  bool bBuffer = false;
  int nResult = 0;
};

class RequestDispatcher {
 public:
  RequestDispatcher(Market &market, OrderBook &book) : m_market(market), m_book(book) {}
  ~RequestDispatcher();
  RequestDispatcher(const RequestDispatcher &) = delete;
  RequestDispatcher &operator=(const RequestDispatcher &) = delete;

  // Makes this dispatcher the one Callback answers for (null: none, and
  // Callback answers every request with 0 and writes nothing).
  void Install() { s_pCurrent = this; }
  static void Uninstall() { s_pCurrent = nullptr; }
  static int CALLBACK Callback(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode,
                               HostReserved7 reserved1, HostReserved7 reserved2, int nOne, int nZero);

  // Results: 116 and 104 return the bytes of their record (102, 103) for a
  // size call and for an answer written, 0 when there is no answer; 117
  // returns the byte count in a size call and the bytes written in a fill
  // call. Unknown requests and modes return 0 and touch nothing.
  int Answer(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode);

  // Lets request 116 fail (result 0, nothing written), as a terminal does
  // while it has no list to offer.
  void SetContractListFails(bool bFails) { m_bListFails = bFails; }

  // Called after every request with what was asked and answered.
  void SetObserver(std::function<void(const RequestRecord &)> observer) { m_observer = std::move(observer); }

 private:
  int AnswerContractList(unsigned char *pBuffer, int nMode);
  int AnswerQuote(const std::string &strCode, int16_t nMarket, unsigned char *pBuffer, int nMode);
  int AnswerOrders(unsigned char *pBuffer, int nMode);

  Market &m_market;
  OrderBook &m_book;
  bool m_bListFails = false;
  size_t m_nAnnouncedOrderBytes = 0;
  std::function<void(const RequestRecord &)> m_observer;
  static RequestDispatcher *s_pCurrent;
};

}  // namespace varnel
