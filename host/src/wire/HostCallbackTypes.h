// The two callbacks the terminal hands a plug-in, as the terminal declares
// them: the standard Windows calling convention (the callee removes the
// arguments), nine arguments in 44 bytes for a data request and seven in
// 28 bytes for a link.
#pragma once

#include <windows.h>

#include <cstdint>

namespace varnel {

#pragma pack(push, 1)
// A reserved 7-byte record passed by value (an 8-byte stack slot on i386).
struct HostReserved7 {
  int32_t nFirst;
  int16_t nSecond;
  int8_t nThird;
};
#pragma pack(pop)
static_assert(sizeof(HostReserved7) == 7, "the reserved record is 7 bytes, packed");

// Request codes the terminal answers.
constexpr int kRequestQuote = 104;
constexpr int kRequestContractList = 116;
constexpr int kRequestArbOrders = 117;

// Modes of a request: the byte count of the answer only, or the answer.
constexpr int kModeSize = -1;
constexpr int kModeFill = 1;

// pszCode: the instrument ("" for none); nMarket: its market code (-1 for
// none), only the low 16 bits carry it; pBuffer: where the answer goes
// (null in a size call).
typedef int(CALLBACK *HostRequestCallback)(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode,
                                           HostReserved7 reserved1, HostReserved7 reserved2, int nOne, int nZero);

// The fifth argument of every link.
constexpr int kLinkKind = 15;

// pszLink: the link text, prefix included; nLength: its length in bytes
// without the NUL.
typedef int(CALLBACK *HostLinkCallback)(LPCSTR pszCode, int nMarket, LPCSTR pszLink, int nLength, int nFifteen,
                                        int nZero1, int nZero2);

}  // namespace varnel
