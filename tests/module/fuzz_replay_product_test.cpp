// Replays every input of the product fuzzer's corpus through the same driver
// the fuzzer runs: the real plug-in, loaded as the terminal loads it. The
// seed inputs (the main paths) also run again and again: once the tables
// that grow on demand have their size, repeated runs leave the heap as they
// found it, give or take a table's occasional growth step.
#include <dirent.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProductDriver.h"
#include "support/TestTerminal.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count of the bytes it has handed out.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
static long long AllocatedBytes() { return static_cast<long long>(__sanitizer_get_current_allocated_bytes()); }
#else
static long long AllocatedBytes() { return static_cast<long long>(mallinfo2().uordblks); }
#endif

TEST(ProductCorpusTest, EveryInputKeepsTheModuleSoundAndLeavesNothingBehind) {
  product_drive::ProductDriver driver;
  ASSERT_TRUE(driver.Start(zrtest::kPluginFile)) << driver.Failure();
  const std::string dir = std::string(ZR_SOURCE_DIR) + "/fuzz/corpus/product";
  DIR *pDir = opendir(dir.c_str());
  ASSERT_NE(nullptr, pDir) << dir;
  int nFiles = 0;
  while (dirent *pEntry = readdir(pDir)) {
    if (pEntry->d_name[0] == '.') continue;
    std::ifstream in(dir + "/" + pEntry->d_name, std::ios::binary);
    const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(driver.Run(data.data(), data.size())) << pEntry->d_name << ": " << driver.Failure();
    ++nFiles;
    if (strncmp(pEntry->d_name, "seed_", 5) != 0) continue;
    driver.Run(data.data(), data.size());
    const long long llBefore = AllocatedBytes();
    const int kRuns = 8;
    for (int i = 0; i < kRuns; ++i) driver.Run(data.data(), data.size());
    // Far less than one view or one order list per run.
    EXPECT_LT(AllocatedBytes() - llBefore, 2048) << pEntry->d_name << ": the heap grew over " << kRuns << " runs";
  }
  closedir(pDir);
  EXPECT_GT(nFiles, 0);
  driver.Stop();
}
