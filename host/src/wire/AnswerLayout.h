// Byte layouts of the answers to requests 116, 104 and 117 (request codes in
// HostCallbackTypes.h): packed, little-endian, offsets in bytes from the
// start of the plug-in's buffer.
#pragma once

#include <cstddef>

namespace varnel {

// Request 116, the contract list.
constexpr size_t kContractListBytes = 102;
constexpr size_t kListCountOffset = 0;    // int16, 4 or 5
constexpr size_t kListMarketOffset = 12;  // int16 x 5
constexpr size_t kListCodeOffset = 22;    // 5 x 11 bytes, NUL-terminated
constexpr size_t kListCodeField = 11;
constexpr size_t kListTrailingOffset = 97;  // uint8 x 5
constexpr size_t kListSlots = 5;

// Request 104, one quote.
constexpr size_t kQuoteBytes = 103;
constexpr size_t kQuoteReferenceOffset = 2;  // float32
constexpr size_t kQuoteLatestOffset = 18;    // float32

// Request 117, a run of order records.
constexpr size_t kOrderRecordBytes = 185;
constexpr size_t kOrderNumberOffset = 0;      // int32
constexpr size_t kOrderStatusOffset = 4;      // uint8
constexpr size_t kOrderInitOffset = 5;        // float64
constexpr size_t kOrderLastOffset = 13;       // float64
constexpr size_t kOrderPLOffset = 21;         // float64
constexpr size_t kOrderFirstCodeOffset = 32;  // NUL-terminated, 11 bytes
constexpr size_t kOrderSideOffset = 62;       // uint8: 0 the first leg is long
constexpr size_t kOrderSecondCodeOffset = 110;
constexpr size_t kOrderCodeField = 11;

}  // namespace varnel
