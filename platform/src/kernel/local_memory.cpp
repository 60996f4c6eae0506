#include <windows.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#include "internal/approximation.h"
#include "internal/fault_injection.h"

namespace {

// Blocks from this size on are asked to be backed by huge pages where the
// system offers them on request (transparent huge pages in "madvise" mode):
// a large answer buffer that the host writes once then costs a few page
// faults instead of one per 4 KiB. Only the whole 2 MiB pages inside the
// block are advised, before anything touches them.
const SIZE_T kHugePageHint = SIZE_T(8) << 20;

void AdviseHugePages(void *p, size_t nBytes) {
#ifdef MADV_HUGEPAGE
  const uintptr_t kHugePage = uintptr_t(2) << 20;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + nBytes) & ~(kHugePage - 1);
  if (end > begin) madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)p;
  (void)nBytes;
#endif
}

}  // namespace

HLOCAL WINAPI LocalAlloc(UINT uFlags, SIZE_T uBytes) {
  if (uFlags & LMEM_MOVEABLE) plat::ReportApproximation("LocalAlloc: LMEM_MOVEABLE gives a fixed block");
  if (uFlags & ~UINT(LMEM_MOVEABLE | LMEM_ZEROINIT))
    plat::ReportApproximation("LocalAlloc: flags %#x are ignored", uFlags & ~UINT(LMEM_MOVEABLE | LMEM_ZEROINIT));
  // malloc(0) may return NULL; Windows hands out a block even for 0 bytes.
  const SIZE_T nBytes = uBytes == 0 ? 1 : uBytes;
  // calloc takes large zeroed blocks straight from fresh pages, so a big
  // zero-initialised answer buffer costs only the pages the host writes.
  void *p = plat::FaultNow(PLATFAULT_LOCALALLOC) ? nullptr
            : (uFlags & LMEM_ZEROINIT)           ? std::calloc(1, nBytes)
                                                 : std::malloc(nBytes);
  if (p == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return NULL;
  }
  if (nBytes >= kHugePageHint) AdviseHugePages(p, nBytes);
  return p;
}

HLOCAL WINAPI LocalFree(HLOCAL hMem) {
  std::free(hMem);
  return NULL;
}
