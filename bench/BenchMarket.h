// The market the view's benchmarks show, served from memory through the
// module's data callback: a contract list (markets 1, 2, ...), one quote per
// contract and an order answer. One market at a time: it registers itself
// as the callback for its lifetime.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "module/HostCallbacks.h"

struct BenchOrder {
  int nNumber;
  BYTE byStatus;
  std::string strLong, strShort;  // the first leg is the long one
  double dInitSpread, dLastSpread, dRefPL;
};

class BenchMarket {
 public:
  BenchMarket();
  ~BenchMarket();
  BenchMarket(const BenchMarket &) = delete;
  BenchMarket &operator=(const BenchMarket &) = delete;

  // Up to five contracts, each with a latest price and a reference price.
  void SetContracts(const std::vector<std::string> &codes);
  void SetPrices(const std::vector<float> &lastPrices, float fRefPrice);
  void SetOrders(const std::vector<BenchOrder> &orders);

 private:
  static int CALLBACK Answer(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode, HostReserved,
                             HostReserved, int, int);

  std::vector<std::string> m_codes;
  std::vector<float> m_lastPrices;
  float m_fRefPrice = 0;
  std::vector<BYTE> m_orderBytes;
};

// The scheme every view benchmark paints with: these six colours, and the
// face 宋体 at 12 pixels for both fonts.
struct BenchColours {
  COLORREF clrBack, clrText, clrUp, clrDown, clrFlat, clrSelect;
};
void UseBenchScheme(const BenchColours &colours);
