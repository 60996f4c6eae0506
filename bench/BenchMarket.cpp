/*
 * Plays the data host for the benchmarks. The constructor installs a static callback that finds
 * its object through g_pMarket; the setters store contracts, prices and encoded orders, and Answer
 * writes them into the requester's buffer as wire records. UseBenchScheme is independent of the
 * market and sets the display scheme.
 */
#include "BenchMarket.h"

#include <string.h>

#include "module/DisplayScheme.h"
#include "wire/AnswerRecords.h"
#include "wire/HostCallbackTypes.h"
#include "wire/SchemeLayout.h"

namespace {

BenchMarket *g_pMarket = nullptr;

}  // namespace

BenchMarket::BenchMarket() {
  // Set before the callback is installed, because Answer dereferences it unchecked; the destructor
  // undoes both in reverse.
  g_pMarket = this;
  HostRequestProc = &BenchMarket::Answer;
}

BenchMarket::~BenchMarket() {
  HostRequestProc = NULL;
  g_pMarket = nullptr;
}

void BenchMarket::SetContracts(const std::vector<std::string> &codes) {
  m_codes.assign(codes.begin(), codes.begin() + (codes.size() < 5 ? codes.size() : 5));
  // Resets every price to 0, so call SetPrices after SetContracts.
  m_lastPrices.assign(m_codes.size(), 0.0f);
}

void BenchMarket::SetPrices(const std::vector<float> &lastPrices, float fRefPrice) {
  // Surplus prices are ignored, and contracts without a new one keep their old price.
  for (size_t k = 0; k < m_lastPrices.size() && k < lastPrices.size(); ++k) m_lastPrices[k] = lastPrices[k];
  m_fRefPrice = fRefPrice;
}

void BenchMarket::SetOrders(const std::vector<BenchOrder> &orders) {
  std::vector<varnel::OrderRecord> records;
  for (const BenchOrder &o : orders) {
    // The first leg is the long one: side 0.
    records.push_back({o.nNumber, o.byStatus, o.dInitSpread, o.dLastSpread, o.dRefPL,
                       varnel::CutForField(o.strLong, varnel::kOrderCodeField), 0,
                       varnel::CutForField(o.strShort, varnel::kOrderCodeField)});
  }
  // Encoded once here, so that answering a request is only a copy.
  m_orderBytes = varnel::OrderBytes(records);
}

int CALLBACK BenchMarket::Answer(LPCSTR pszCode, short, int nRequest, void *pBuffer, int nMode, HostReserved,
                                 HostReserved, int, int) {
  const BenchMarket &m = *g_pMarket;
  BYTE *pb = static_cast<BYTE *>(pBuffer);
  if (nRequest == varnel::kRequestContractList && pb != NULL) {
    std::vector<varnel::ListedContract> listed;
    for (size_t k = 0; k < m.m_codes.size(); ++k) {
      // Markets are numbered from 1 in list order.
      listed.push_back({varnel::CutForField(m.m_codes[k], varnel::kListCodeField), static_cast<int16_t>(k + 1), 0});
    }
    varnel::WriteContractListRecord(pb, static_cast<int16_t>(listed.size()), listed);
    return (int)varnel::kContractListBytes;
  }
  if (nRequest == varnel::kRequestQuote && pb != NULL && pszCode != NULL) {
    for (size_t k = 0; k < m.m_codes.size(); ++k) {
      // Compares the whole code; the first match supplies the price, and an unknown code returns
      // 0.
      if (m.m_codes[k] != pszCode) continue;
      varnel::WriteQuoteRecord(pb, m.m_fRefPrice, m.m_lastPrices[k]);
      return (int)varnel::kQuoteBytes;
    }
    return 0;
  }
  if (nRequest == varnel::kRequestArbOrders) {
    // The size query needs no buffer. In other modes the whole answer is copied, so the caller's
    // buffer must hold at least this many bytes; the result is then 1, even with no orders.
    if (nMode == varnel::kModeSize) return (int)m.m_orderBytes.size();
    if (pb != NULL && !m.m_orderBytes.empty()) memcpy(pb, m.m_orderBytes.data(), m.m_orderBytes.size());
    return 1;
  }
  return 0;
}

void UseBenchScheme(const BenchColours &c) {
  // Filled by position: the order must match the fields of SchemeFields.
  const varnel::SchemeFields scheme = {c.clrBack,   c.clrText,           c.clrUp, c.clrDown,           c.clrFlat,
                                       c.clrSelect, varnel::kSongTiFace, -12,     varnel::kSongTiFace, -12};
  SchemeColourBlock colours;
  SchemeFontBlock fonts;
  varnel::EncodeScheme(scheme, colours.abyData, fonts.abyData);
  SetDisplayScheme(colours, fonts);
}
