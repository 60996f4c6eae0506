/*
 * Builds the fixed record in the caller's buffer by zeroing it whole, then laying constant texts
 * and single bytes over it.
 */
#include "module/ModuleInfo.h"

#include <zr_version.h>

namespace {

const char kModuleName[] = "Arbitrage";
const char kModuleTitle[] = "\xCC\xD7\xC0\xFB\xBE\xD8\xD5\xF3";  // 套利矩阵
const char kHostPlatform[] = "Varnel";
const char kModuleVersion[] = ZR_MODULE_VERSION_TEXT;  // "V1.00"
// A longer text, copied to offset 127, would run past byte 167 into the value at 168.
static_assert(sizeof kModuleVersion <= 41, "the version field holds 40 bytes and the NUL");

}  // namespace

void WriteModuleInfo(void *pBuffer) {
  BYTE *p = static_cast<BYTE *>(pBuffer);
  ZeroMemory(p, MODULE_INFO_SIZE);
  // sizeof counts the NUL, so each copy terminates its own text.
  CopyMemory(p + 4, kModuleName, sizeof kModuleName);
  CopyMemory(p + 45, kModuleTitle, sizeof kModuleTitle);
  CopyMemory(p + 86, kHostPlatform, sizeof kHostPlatform);
  CopyMemory(p + 127, kModuleVersion, sizeof kModuleVersion);
  p[168] = 4;
  p[169] = 0;
  p[175] = 0;
  p[176] = 1;
}
