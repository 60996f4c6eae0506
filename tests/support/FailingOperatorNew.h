// The test programs' replacement of the global operator new: it counts the
// allocations of one library as PLATFAULT_NEW (PlatFailNth), so that a
// test can make the n-th of them fail as memory that runs out. Only
// allocations whose caller lies in the chosen library count and fail; the
// test's own and the platform's are never failed. Works under ASan (memory
// still comes from malloc, which ASan watches).
#pragma once

namespace zrtest {

// Counts the allocations made by the loaded library of pszFile's name (its
// folder is not read, e.g. kPluginFile); null or not loaded: none. Call
// again after the library is loaded anew.
void CountAllocationsOf(const char *pszFile);

}  // namespace zrtest
