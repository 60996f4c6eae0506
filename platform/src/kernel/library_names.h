// How Windows library names map to the platform's own libraries.
#pragma once

#include <string>

namespace plat {

// "MSIMG32.DLL", "msimg32" -> "msimg32": lower case, a trailing ".dll" cut.
std::string NormaliseLibraryName(const std::string &name);
// File name of the platform library standing for a normalised Windows name
// ("msimg32" -> "libmsimg32.so"), or empty when there is none.
std::string PlatformLibraryFile(const std::string &normalisedName);
bool IsLibraryMissing(const std::string &normalisedName);

}  // namespace plat
