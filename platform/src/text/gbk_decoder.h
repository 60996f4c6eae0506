// GBK (code page 936) bytes to Unicode code points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat::text {

// Decodes n bytes. A byte that starts no valid GBK character (a lone lead
// byte at the end included) becomes U+FFFD and decoding goes on with the next
// byte. When starts is given it gets the offset of each character's first byte.
void DecodeGbk(const char *bytes, size_t n, std::vector<uint32_t> &out, std::vector<size_t> *starts = nullptr);

}  // namespace plat::text
