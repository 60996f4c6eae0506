// The two callbacks as a 32-bit plug-in calls them: arguments pushed right to
// left, and the callee (stdcall) removes exactly 44 and 28 bytes.
#include <gtest/gtest.h>

#include <cstdint>

#include "answers/LinkReceiver.h"
#include "answers/RequestDispatcher.h"

namespace varnel {
namespace {

#if defined(__i386__)

// Pushes the nine arguments of a size call of request 116 (two 8-byte slots
// for the reserved records) and returns how far the stack pointer moved
// across the call: 0 when the callee removed all 44 bytes.
int32_t RequestCallStackDrift(HostRequestCallback pfn, const char *pszCode, int &nResult) {
  int32_t nDrift = 0;
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "andl $-16, %%esp\n\t"
      "subl $4, %%esp\n\t"  // 4 + 44 bytes keep the call 16-byte aligned
      "movl %%esp, %%edi\n\t"
      "pushl $0\n\t"  // 9: 0
      "pushl $1\n\t"  // 8: 1
      "pushl $0\n\t"  // 7: second reserved record
      "pushl $0\n\t"
      "pushl $0\n\t"  // 6: first reserved record
      "pushl $0\n\t"
      "pushl $-1\n\t"    // 5: mode, size call
      "pushl $0\n\t"     // 4: no buffer
      "pushl $116\n\t"   // 3: request
      "pushl $-1\n\t"    // 2: market
      "pushl %%edx\n\t"  // 1: code
      "call *%%ebx\n\t"
      "subl %%esp, %%edi\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(nResult), "=D"(nDrift), "+d"(pszCode)
      : "b"(pfn)
      : "ecx", "esi", "memory", "cc");
  return nDrift;
}

int32_t LinkCallStackDrift(HostLinkCallback pfn, const char *pszLink, int nLength) {
  int32_t nDrift = 0;
  const char *pszEmpty = "";
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "andl $-16, %%esp\n\t"
      "subl $4, %%esp\n\t"  // 4 + 28 bytes keep the call 16-byte aligned
      "movl %%esp, %%edi\n\t"
      "pushl $0\n\t"     // 7
      "pushl $0\n\t"     // 6
      "pushl $15\n\t"    // 5
      "pushl %%ecx\n\t"  // 4: length
      "pushl %%edx\n\t"  // 3: link
      "pushl $-1\n\t"    // 2: market
      "pushl %%eax\n\t"  // 1: code
      "call *%%ebx\n\t"
      "subl %%esp, %%edi\n\t"
      "movl %%esi, %%esp\n\t"
      : "=D"(nDrift), "+a"(pszEmpty), "+d"(pszLink), "+c"(nLength)
      : "b"(pfn)
      : "esi", "memory", "cc");
  return nDrift;
}

TEST(CallbackAbi, RequestCallbackReadsNineArgumentsAndRemovesThem) {
  Market market;
  OrderBook book;
  RequestDispatcher dispatcher(market, book);
  dispatcher.Install();
  int nMode = 0;
  dispatcher.SetObserver([&](const RequestRecord &record) { nMode = record.nMode; });
  int nResult = 0;
  EXPECT_EQ(RequestCallStackDrift(&RequestDispatcher::Callback, "", nResult), 0);
  EXPECT_EQ(nResult, 102);
  EXPECT_EQ(nMode, -1);
}

TEST(CallbackAbi, LinkCallbackReadsSevenArgumentsAndRemovesThem) {
  LinkReceiver receiver("http://varnel.local/");
  receiver.Install();
  std::string strReceived;
  receiver.SetHandler([&](const HostLink &link) {
    strReceived = link.kind == HostLinkKind::Settings ? "settings" : "other";
    return LinkVerdict{true, ""};
  });
  const char szLink[] = "http://varnel.local/TLCFG";
  EXPECT_EQ(LinkCallStackDrift(&LinkReceiver::Callback, szLink, sizeof szLink - 1), 0);
  EXPECT_EQ(strReceived, "settings");
}

#endif

}  // namespace
}  // namespace varnel
