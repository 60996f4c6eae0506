// The two callbacks of the host terminal, as the module calls them, and the
// link sender. Both pointers are module-wide and null until the host
// registers them with ZR_RegisterCallBack.
#pragma once

#include <windows.h>

#include "CompilerSupport.h"

// Reserved record of the data callback: a 32-bit, a 16-bit and an 8-bit
// field, packed to 7 bytes and passed by value (an 8-byte stack slot on
// i386 whose last byte is not set).
#pragma pack(push, 1)
struct HostReserved {
  DWORD dwValue;
  WORD wValue;
  BYTE byValue;
};
#pragma pack(pop)
static_assert(sizeof(HostReserved) == 7, "HostReserved is 7 bytes");

// The host's data callback. pszCode: instrument code ("" for none); nMarket:
// market code, -1 for none; nRequest: 116, 117 or 104; pBuffer: the answer
// buffer (null in a size query); nMode: -1 asks only for the answer's size,
// 1 for the answer itself; then two zero reserved records, 1 and 0. On i386
// the callee removes 44 bytes of arguments.
typedef int(CALLBACK *HostRequestFunc)(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode,
                                       HostReserved reserved1, HostReserved reserved2, int nOne, int nZero);

// The host's link callback: "", -1, the link text, its length in bytes
// without the NUL, 15, 0, 0. On i386 the callee removes 28 bytes.
typedef int(CALLBACK *HostLinkFunc)(LPCSTR pszCode, int nMarket, LPCSTR pszLink, int nLength, int nKind, int nReserved1,
                                    int nReserved2);

extern HostRequestFunc HostRequestProc;
extern HostLinkFunc HostLinkProc;

// The fixed text put in front of every link path: an absolute URL prefix
// ending in "/", a build setting of the module.
extern const char HostLinkPrefix[];

// Asks the host for data with the two zero reserved records, 1 and 0, and
// returns the host's result. Without a registered callback the request is
// answered with nothing: 0, and the buffer is not touched.
int CallHostRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode);

// Sends HostLinkPrefix followed by the path, whose placeholders are filled
// in the printf manner, to the host's link callback. Values of any length
// are taken whole. Without a registered callback the link is dropped. The
// format is always one of the module's own texts; outside text goes in as a
// "%s" value, never as the format.
void SendHostLink(LPCSTR pszPathFormat, ...) ZR_PRINTF_FORMAT(1, 2);
