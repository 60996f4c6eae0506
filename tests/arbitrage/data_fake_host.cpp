/*
 * Stands in for the host by installing a callback that answers requests 116, 104 and 117 from
 * scripted bytes. The callback has no context argument, so it finds the live FakeDataHost through
 * s_pCurrent and passes the call to Answer, which copies the scripted answer and logs the
 * arguments. One host should live at a time, since a second one takes over both globals and its
 * destructor clears them.
 */
#include "data_fake_host.h"

#include <string.h>

#include <algorithm>

#include "module/HostCallbacks.h"

FakeDataHost *FakeDataHost::s_pCurrent = nullptr;

namespace {

template <typename Block>
bool IsZeroBlock(const Block &block) {
  static const unsigned char abZero[7] = {0, 0, 0, 0, 0, 0, 0};
  // The comparison reads seven bytes of the block, so a smaller type must not compile.
  static_assert(sizeof(Block) >= 7, "a 7-byte block");
  return memcmp(&block, abZero, 7) == 0;
}

int CALLBACK FakeRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode, HostReserved blk1,
                         HostReserved blk2, int n8, int n9) {
  return FakeDataHost::s_pCurrent->Answer(pszCode, nMarket, nRequest, pBuffer, nMode,
                                          IsZeroBlock(blk1) && IsZeroBlock(blk2), n8, n9);
}

}  // namespace

FakeDataHost::FakeDataHost() {
  s_pCurrent = this;
  HostRequestProc = &FakeRequest;
}

FakeDataHost::~FakeDataHost() {
  HostRequestProc = nullptr;
  s_pCurrent = nullptr;
}

void FakeDataHost::SetContracts(int16_t count, const std::vector<answer_bytes::Contract> &contracts,
                                const std::vector<float> &prices) {
  contractList = answer_bytes::ContractList(count, contracts);
  for (size_t k = 0; k < contracts.size() && k < prices.size(); ++k) SetPrice(contracts[k].code, prices[k]);
}

void FakeDataHost::SetPrice(const std::string &code, float last, float ref) {
  quotes[code] = answer_bytes::Quote(last, ref);
}

void FakeDataHost::SetOrders(const std::vector<answer_bytes::Order> &list) {
  orders.clear();
  for (const answer_bytes::Order &o : list) answer_bytes::AppendOrder(orders, o);
  // Announces the full size; a test may set orderSize afterwards to announce a different one.
  orderSize = (uint32_t)orders.size();
}

std::vector<int> FakeDataHost::Requests() const {
  std::vector<int> list;
  for (const Call &c : calls) list.push_back(c.request);
  return list;
}

int FakeDataHost::Answer(const char *pszCode, int nMarket, int nRequest, void *pBuffer, int nMode, bool bBlocksZero,
                         int n8, int n9) {
  Call call = {pszCode ? std::string(pszCode) : std::string("<null>"),
               (short)nMarket,
               nRequest,
               pBuffer != nullptr,
               nMode,
               bBlocksZero,
               n8,
               n9,
               0};
  // Stays 0 for request 104, even when a quote is copied.
  int nResult = 0;
  if (nRequest == 116 && pBuffer != nullptr) {
    // A short script writes just its own bytes and leaves the rest of the caller's buffer
    // untouched, which lets tests see what the module put there.
    if (!contractList.empty()) memcpy(pBuffer, contractList.data(), std::min<size_t>(contractList.size(), 102));
    nResult = contractResult;
  } else if (nRequest == 104 && pBuffer != nullptr && pszCode != nullptr) {
    auto it = quotes.find(pszCode);
    if (it != quotes.end()) memcpy(pBuffer, it->second.data(), std::min<size_t>(it->second.size(), 103));
  } else if (nRequest == 117 && nMode == -1) {
    nResult = (int)orderSize;
  } else if (nRequest == 117 && pBuffer != nullptr) {
    // The module promises the announced size plus 1024 zero bytes.
    const unsigned char *pb = (const unsigned char *)pBuffer;
    // For an announced 370 bytes this is 1394. The scan must come before the copy below, which
    // would put nonzero bytes in the buffer.
    const size_t cbPromised = (size_t)orderSize + 1024;
    while (call.cbZeroFilled < cbPromised && pb[call.cbZeroFilled] == 0) ++call.cbZeroFilled;
    const size_t cbWritten = std::min<size_t>(orders.size(), orderSize);
    if (cbWritten > 0) memcpy(pBuffer, orders.data(), cbWritten);
  }
  // Logged last, so that the entry carries the zero count.
  calls.push_back(call);
  return nResult;
}
