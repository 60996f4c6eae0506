// The binary interface the terminal uses on 32-bit x86: a raw argument
// block is pushed as the terminal pushes it, and the stack pointer after the
// call shows how many bytes the callee removed.
#include <windows.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "module/DisplayScheme.h"
#include "module/HostCallbacks.h"
#include "module/ZR_Arbitrage.h"

#if defined(__i386__)

// int zr_call_with_stack(void *fn, const void *args, unsigned bytes): copies
// the argument block to a 16-byte aligned stack top, calls fn and returns
// how far the stack pointer moved up during the call (the bytes the callee
// removed).
// ELF and PE spell the symbol and its bookkeeping differently: PE puts an
// underscore before C names and has no symbol types, sizes or visibility.
#if defined(_WIN32)
#define ZR_ASM_NAME "_zr_call_with_stack"
#define ZR_ASM_PROLOGUE ""
#define ZR_ASM_EPILOGUE ""
#else
#define ZR_ASM_NAME "zr_call_with_stack"
#define ZR_ASM_PROLOGUE ".hidden zr_call_with_stack\n  .type zr_call_with_stack, @function\n"
#define ZR_ASM_EPILOGUE ".size zr_call_with_stack, .-zr_call_with_stack\n"
#endif
asm(".text\n"
    ".globl " ZR_ASM_NAME "\n" ZR_ASM_PROLOGUE ZR_ASM_NAME
    ":\n"
    R"(
  push %ebp
  mov %esp, %ebp
  push %ebx
  push %esi
  push %edi
  mov 16(%ebp), %ecx
  mov %esp, %eax
  sub %ecx, %eax
  and $-16, %eax
  mov %eax, %esp
  mov 12(%ebp), %esi
  mov %esp, %edi
  cld
  rep movsb
  mov %esp, %ebx
  call *8(%ebp)
  mov %esp, %eax
  sub %ebx, %eax
  lea -12(%ebp), %esp
  pop %edi
  pop %esi
  pop %ebx
  pop %ebp
  ret
)" ZR_ASM_EPILOGUE);
extern "C" int zr_call_with_stack(const void *fn, const void *args, unsigned bytes);

namespace {

struct RequestArgs {
  LPCSTR pszCode;
  int nMarket;
  int nRequest;
  void *pBuffer;
  int nMode;
  BYTE abyReserved1[8];
  BYTE abyReserved2[8];
  int nOne;
  int nZero;
};
static_assert(sizeof(RequestArgs) == 44, "request block");
RequestArgs g_request;
int g_nRequestCalls = 0;

int CALLBACK ProbeRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode, HostReserved r1,
                          HostReserved r2, int nOne, int nZero) {
  ++g_nRequestCalls;
  g_request.pszCode = pszCode;
  g_request.nMarket = nMarket;
  g_request.nRequest = nRequest;
  g_request.pBuffer = pBuffer;
  g_request.nMode = nMode;
  std::memcpy(g_request.abyReserved1, &r1, 7);
  std::memcpy(g_request.abyReserved2, &r2, 7);
  g_request.nOne = nOne;
  g_request.nZero = nZero;
  return 11;
}

int g_anLink[7];
std::string g_strLink;

int CALLBACK ProbeLink(LPCSTR pszCode, int nMarket, LPCSTR pszLink, int nLength, int nKind, int nR1, int nR2) {
  g_anLink[0] = pszCode[0];
  g_anLink[1] = nMarket;
  g_strLink = pszLink;
  g_anLink[3] = nLength;
  g_anLink[4] = nKind;
  g_anLink[5] = nR1;
  g_anLink[6] = nR2;
  return 0;
}

