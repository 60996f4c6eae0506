// Host answers for the data tests, in the tests' own words, written by the
// host's wire writer (wire/AnswerRecords.h): fields as given, codes as they
// stand.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "wire/AnswerRecords.h"

namespace answer_bytes {

typedef std::vector<uint8_t> Bytes;

struct Contract {
  std::string code;
  int16_t market;
  uint8_t trailing;
};

// An answer to request 116 with its count and up to five slots.
inline Bytes ContractList(int16_t count, const std::vector<Contract> &slots) {
  std::vector<varnel::ListedContract> listed;
  for (const Contract &c : slots) listed.push_back({c.code, c.market, c.trailing});
  return varnel::ContractListBytes(count, listed);
}

// An answer to request 104.
inline Bytes Quote(float last, float ref) { return varnel::QuoteBytes(ref, last); }

struct Order {
  int32_t number;
  uint8_t status;
  std::string first, second;
  uint8_t side;
  double init, last, pl;
};

// One record of the answer to request 117, appended to b.
inline void AppendOrder(Bytes &b, const Order &o) {
  const Bytes record = varnel::OrderBytes({{o.number, o.status, o.init, o.last, o.pl, o.first, o.side, o.second}});
  b.insert(b.end(), record.begin(), record.end());
}

}  // namespace answer_bytes
