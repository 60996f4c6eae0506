// Writes the terminal's answers to requests 116, 104 and 117 at the offsets
// of AnswerLayout.h, field by field as they are given: a count, a status
// or a side outside its usual range is written as it is, and a code is
// written as it stands (at most its field's bytes, NUL-terminated only when
// shorter). Bytes no field covers are zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "wire/AnswerLayout.h"

namespace varnel {

// One slot of the contract list.
struct ListedContract {
  std::string strCode;
  int16_t nMarket = 0;
  uint8_t nTrailing = 0;
};

// One order record of the answer to request 117.
struct OrderRecord {
  int32_t nNumber = 0;
  uint8_t nStatus = 0;
  double dInitSpread = 0;
  double dLastSpread = 0;
  double dRefPL = 0;
  std::string strFirstCode;
  uint8_t nSide = 0;  // 0: the first leg is the long leg
  std::string strSecondCode;
};

// kContractListBytes bytes: nCount, then the first kListSlots contracts.
void WriteContractListRecord(unsigned char *pBuffer, int16_t nCount, const std::vector<ListedContract> &contracts);
std::vector<unsigned char> ContractListBytes(int16_t nCount, const std::vector<ListedContract> &contracts);

// kQuoteBytes bytes.
void WriteQuoteRecord(unsigned char *pBuffer, float fReference, float fLatest);
std::vector<unsigned char> QuoteBytes(float fReference, float fLatest);

// kOrderRecordBytes bytes.
void WriteOrderRecord(unsigned char *pBuffer, const OrderRecord &order);
// The records back to back, kOrderRecordBytes each.
std::vector<unsigned char> OrderBytes(const std::vector<OrderRecord> &orders);

// The longest text a field of nField bytes holds with its NUL.
std::string CutForField(const std::string &strText, size_t nField);

}  // namespace varnel
