#include "answers/RequestDispatcher.h"

#include <climits>
#include <cstring>

#include "wire/AnswerLayout.h"
#include "answers/AnswerWriter.h"

namespace varnel {

RequestDispatcher *RequestDispatcher::s_pCurrent = nullptr;

RequestDispatcher::~RequestDispatcher() {
  if (s_pCurrent == this) {
    s_pCurrent = nullptr;
  }
}

int CALLBACK RequestDispatcher::Callback(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode,
                                         HostReserved7, HostReserved7, int, int) {
  return s_pCurrent ? s_pCurrent->Answer(pszCode, nMarket, nRequest, pBuffer, nMode) : 0;
}

int RequestDispatcher::Answer(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode) {
  RequestRecord record;
  // A code longer than any contract's is kept cut at 11 bytes: it names no
  // contract, and nothing past the 11th byte is read.
  if (pszCode) {
    record.strCode.assign(pszCode, strnlen(pszCode, kMaxCodeBytes + 1));
  }
  record.nMarket = nMarket;
  record.nRequest = nRequest;
  record.nMode = nMode;
  record.bBuffer = pBuffer != nullptr;

  unsigned char *pBytes = static_cast<unsigned char *>(pBuffer);
  switch (nRequest) {
    case kRequestContractList: record.nResult = AnswerContractList(pBytes, nMode); break;
    case kRequestQuote: record.nResult = AnswerQuote(record.strCode, nMarket, pBytes, nMode); break;
    case kRequestArbOrders: record.nResult = AnswerOrders(pBytes, nMode); break;
    default: record.nResult = 0; break;
  }
  if (m_observer) {
    m_observer(record);
  }
  return record.nResult;
}

int RequestDispatcher::AnswerContractList(unsigned char *pBuffer, int nMode) {
  if (m_bListFails) {
    return 0;
  }
  if (nMode == kModeSize) {
    return static_cast<int>(kContractListBytes);
  }
  if (nMode != kModeFill || !pBuffer) {
    return 0;
  }
  WriteContractList(pBuffer, m_market.ListedContracts());
  return static_cast<int>(kContractListBytes);
}

int RequestDispatcher::AnswerQuote(const std::string &strCode, int16_t nMarket, unsigned char *pBuffer, int nMode) {
  // The lookup comes before the mode test, so an instrument without a quote gets 0 even in a size
  // call.
  const Quote *pQuote = m_market.QuoteOf(strCode, nMarket);
  if (!pQuote) {
    return 0;
  }
  if (nMode == kModeSize) {
    return static_cast<int>(kQuoteBytes);
  }
  if (nMode != kModeFill || !pBuffer) {
    return 0;
  }
  WriteQuote(pBuffer, *pQuote);
  return static_cast<int>(kQuoteBytes);
}

int RequestDispatcher::AnswerOrders(unsigned char *pBuffer, int nMode) {
  if (nMode == kModeSize) {
    m_book.Reprice(m_market);
    // The byte count must fit the int result: at 185 bytes each, at most 11608019 orders are
    // announced.
    const size_t nMaxOrders = static_cast<size_t>(INT_MAX) / kOrderRecordBytes;
    const size_t nOrders = m_book.Orders().size() < nMaxOrders ? m_book.Orders().size() : nMaxOrders;
    m_nAnnouncedOrderBytes = nOrders * kOrderRecordBytes;
    return static_cast<int>(m_nAnnouncedOrderBytes);
  }
  if (nMode != kModeFill) {
    return 0;
  }
  // The announced size serves as the buffer's capacity. It is cleared before the null test, so a
  // null buffer spends it too. If two orders were announced (370 bytes) and a third has joined
  // since, only two are written.
  const size_t nCapacity = m_nAnnouncedOrderBytes;
  m_nAnnouncedOrderBytes = 0;
  if (!pBuffer) {
    return 0;
  }
  return static_cast<int>(WriteOrders(pBuffer, nCapacity, m_book.Orders()));
}

}  // namespace varnel
