/*
 * Lays out each answer field by field at the offsets of AnswerLayout.h. Every record gets a
 * ByteWriter sized to that record and is zeroed before its fields are set, so the gaps between
 * fields do not carry old bytes of the caller's buffer. The two fixed-size writers take no
 * capacity and need a buffer of the full record size; only the order writer is told how much room
 * it has.
 */
#include "answers/AnswerWriter.h"

#include <cfloat>
#include <cmath>

#include "answers/AnswerLayout.h"
#include "util/ByteWriter.h"

namespace varnel {

void WriteContractList(unsigned char *pBuffer, const std::vector<Contract> &contracts) {
  ByteWriter out(pBuffer, kContractListBytes);
  out.Zero();
  const size_t nCount = contracts.size() < kListSlots ? contracts.size() : kListSlots;
  out.I16(kListCountOffset, static_cast<int16_t>(nCount));
  for (size_t k = 0; k < nCount; ++k) {
    out.I16(kListMarketOffset + 2 * k, contracts[k].nMarket);
    out.Text(kListCodeOffset + kListCodeField * k, kListCodeField, contracts[k].strCode);
    out.U8(kListTrailingOffset + k, contracts[k].nTrailing);
  }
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

}  // namespace

void WriteQuote(unsigned char *pBuffer, const Quote &quote) {
  ByteWriter out(pBuffer, kQuoteBytes);
  out.Zero();
  out.F32(kQuoteReferenceOffset, NarrowToFloat(quote.dReference));
  out.F32(kQuoteLatestOffset, NarrowToFloat(quote.dLatest));
}

size_t WriteOrders(unsigned char *pBuffer, size_t nCapacity, const std::vector<BookOrder> &orders) {
  size_t nWritten = 0;
  for (const BookOrder &order : orders) {
    // nWritten grows only after this test has passed, so the unsigned subtraction cannot wrap.
    // With 400 bytes, two records take 370 and the 30 left end the loop.
    if (nCapacity - nWritten < kOrderRecordBytes) {
      break;
    }
    ByteWriter out(pBuffer + nWritten, kOrderRecordBytes);
    out.Zero();
    out.I32(kOrderNumberOffset, order.nNumber);
    out.U8(kOrderStatusOffset, static_cast<uint8_t>(order.state));
    out.F64(kOrderInitOffset, order.dInitSpread);
    out.F64(kOrderLastOffset, order.dLastSpread);
    out.F64(kOrderPLOffset, order.dRefPL);
    const std::string &strFirst = order.bLongLegFirst ? order.strLongCode : order.strShortCode;
    const std::string &strSecond = order.bLongLegFirst ? order.strShortCode : order.strLongCode;
    out.Text(kOrderFirstCodeOffset, kOrderCodeField, strFirst);
    out.U8(kOrderSideOffset, order.bLongLegFirst ? 0 : 1);
    out.Text(kOrderSecondCodeOffset, kOrderCodeField, strSecond);
    nWritten += kOrderRecordBytes;
  }
  return nWritten;
}

}  // namespace varnel