TEST(AbiI386, RequestCallbackTakesTheWindowsBlockAndRemoves44Bytes) {
  static const char code[] = "cu2409";
  int buffer = 0;
  RequestArgs block;
  std::memset(&block, 0xEE, sizeof block);
  block.pszCode = code;
  block.nMarket = 0x1234FFFF;  // only the low 16 bits carry the market: -1
  block.nRequest = 104;
  block.pBuffer = &buffer;
  block.nMode = -1;
  std::memcpy(block.abyReserved1, "\x01\x02\x03\x04\x05\x06\x07", 7);
  std::memcpy(block.abyReserved2, "\x11\x12\x13\x14\x15\x16\x17", 7);
  block.nOne = 1;
  block.nZero = 0;
  EXPECT_EQ(zr_call_with_stack(reinterpret_cast<const void *>(&ProbeRequest), &block, sizeof block), 44);
  EXPECT_EQ(g_request.pszCode, code);
  EXPECT_EQ(g_request.nMarket, -1);
  EXPECT_EQ(g_request.nRequest, 104);
  EXPECT_EQ(g_request.pBuffer, &buffer);
  EXPECT_EQ(g_request.nMode, -1);
  EXPECT_EQ(std::memcmp(g_request.abyReserved1, "\x01\x02\x03\x04\x05\x06\x07", 7), 0);
  EXPECT_EQ(std::memcmp(g_request.abyReserved2, "\x11\x12\x13\x14\x15\x16\x17", 7), 0);
  EXPECT_EQ(g_request.nOne, 1);
  EXPECT_EQ(g_request.nZero, 0);

  // The module's own call site passes the same block: zero records, 1, 0.
  ZR_RegisterCallBack(ProbeRequest, ProbeLink);
  const int before = g_nRequestCalls;
  EXPECT_EQ(CallHostRequest("", -1, 117, nullptr, -1), 11);
  EXPECT_EQ(g_nRequestCalls, before + 1);
  EXPECT_EQ(std::memcmp(g_request.abyReserved1, "\0\0\0\0\0\0\0", 7), 0);
  EXPECT_EQ(std::memcmp(g_request.abyReserved2, "\0\0\0\0\0\0\0", 7), 0);
  EXPECT_EQ(g_request.nOne, 1);
  EXPECT_EQ(g_request.nZero, 0);
  ZR_RegisterCallBack(nullptr, nullptr);
}

TEST(AbiI386, LinkCallbackRemoves28Bytes) {
  const int block[7] = {reinterpret_cast<int>(""), -1, reinterpret_cast<int>("x/TLCFG"), 7, 15, 0, 0};
  EXPECT_EQ(zr_call_with_stack(reinterpret_cast<const void *>(&ProbeLink), block, sizeof block), 28);
  EXPECT_EQ(g_strLink, "x/TLCFG");
  EXPECT_EQ(g_anLink[1], -1);
  EXPECT_EQ(g_anLink[3], 7);
  EXPECT_EQ(g_anLink[4], 15);
}

TEST(AbiI386, SetSchemeReads288BytesAndLeavesThemToTheCaller) {
  BYTE block[288];
  for (int i = 0; i < 288; ++i) block[i] = static_cast<BYTE>(i * 13 + 5);
  EXPECT_EQ(zr_call_with_stack(reinterpret_cast<const void *>(&ZR_SetScheme), block, sizeof block), 0);
  EXPECT_EQ(std::memcmp(&GetDisplayScheme().Colours(), block, 160), 0);
  EXPECT_EQ(std::memcmp(&GetDisplayScheme().Fonts(), block + 160, 126), 0);
}

TEST(AbiI386, ExportsAreCdecl) {
  const int args[3] = {0, 0, 4242};
  EXPECT_EQ(zr_call_with_stack(reinterpret_cast<const void *>(&ZR_ExitModule), args + 2, 4), 0);
  EXPECT_EQ(zr_call_with_stack(reinterpret_cast<const void *>(&ZR_ArrangeWnd), args, 12), 0);
  EXPECT_EQ(zr_call_with_stack(reinterpret_cast<const void *>(&ZR_InitModule), args, 12), 0);
}

}  // namespace

#endif
