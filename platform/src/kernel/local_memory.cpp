#include <windows.h>

#include <cstdlib>
#include <cstring>

HLOCAL WINAPI LocalAlloc(UINT uFlags, SIZE_T uBytes) {
  // malloc(0) may return NULL; Windows hands out a block even for 0 bytes.
  void *p = std::malloc(uBytes == 0 ? 1 : uBytes);
  if (p == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return NULL;
  }
  if (uFlags & LMEM_ZEROINIT) std::memset(p, 0, uBytes == 0 ? 1 : uBytes);
  return p;
}

HLOCAL WINAPI LocalFree(HLOCAL hMem) {
  std::free(hMem);
  return NULL;
}
