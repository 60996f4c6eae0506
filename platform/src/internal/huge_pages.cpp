/*
 * Rounds a block's start up and its end down to 2 MiB and gives what lies between to madvise.
 */
#include "internal/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace plat {

void AdviseHugePages(void *p, size_t nBytes) {
  const uintptr_t kHugePage = uintptr_t(2) << 20;
  // A 4 MiB block at 0x201000 gives 0x400000 to 0x600000, one page.
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + nBytes) & ~(kHugePage - 1);
#ifdef MADV_HUGEPAGE
  if (end > begin) madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)begin;
  (void)end;
#endif
}

}  // namespace plat
