#include <windows.h>

#include <cstdlib>

#include "internal/approximation.h"

HLOCAL WINAPI LocalAlloc(UINT uFlags, SIZE_T uBytes) {
  if (uFlags & LMEM_MOVEABLE) plat::ReportApproximation("LocalAlloc: LMEM_MOVEABLE gives a fixed block");
  if (uFlags & ~UINT(LMEM_MOVEABLE | LMEM_ZEROINIT))
    plat::ReportApproximation("LocalAlloc: flags %#x are ignored", uFlags & ~UINT(LMEM_MOVEABLE | LMEM_ZEROINIT));
  // malloc(0) may return NULL; Windows hands out a block even for 0 bytes.
  const SIZE_T nBytes = uBytes == 0 ? 1 : uBytes;
  // calloc takes large zeroed blocks straight from fresh pages, so a big
  // zero-initialised answer buffer costs only the pages the host writes.
  void *p = (uFlags & LMEM_ZEROINIT) ? std::calloc(1, nBytes) : std::malloc(nBytes);
  if (p == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return NULL;
  }
  return p;
}

HLOCAL WINAPI LocalFree(HLOCAL hMem) {
  std::free(hMem);
  return NULL;
}
