/*
 * Serialises contract lists, quotes and orders into packed reply buffers. Each Write function
 * zeroes its whole record before setting fields, so the caller's buffer must hold the full record;
 * the Bytes functions allocate that space and call them.
 */
#include "wire/AnswerRecords.h"

#include "wire/ByteWriter.h"

namespace varnel {

void WriteContractListRecord(unsigned char *pBuffer, int16_t nCount, const std::vector<ListedContract> &contracts) {
  ByteWriter out(pBuffer, kContractListBytes);
  out.Zero();
  out.I16(kListCountOffset, nCount);
  // Contracts past the last slot are dropped and unused slots stay zero, while nCount is written
  // unadjusted. Slot 2 has its market at 12 + 4 = 16, its code at 22 + 22 = 44 and its trailing
  // byte at 99.
  for (size_t k = 0; k < contracts.size() && k < kListSlots; ++k) {
    out.I16(kListMarketOffset + 2 * k, contracts[k].nMarket);
    out.Chars(kListCodeOffset + kListCodeField * k, kListCodeField, contracts[k].strCode);
    out.U8(kListTrailingOffset + k, contracts[k].nTrailing);
  }
}

std::vector<unsigned char> ContractListBytes(int16_t nCount, const std::vector<ListedContract> &contracts) {
  std::vector<unsigned char> bytes(kContractListBytes);
  WriteContractListRecord(bytes.data(), nCount, contracts);
  return bytes;
}

void WriteQuoteRecord(unsigned char *pBuffer, float fReference, float fLatest) {
  ByteWriter out(pBuffer, kQuoteBytes);
  out.Zero();
  out.F32(kQuoteReferenceOffset, fReference);
  out.F32(kQuoteLatestOffset, fLatest);
}

std::vector<unsigned char> QuoteBytes(float fReference, float fLatest) {
  std::vector<unsigned char> bytes(kQuoteBytes);
  WriteQuoteRecord(bytes.data(), fReference, fLatest);
  return bytes;
}

void WriteOrderRecord(unsigned char *pBuffer, const OrderRecord &order) {
  ByteWriter out(pBuffer, kOrderRecordBytes);
  out.Zero();
  out.I32(kOrderNumberOffset, order.nNumber);
  out.U8(kOrderStatusOffset, order.nStatus);
  out.F64(kOrderInitOffset, order.dInitSpread);
  out.F64(kOrderLastOffset, order.dLastSpread);
  out.F64(kOrderPLOffset, order.dRefPL);
  out.Chars(kOrderFirstCodeOffset, kOrderCodeField, order.strFirstCode);
  out.U8(kOrderSideOffset, order.nSide);
  out.Chars(kOrderSecondCodeOffset, kOrderCodeField, order.strSecondCode);
}

std::vector<unsigned char> OrderBytes(const std::vector<OrderRecord> &orders) {
  std::vector<unsigned char> bytes(kOrderRecordBytes * orders.size());
  // Record 2 starts at byte 370; an empty list gives an empty vector.
  for (size_t i = 0; i < orders.size(); ++i) WriteOrderRecord(bytes.data() + kOrderRecordBytes * i, orders[i]);
  return bytes;
}

// Chars reserves no byte for a NUL, so a code that needs one is cut first: a field of 11 keeps 10
// bytes. The zero test stops nField - 1 from wrapping round.
std::string CutForField(const std::string &strText, size_t nField) {
  return nField == 0 ? std::string() : strText.substr(0, nField - 1);
}

}  // namespace varnel
