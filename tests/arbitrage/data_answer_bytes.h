// Builders of host answers for the data tests: little-endian numbers and
// codes put at the byte offsets the host writes them to.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

namespace answer_bytes {

typedef std::vector<uint8_t> Bytes;

inline void PutInt16(Bytes &b, size_t ofs, int16_t v) {
  b[ofs] = (uint8_t)(v & 0xff);
  b[ofs + 1] = (uint8_t)((uint16_t)v >> 8);
}

inline void PutUInt32(Bytes &b, size_t ofs, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[ofs + i] = (uint8_t)(v >> (8 * i));
}

inline void PutFloat32(Bytes &b, size_t ofs, float f) {
  uint32_t v;
  memcpy(&v, &f, 4);
  PutUInt32(b, ofs, v);
}

inline void PutFloat64(Bytes &b, size_t ofs, double d) {
  uint64_t v;
  memcpy(&v, &d, 8);
  PutUInt32(b, ofs, (uint32_t)v);
  PutUInt32(b, ofs + 4, (uint32_t)(v >> 32));
}

// Writes the bytes of s without a NUL; the NUL, if any, is what follows.
inline void PutText(Bytes &b, size_t ofs, const std::string &s) { memcpy(&b[ofs], s.data(), s.size()); }

struct Contract {
  std::string code;
  int16_t market;
  uint8_t trailing;
};

// A 102-byte answer to request 116 with its count and up to five slots.
inline Bytes ContractList(int16_t count, const std::vector<Contract> &slots) {
  Bytes b(102, 0);
  PutInt16(b, 0, count);
  for (size_t k = 0; k < slots.size() && k < 5; ++k) {
    PutInt16(b, 12 + 2 * k, slots[k].market);
    PutText(b, 22 + 11 * k, slots[k].code.substr(0, 11));
    b[97 + k] = slots[k].trailing;
  }
  return b;
}

// A 103-byte answer to request 104.
inline Bytes Quote(float last, float ref) {
  Bytes b(103, 0);
  PutFloat32(b, 2, ref);
  PutFloat32(b, 18, last);
  return b;
}

struct Order {
  int32_t number;
  uint8_t status;
  std::string first, second;
  uint8_t side;
  double init, last, pl;
};

// One 185-byte record of the answer to request 117, appended to b.
inline void AppendOrder(Bytes &b, const Order &o) {
  size_t at = b.size();
  b.resize(at + 185, 0);
  PutUInt32(b, at, (uint32_t)o.number);
  b[at + 4] = o.status;
  PutFloat64(b, at + 5, o.init);
  PutFloat64(b, at + 13, o.last);
  PutFloat64(b, at + 21, o.pl);
  PutText(b, at + 32, o.first);
  b[at + 62] = o.side;
  PutText(b, at + 110, o.second);
}

}  // namespace answer_bytes
