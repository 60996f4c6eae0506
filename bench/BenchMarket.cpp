/*
 * Answers the module's data requests from memory. The setters prepare contracts, prices and
 * ready-made order bytes; the static callback then finds the live market through one global
 * pointer and copies the requested answer into the caller's buffer. Contracts must be set before
 * prices, because setting them sizes and zeroes the price list.
 */
#include "BenchMarket.h"

#include <string.h>

#include "module/DisplayScheme.h"

namespace {

BenchMarket *g_pMarket = nullptr;

// Offsets of the three answers the view reads.
const size_t kListCount = 0, kListMarkets = 12, kListCodes = 22, kListBytes = 102;
const size_t kQuoteRef = 2, kQuoteLast = 18, kQuoteBytes = 103;
const size_t kOrderBytes = 185;

// Fields lie at odd offsets, such as a double at 5, so values are copied bytewise rather than
// stored through a cast pointer.
template <typename T>
void Put(BYTE *pb, size_t ofs, T value) {
  memcpy(pb + ofs, &value, sizeof(value));
}

}  // namespace

BenchMarket::BenchMarket() {
  g_pMarket = this;
  HostRequestProc = &BenchMarket::Answer;
}

BenchMarket::~BenchMarket() {
  HostRequestProc = NULL;
  g_pMarket = nullptr;
}

void BenchMarket::SetContracts(const std::vector<std::string> &codes) {
  // Five is what the list layout holds: two-byte markets from offset 12 end at 22, exactly where
  // the codes begin.
  m_codes.assign(codes.begin(), codes.begin() + (codes.size() < 5 ? codes.size() : 5));
  m_lastPrices.assign(m_codes.size(), 0.0f);
}

void BenchMarket::SetPrices(const std::vector<float> &lastPrices, float fRefPrice) {
  // Surplus prices are ignored, and contracts without a new price keep their old one.
  for (size_t k = 0; k < m_lastPrices.size() && k < lastPrices.size(); ++k) m_lastPrices[k] = lastPrices[k];
  m_fRefPrice = fRefPrice;
}

void BenchMarket::SetOrders(const std::vector<BenchOrder> &orders) {
  // Zero-filling also terminates the leg names, of which at most 10 bytes are copied.
  m_orderBytes.assign(orders.size() * kOrderBytes, 0);
  for (size_t i = 0; i < orders.size(); ++i) {
    const BenchOrder &o = orders[i];
    BYTE *pb = &m_orderBytes[i * kOrderBytes];
    Put(pb, 0, o.nNumber);
    pb[4] = o.byStatus;
    Put(pb, 5, o.dInitSpread);
    Put(pb, 13, o.dLastSpread);
    Put(pb, 21, o.dRefPL);
    memcpy(pb + 32, o.strLong.data(), o.strLong.size() < 10 ? o.strLong.size() : 10);
    memcpy(pb + 110, o.strShort.data(), o.strShort.size() < 10 ? o.strShort.size() : 10);
  }
}

int CALLBACK BenchMarket::Answer(LPCSTR pszCode, short, int nRequest, void *pBuffer, int nMode, HostReserved,
                                 HostReserved, int, int) {
  const BenchMarket &m = *g_pMarket;
  BYTE *pb = static_cast<BYTE *>(pBuffer);
  if (nRequest == 116 && pb != NULL) {
    Put(pb, kListCount, (short)m.m_codes.size());
    for (size_t k = 0; k < m.m_codes.size(); ++k) {
      Put(pb, kListMarkets + 2 * k, (short)(k + 1));
      // No NUL is written after a code; its terminator has to be in the buffer already.
      memcpy(pb + kListCodes + 11 * k, m.m_codes[k].data(), m.m_codes[k].size() < 10 ? m.m_codes[k].size() : 10);
    }
    return (int)kListBytes;
  }
  if (nRequest == 104 && pb != NULL && pszCode != NULL) {
    for (size_t k = 0; k < m.m_codes.size(); ++k) {
      if (m.m_codes[k] != pszCode) continue;
      Put(pb, kQuoteRef, m.m_fRefPrice);
      Put(pb, kQuoteLast, m.m_lastPrices[k]);
      return (int)kQuoteBytes;
    }
    return 0;
  }
  if (nRequest == 117) {
    // Mode -1 asks only for the size, so two orders give 370; any other mode copies the bytes and
    // returns 1.
    if (nMode == -1) return (int)m.m_orderBytes.size();
    if (pb != NULL && !m.m_orderBytes.empty()) memcpy(pb, m.m_orderBytes.data(), m.m_orderBytes.size());
    return 1;
  }
  return 0;
}

void UseBenchScheme(const BenchColours &c) {
  SchemeColourBlock colours = {};
  SchemeFontBlock fonts = {};
  Put(colours.abyData, 4 * 0, c.clrBack);
  Put(colours.abyData, 4 * 2, c.clrText);
  Put(colours.abyData, 4 * 5, c.clrUp);
  Put(colours.abyData, 4 * 7, c.clrDown);
  Put(colours.abyData, 4 * 8, c.clrFlat);
  Put(colours.abyData, 4 * 11, c.clrSelect);
  static const char kSongTi[] = "\xCB\xCE\xCC\xE5";  // 宋体
  const short nHeight = -12;
  // Two font entries 42 bytes apart: the face name first, its NUL left by the zeroed block, and
  // the height at byte 40.
  for (size_t nEntry : {0, 42}) {
    memcpy(fonts.abyData + nEntry, kSongTi, sizeof(kSongTi) - 1);
    Put(fonts.abyData, nEntry + 40, nHeight);
  }
  SetDisplayScheme(colours, fonts);
}
