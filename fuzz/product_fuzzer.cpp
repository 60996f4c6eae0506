// libFuzzer entry: arbitrary bytes as a hostile or careless terminal driving
// the real plug-in (see ProductDriver.h for how the bytes are read). Besides
// the sanitizers' reports and libFuzzer's own leak check, it stops on a
// broken rule of the driver and on heap that an input keeps growing.
//
// The heap is measured per input. A first run may fill what the module and
// the platform keep for good and within a bound (a realised font, a face
// name's resolution, a table's size); the same input run once more finds
// them filled, so an input that leaves the heap larger than kHeapSlack
// bytes is run again, and fails when the second run grows it as well.
#include <sanitizer/allocator_interface.h>
#include <stdio.h>
#include <stdlib.h>

#include "ProductDriver.h"

namespace {

product_drive::ProductDriver g_driver;
const long long kHeapSlack = 64ll << 10;

long long AllocatedBytes() { return static_cast<long long>(__sanitizer_get_current_allocated_bytes()); }

void RunOrStop(const uint8_t *pData, size_t cbData) {
  if (g_driver.Run(pData, cbData)) return;
  fprintf(stderr, "product driver: %s\n", g_driver.Failure().c_str());
  __builtin_trap();
}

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
  const long long llBefore = AllocatedBytes();
  RunOrStop(pData, cbData);
  if (AllocatedBytes() - llBefore <= kHeapSlack) return 0;
  const long long llWarm = AllocatedBytes();
  RunOrStop(pData, cbData);
  const long long llGrowth = AllocatedBytes() - llWarm;
  if (llGrowth > kHeapSlack) {
    fprintf(stderr, "product driver: a second run of the input grew the heap by %lld bytes more\n", llGrowth);
    __builtin_trap();
  }
  return 0;
}
