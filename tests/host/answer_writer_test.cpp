// The answers' bytes, compared with layouts written out by hand: every
// number below is spelt as its little-endian bytes, not produced by the code
// under test.
#include <gtest/gtest.h>

#include <vector>

#include "wire/AnswerLayout.h"
#include "answers/AnswerWriter.h"

namespace varnel {
namespace {

// Checks that the answer writers put their fields at fixed byte offsets and stay inside their
// records. Most buffers start out full of a non-zero guard value, so a gap left uncleared shows up
// as well as a write past the end. An expected image starts as zeros, takes its fields from Put
// and PutText, and is then lengthened by 16 guard bytes to match the buffer. Tests without a whole
// image look at chosen fields or at the bytes after the written length.
constexpr unsigned char kGuard = 0xCC;

// A buffer of nSize bytes of guard, with nSlack more guard bytes after it.
std::vector<unsigned char> Guarded(size_t nSize, size_t nSlack = 16) {
  return std::vector<unsigned char>(nSize + nSlack, kGuard);
}

// Overwrites bytes in place and does not grow the vector, so the caller must have sized it to hold
// nOffset plus the values.
void Put(std::vector<unsigned char> &bytes, size_t nOffset, std::initializer_list<unsigned char> values) {
  for (unsigned char value : values) {
    bytes[nOffset++] = value;
  }
}

// Leaves out the text's NUL: the bytes behind it keep what they held, which in a zeroed image
// serves as the padding.
void PutText(std::vector<unsigned char> &bytes, size_t nOffset, const char *pszText) {
  while (*pszText) {
    bytes[nOffset++] = static_cast<unsigned char>(*pszText++);
  }
}

Contract MakeContract(const char *pszCode, int16_t nMarket, uint8_t nTrailing) {
  Contract contract;
  contract.strCode = pszCode;
  contract.nMarket = nMarket;
  contract.nTrailing = nTrailing;
  return contract;
}

TEST(AnswerWriter, ContractListMatchesLayoutAndStaysInside102Bytes) {
  const std::vector<Contract> contracts = {
      MakeContract("vx2412", 30, 1),
      MakeContract("N/A", -1, 0),
      MakeContract("ABCDEFGHIJK", 0x1234, 7),  // 11 bytes: cut to 10
      MakeContract("b", -300, 0),
  };
  std::vector<unsigned char> buffer = Guarded(kContractListBytes);
  WriteContractList(buffer.data(), contracts);

  std::vector<unsigned char> expected(kContractListBytes, 0);
  Put(expected, 0, {4, 0});
  // Markets are signed 16-bit values, low byte first: -300 is 0xFED4, hence D4 FE.
  Put(expected, 12, {30, 0, 0xFF, 0xFF, 0x34, 0x12, 0xD4, 0xFE});
  // Code slots are 11 bytes apart, so a code cut to 10 bytes still has a zero after it.
  PutText(expected, 22, "vx2412");
  PutText(expected, 33, "N/A");
  PutText(expected, 44, "ABCDEFGHIJ");
  PutText(expected, 55, "b");
  // One trailing byte per contract in list order; the unused fifth slot, at 101, stays zero and
  // ends the 102 bytes.
  Put(expected, 97, {1, 0, 7, 0});
  expected.resize(kContractListBytes + 16, kGuard);
  EXPECT_EQ(buffer, expected);
}

TEST(AnswerWriter, ContractListNamesAtMostFiveContracts) {
  std::vector<Contract> contracts;
  for (int i = 0; i < 7; ++i) {
    contracts.push_back(MakeContract("c", static_cast<int16_t>(i), 0));
  }
  std::vector<unsigned char> buffer = Guarded(kContractListBytes);
  WriteContractList(buffer.data(), contracts);
  EXPECT_EQ(buffer[0], 5);
  EXPECT_EQ(buffer[20], 4);  // market of slot 4
  // The trailing byte of a sixth contract would land here, at 97 + 5 = 102.
  EXPECT_EQ(buffer[kContractListBytes], kGuard);
}

TEST(AnswerWriter, QuoteCarriesBothPricesAsFloat32) {
  Quote quote;
  quote.dLatest = 3512.5;    // 0x455B8800
  quote.dReference = -0.75;  // 0xBF400000
  std::vector<unsigned char> buffer = Guarded(kQuoteBytes);
  WriteQuote(buffer.data(), quote);

  std::vector<unsigned char> expected(kQuoteBytes, 0);
  // The reference price comes before the latest one in the record, the reverse of the order in
  // which they are set above.
  Put(expected, 2, {0x00, 0x00, 0x40, 0xBF});
  Put(expected, 18, {0x00, 0x88, 0x5B, 0x45});
  expected.resize(kQuoteBytes + 16, kGuard);
  EXPECT_EQ(buffer, expected);
}

BookOrder MakeOrder(int32_t nNumber, ArbState state, const char *pszLong, const char *pszShort, bool bLongFirst) {
  BookOrder order;
  order.nNumber = nNumber;
  order.state = state;
  order.strLongCode = pszLong;
  order.strShortCode = pszShort;
  order.bLongLegFirst = bLongFirst;
  return order;
}

TEST(AnswerWriter, OrderRecordsMatchLayoutWithEitherLegFirst) {
  std::vector<BookOrder> orders = {
      MakeOrder(123, ArbState::Opened, "vx2501", "vx2503", true),
      MakeOrder(-2, ArbState::Cancelled, "LONGCODE123", "s", false),
  };
  orders[0].dInitSpread = 2.5;    // 0x4004000000000000
  orders[0].dLastSpread = -13.0;  // 0xC02A000000000000
  orders[0].dRefPL = 1.25;        // 0x3FF4000000000000
  std::vector<unsigned char> buffer = Guarded(2 * kOrderRecordBytes);
  ASSERT_EQ(WriteOrders(buffer.data(), 2 * kOrderRecordBytes, orders), 2 * kOrderRecordBytes);

  std::vector<unsigned char> expected(2 * kOrderRecordBytes, 0);
  // The state takes a single byte after the four of the number, so the doubles follow unaligned at
  // 5, 13 and 21.
  Put(expected, 0, {123, 0, 0, 0, 2});
  Put(expected, 5, {0, 0, 0, 0, 0, 0, 0x04, 0x40});
  Put(expected, 13, {0, 0, 0, 0, 0, 0, 0x2A, 0xC0});
  Put(expected, 21, {0, 0, 0, 0, 0, 0, 0xF4, 0x3F});
  // The slot at 32 takes the leg that goes first and the slot at 110 the other; byte 62 is 0 when
  // the long leg leads and 1 when the short leg does. The second order therefore has its short
  // code at 32 and its long code, cut to 10 bytes, at 110.
  PutText(expected, 32, "vx2501");
  Put(expected, 62, {0});
  PutText(expected, 110, "vx2503");
  const size_t r = kOrderRecordBytes;
  Put(expected, r + 0, {0xFE, 0xFF, 0xFF, 0xFF, 6});
  PutText(expected, r + 32, "s");
  Put(expected, r + 62, {1});
  PutText(expected, r + 110, "LONGCODE12");
  expected.resize(2 * kOrderRecordBytes + 16, kGuard);
  EXPECT_EQ(buffer, expected);
}

// A record is 185 bytes: a capacity of 369 takes one and leaves 184 bytes over, while 10000 stops
// at 3 * 185 = 555 because the orders run out.
TEST(AnswerWriter, OrdersWriteOnlyWholeRecordsThatFit) {
  const std::vector<BookOrder> orders(3, MakeOrder(1, ArbState::Opening, "a", "b", true));
  struct Case {
    size_t nCapacity;
    size_t nWritten;
  } const cases[] = {{0, 0}, {184, 0}, {185, 185}, {369, 185}, {370, 370}, {10000, 555}};
  for (const Case &c : cases) {
    std::vector<unsigned char> buffer = Guarded(c.nCapacity);
    EXPECT_EQ(WriteOrders(buffer.data(), c.nCapacity, orders), c.nWritten) << c.nCapacity;
    for (size_t i = c.nWritten; i < buffer.size(); ++i) {
      ASSERT_EQ(buffer[i], kGuard) << "capacity " << c.nCapacity << " byte " << i;
    }
  }
}

// C++ leaves the conversion of a double outside float's range undefined, so the value has to be
// limited before it is narrowed.
TEST(AnswerWriter, QuoteBeyondFloatRangeIsSentAsTheLargestFloat) {
  Quote quote;
  quote.dLatest = 1e300;      // FLT_MAX is 0x7F7FFFFF
  quote.dReference = -1e300;  // -FLT_MAX is 0xFF7FFFFF
  std::vector<unsigned char> buffer(kQuoteBytes, 0);
  WriteQuote(buffer.data(), quote);
  EXPECT_EQ(std::vector<unsigned char>(buffer.begin() + 18, buffer.begin() + 22),
            (std::vector<unsigned char>{0xFF, 0xFF, 0x7F, 0x7F}));
  EXPECT_EQ(std::vector<unsigned char>(buffer.begin() + 2, buffer.begin() + 6),
            (std::vector<unsigned char>{0xFF, 0xFF, 0x7F, 0xFF}));
}

}  // namespace
}  // namespace varnel
