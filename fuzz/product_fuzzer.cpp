// libFuzzer entry: arbitrary bytes as a hostile or careless terminal driving
// the real plug-in (see ProductDriver.h for how the bytes are read). Besides
// the sanitizers' reports and libFuzzer's own leak check, it stops on a
// broken rule of the driver and on heap that keeps growing over the run.
#include <sanitizer/allocator_interface.h>
#include <stdio.h>
#include <stdlib.h>

#include "ProductDriver.h"

namespace {

product_drive::ProductDriver g_driver;
long long g_llHeapGrowth = 0;  // net bytes the scripts left allocated, summed
const long long kHeapGrowthLimit = 16ll << 20;

}  // namespace

// The plug-in of this build, or the one ZR_PLUGIN_FILE names (a copy made
// so that the build can go on while a long run lasts).
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  const char *pszPlugin = getenv("ZR_PLUGIN_FILE");
  if (pszPlugin == nullptr) pszPlugin = ZR_PLUGIN_FILE;
  if (!g_driver.Start(pszPlugin)) {
    fprintf(stderr, "cannot start the plug-in %s: %s\n", pszPlugin, g_driver.Failure().c_str());
    __builtin_trap();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t cbData) {
  const long long llBefore = static_cast<long long>(__sanitizer_get_current_allocated_bytes());
  if (!g_driver.Run(pData, cbData)) {
    fprintf(stderr, "product driver: %s\n", g_driver.Failure().c_str());
    __builtin_trap();
  }
  g_llHeapGrowth += static_cast<long long>(__sanitizer_get_current_allocated_bytes()) - llBefore;
  if (g_llHeapGrowth > kHeapGrowthLimit) {
    fprintf(stderr, "product driver: the heap grew by %lld bytes over the run\n", g_llHeapGrowth);
    __builtin_trap();
  }
  return 0;
}
