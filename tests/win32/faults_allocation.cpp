// PLATFAULT_NEW for the Windows build: the chosen DLL's imports of msvcrt's
// malloc, calloc and realloc are pointed at counting versions, which fail
// the n-th call (or every call from the n-th on) as the C runtime does when
// memory is out: a null result.
#include <plathost.h>
#include <stdlib.h>
#include <string.h>

#include "support/FailingOperatorNew.h"
#include "win32/ImportRedirect.h"

namespace {

// The count and the failure setting of one fault kind; nFailAt 0 means no call fails.
struct Counter {
  LONG nCalls = 0;
  LONG nFailAt = 0;
  bool bStay = false;
};
Counter g_counters[PLATFAULT_COUNT];

typedef void *(__cdecl *MallocFunc)(size_t);
typedef void *(__cdecl *CallocFunc)(size_t, size_t);
typedef void *(__cdecl *ReallocFunc)(void *, size_t);

MallocFunc g_pfnMalloc = nullptr;
CallocFunc g_pfnCalloc = nullptr;
ReallocFunc g_pfnRealloc = nullptr;
HMODULE g_hCounted = NULL;

// PlatFaultNow is asked exactly once per allocation, because asking is what counts the call.
void *__cdecl CountingMalloc(size_t n) { return PlatFaultNow(PLATFAULT_NEW) ? nullptr : g_pfnMalloc(n); }
void *__cdecl CountingCalloc(size_t n, size_t size) {
  return PlatFaultNow(PLATFAULT_NEW) ? nullptr : g_pfnCalloc(n, size);
}
void *__cdecl CountingRealloc(void *p, size_t n) {
  // realloc to 0 frees: that call never fails.
  if (n != 0 && PlatFaultNow(PLATFAULT_NEW)) return nullptr;
  // With n of 0 the test above stops before PlatFaultNow, so a freeing call is not counted either.
  // On a simulated failure the block at p stays allocated, as with a real one.
  return g_pfnRealloc(p, n);
}

void Redirect(HMODULE hModule, bool bCount) {
  const void *fns[3][2] = {
      {reinterpret_cast<const void *>(g_pfnMalloc), reinterpret_cast<const void *>(&CountingMalloc)},
      {reinterpret_cast<const void *>(g_pfnCalloc), reinterpret_cast<const void *>(&CountingCalloc)},
      {reinterpret_cast<const void *>(g_pfnRealloc), reinterpret_cast<const void *>(&CountingRealloc)}};
  // Each pair holds the real function, then its counting version; bCount picks the direction, so
  // false undoes what true did.
  for (auto &fn : fns) varnel::RedirectImport(hModule, bCount ? fn[0] : fn[1], bCount ? fn[1] : fn[0]);
}

}  // namespace

void PlatFailNth(PLATFAULTKIND kind, LONG nth, BOOL bStayFailed) {
  if (kind < 0 || kind >= PLATFAULT_COUNT) return;
  // A negative nth becomes 0, which counts without failing. The count restarts below, so nth is
  // relative to this call.
  g_counters[kind].nFailAt = nth < 0 ? 0 : nth;
  g_counters[kind].bStay = bStayFailed != FALSE;
  g_counters[kind].nCalls = 0;
}

LONG PlatFaultCalls(PLATFAULTKIND kind) { return kind >= 0 && kind < PLATFAULT_COUNT ? g_counters[kind].nCalls : 0; }

BOOL PlatFaultNow(PLATFAULTKIND kind) {
  if (kind < 0 || kind >= PLATFAULT_COUNT) return FALSE;
  Counter &c = g_counters[kind];
  // Counted before the decision, so calls number from 1 and failed ones are included. With nFailAt
  // 3, calls 1 and 2 pass and call 3 fails; call 4 passes unless bStay is set.
  const LONG nCall = ++c.nCalls;
  if (c.nFailAt == 0) return FALSE;
  return (c.bStay ? nCall >= c.nFailAt : nCall == c.nFailAt) ? TRUE : FALSE;
}

namespace zrtest {

void CountAllocationsOf(const char *pszFile) {
  // Looked up once, before redirecting: Redirect needs the real addresses to match the imports,
  // and the counting versions call through them.
  if (g_pfnMalloc == nullptr) {
    HMODULE hCrt = GetModuleHandleA("msvcrt.dll");
    g_pfnMalloc = reinterpret_cast<MallocFunc>(reinterpret_cast<void *>(GetProcAddress(hCrt, "malloc")));
    g_pfnCalloc = reinterpret_cast<CallocFunc>(reinterpret_cast<void *>(GetProcAddress(hCrt, "calloc")));
    g_pfnRealloc = reinterpret_cast<ReallocFunc>(reinterpret_cast<void *>(GetProcAddress(hCrt, "realloc")));
  }
  if (g_hCounted != NULL && GetModuleHandleA(nullptr) != g_hCounted) Redirect(g_hCounted, false);
  // Cleared before the early return, so a null pszFile leaves no module on record.
  g_hCounted = NULL;
  if (pszFile == nullptr) return;
  const char *pszName = pszFile;
  for (const char *p = pszFile; *p != '\0'; ++p)
    if (*p == '/' || *p == '\\') pszName = p + 1;
  // This finds only a module that is already loaded, so the DLL must be loaded first; otherwise
  // g_hCounted stays NULL and nothing is redirected.
  g_hCounted = GetModuleHandleA(pszName);
  if (g_hCounted != NULL) Redirect(g_hCounted, true);
}

}  // namespace zrtest
