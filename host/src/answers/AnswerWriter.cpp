#include "answers/AnswerWriter.h"

#include <cfloat>
#include <cmath>

#include "wire/AnswerRecords.h"

namespace varnel {

void WriteContractList(unsigned char *pBuffer, const std::vector<Contract> &contracts) {
  std::vector<ListedContract> listed;
  for (size_t k = 0; k < contracts.size() && k < kListSlots; ++k) {
    listed.push_back({CutForField(contracts[k].strCode, kListCodeField), contracts[k].nMarket, contracts[k].nTrailing});
  }
  WriteContractListRecord(pBuffer, static_cast<int16_t>(listed.size()), listed);
}

namespace {

// A double beyond float's range has no float value (the conversion is
// undefined): such prices are sent as the largest float of their sign.
float NarrowToFloat(double dValue) {
  // NaN compares false with both limits, so it is handled apart and stays NaN; 1e300 becomes
  // FLT_MAX.
  if (std::isnan(dValue)) {
    return NAN;
  }
  if (dValue > FLT_MAX) {
    return FLT_MAX;
  }
  if (dValue < -FLT_MAX) {
    return -FLT_MAX;
  }
  return static_cast<float>(dValue);
}

OrderRecord RecordOf(const BookOrder &order) {
  OrderRecord record;
  record.nNumber = order.nNumber;
  record.nStatus = static_cast<uint8_t>(order.state);
  record.dInitSpread = order.dInitSpread;
  record.dLastSpread = order.dLastSpread;
  record.dRefPL = order.dRefPL;
  const std::string &strFirst = order.bLongLegFirst ? order.strLongCode : order.strShortCode;
  const std::string &strSecond = order.bLongLegFirst ? order.strShortCode : order.strLongCode;
  record.strFirstCode = CutForField(strFirst, kOrderCodeField);
  record.nSide = order.bLongLegFirst ? 0 : 1;
  record.strSecondCode = CutForField(strSecond, kOrderCodeField);
  return record;
}

}  // namespace

void WriteQuote(unsigned char *pBuffer, const Quote &quote) {
  WriteQuoteRecord(pBuffer, NarrowToFloat(quote.dReference), NarrowToFloat(quote.dLatest));
}

size_t WriteOrders(unsigned char *pBuffer, size_t nCapacity, const std::vector<BookOrder> &orders) {
  size_t nWritten = 0;
  for (const BookOrder &order : orders) {
    if (nCapacity - nWritten < kOrderRecordBytes) {
      break;
    }
    WriteOrderRecord(pBuffer + nWritten, RecordOf(order));
    nWritten += kOrderRecordBytes;
  }
  return nWritten;
}

}  // namespace varnel
