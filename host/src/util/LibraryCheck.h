// Why a file cannot be loaded as a plug-in, in words: what the loader's
// error number alone does not say.
#pragma once

#include <string>

namespace varnel {

// "no such file", "permission denied", "it is a directory", "not a shared
// library", "a Windows DLL, not a shared library", "wrong architecture
// (...)"; empty when the file looks like a library this process can load.
std::string WhyNotLoadable(const std::string &strPath);

// WhyNotLoadable, or when the file looks sound, the loader's error (the
// GetLastError of the failed LoadLibraryA) in words.
std::string LoadFailureWords(const std::string &strPath, unsigned long nError);

}  // namespace varnel
