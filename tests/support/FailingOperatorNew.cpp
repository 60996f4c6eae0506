/*
 * Replaces the global operator new and delete outside Windows so that allocations made by one
 * chosen library can be made to fail. Each operator new hands its return address to Allocate, and
 * MustFail compares that address with the library's range in memory. CountAllocationsOf finds the
 * range among the loaded objects and keeps it in two atomics, which any allocating thread may
 * read.
 */
#include "support/FailingOperatorNew.h"

// The Windows build counts the DLL's allocations at its imports instead
// (tests/win32/faults_allocation.cpp).
#if !defined(_WIN32)

#include <windows.h>
#include <plathost.h>

#include <link.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <new>

namespace {

std::atomic<uintptr_t> g_nFirst{0};
std::atomic<uintptr_t> g_nEnd{0};  // 0: count nothing

struct Search {
  const char *pszFile;
  uintptr_t nFirst, nEnd;
};

// Called for one loaded object after another: 0 goes on to the next, 1 ends the walk.
int FindLibrary(struct dl_phdr_info *info, size_t, void *data) {
  Search *search = static_cast<Search *>(data);
  const size_t nName = info->dlpi_name ? strlen(info->dlpi_name) : 0;
  const size_t nFile = strlen(search->pszFile);
  if (nName < nFile || strcmp(info->dlpi_name + nName - nFile, search->pszFile) != 0) return 0;
  // The match must begin at a path component: looking for "b.so", "/x/b.so" fits but "/x/lib.so"
  // does not.
  if (nName > nFile && info->dlpi_name[nName - nFile - 1] != '/') return 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr) &ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    const uintptr_t first = info->dlpi_addr + ph.p_vaddr;
    const uintptr_t end = first + ph.p_memsz;
    // The segments are merged into one span, from the lowest start to the highest end.
    if (search->nFirst == 0 || first < search->nFirst) search->nFirst = first;
    if (end > search->nEnd) search->nEnd = end;
  }
  return 1;
}

// Whether this allocation, made from caller, must fail.
bool MustFail(const void *caller) {
  const uintptr_t end = g_nEnd.load(std::memory_order_relaxed);
  if (end == 0) return false;
  const uintptr_t at = reinterpret_cast<uintptr_t>(caller);
  if (at < g_nFirst.load(std::memory_order_relaxed) || at >= end) return false;
  // Reached only for callers inside the range, so other allocations do not use up the count.
  return PlatFaultNow(PLATFAULT_NEW) != FALSE;
}

void *Allocate(size_t n, const void *caller) noexcept {
  if (MustFail(caller)) return nullptr;
  // malloc(0) may return null, which would look like a failure here.
  return malloc(n == 0 ? 1 : n);
}

}  // namespace

namespace zrtest {

void CountAllocationsOf(const char *pszFile) {
  // Switched off first and back on last: a nonzero end makes MustFail compare, so the start must
  // be stored before it. A library not found leaves both at 0.
  g_nEnd = 0;
  if (pszFile == nullptr) return;
  const char *pszName = strrchr(pszFile, '/');
  Search search{pszName ? pszName + 1 : pszFile, 0, 0};
  dl_iterate_phdr(FindLibrary, &search);
  g_nFirst = search.nFirst;
  g_nEnd = search.nEnd;
}

}  // namespace zrtest

// The caller is the code that asked for memory: the return address of
// these functions (std::allocator and new-expressions call them directly).
void *operator new(size_t n) {
  // The address must be taken in the operator itself; taken in a function it calls, it could point
  // into this code.
  if (void *p = Allocate(n, __builtin_return_address(0))) return p;
  throw std::bad_alloc();
}
void *operator new[](size_t n) {
  if (void *p = Allocate(n, __builtin_return_address(0))) return p;
  throw std::bad_alloc();
}
void *operator new(size_t n, const std::nothrow_t &) noexcept { return Allocate(n, __builtin_return_address(0)); }
void *operator new[](size_t n, const std::nothrow_t &) noexcept { return Allocate(n, __builtin_return_address(0)); }
void operator delete(void *p) noexcept { free(p); }
void operator delete[](void *p) noexcept { free(p); }
void operator delete(void *p, size_t) noexcept { free(p); }
void operator delete[](void *p, size_t) noexcept { free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { free(p); }

#endif  // !_WIN32
