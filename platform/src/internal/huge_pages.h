// Asking the system to back large blocks with huge pages.
#pragma once

#include <cstddef>

namespace plat {

// Advises the whole 2 MiB pages inside [p, p + nBytes) to be backed by huge
// pages where the system offers them on request (transparent huge pages in
// "madvise" mode). Takes effect for pages not yet touched; a block smaller
// than a huge page, or a system without them, is left as it is.
void AdviseHugePages(void *p, size_t nBytes);

}  // namespace plat
