// A host that answers the view's data requests from scripted answers and
// records every call with its arguments as the module passed them.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "data_answer_bytes.h"

class FakeDataHost {
 public:
  struct Call {
    std::string code;  // "<null>" for a null code pointer
    int market;        // the low 16 bits, sign-extended
    int request;
    bool buffer;  // a buffer was passed
    int mode;
    bool blocksZero;  // the seven bytes of both blocks were zero
    int arg8, arg9;
    size_t cbZeroFilled;  // fill call of 117: leading zero bytes found in the buffer
  };

  // Registers itself as the request callback; the destructor unregisters it.
  FakeDataHost();
  ~FakeDataHost();
  FakeDataHost(const FakeDataHost &) = delete;
  FakeDataHost &operator=(const FakeDataHost &) = delete;

  // Request 116: the result and the bytes written into the answer.
  int contractResult = 1;
  answer_bytes::Bytes contractList;
  // Request 104, by contract code; a code without an entry gets no answer.
  std::map<std::string, answer_bytes::Bytes> quotes;
  // Request 117: the size call's result, and the bytes the fill call writes
  // (at most the announced size).
  uint32_t orderSize = 0;
  answer_bytes::Bytes orders;

  std::vector<Call> calls;

  // Sets the answers for a full load: count and contracts, each with its
  // latest price and a reference price of 0.
  void SetContracts(int16_t count, const std::vector<answer_bytes::Contract> &contracts,
                    const std::vector<float> &prices);
  void SetPrice(const std::string &code, float last, float ref = 0.0f);
  void SetOrders(const std::vector<answer_bytes::Order> &list);
  std::vector<int> Requests() const;

  int Answer(const char *pszCode, int nMarket, int nRequest, void *pBuffer, int nMode, bool bBlocksZero, int n8,
             int n9);

  static FakeDataHost *s_pCurrent;
};
