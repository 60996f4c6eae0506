// The module-information record ZR_GetModuleInfo writes into a host buffer:
// 345 bytes, texts NUL-terminated GBK, every other byte zero.
//
//   0    4  32-bit 0              127  41  version "V1.00"
//   4   41  name "Arbitrage"      168   2  16-bit 4, little-endian
//   45  41  title                 175   1  0
//   86  41  host platform name    176   1  1
#pragma once

#include <windows.h>

enum { MODULE_INFO_SIZE = 345 };

// Writes bytes 0 to 344 of pBuffer and nothing beyond.
void WriteModuleInfo(void *pBuffer);
