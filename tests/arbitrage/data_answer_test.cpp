#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <limits>

#include "data_answer_bytes.h"
#include "wire/ByteWriter.h"
#include "data/ArbStatus.h"
#include "data/ContractListReply.h"
#include "data/OrderRecord.h"
#include "data/QuoteReply.h"

using namespace answer_bytes;

TEST(ContractListReplyTest, ReadsEverySlotAtItsOffset) {
  Bytes b =
      ContractList(5, {{"IF2403", 47, 0}, {"IH2403", -2, 1}, {"N/A", 0, 0}, {"n/a", 3, 2}, {"ABCDEFGHIJ", 32767, 0}});
  // Bytes the module does not read.
  memset(&b[2], 0xAA, 10);
  // Markets take bytes 12 to 21, codes 22 to 76 and trailing bytes 97 to 101. The two fills cover
  // the gaps, 2 to 11 and 77 to 96.
  memset(&b[77], 0xAA, 20);
  ContractListReply reply(b.data());
  ASSERT_EQ(5, reply.GetCount());

  struct Expected {
    short market;
    const char *code;
    BYTE trailing;
    BOOL notAvail;
  } expected[] = {
      {47, "IF2403", 0, FALSE}, {-2, "IH2403", 1, FALSE},        {0, "N/A", 0, TRUE},
      {3, "n/a", 2, FALSE},     {32767, "ABCDEFGHIJ", 0, FALSE},
  };
  for (int k = 0; k < 5; ++k) {
    MatrixCell cell;
    // The cell starts as garbage, so the zero prices expected below show that ReadContract writes
    // them itself.
    memset(&cell, 0x5A, sizeof(cell));
    reply.ReadContract(k, cell);
    EXPECT_EQ(expected[k].market, cell.nMarket) << k;
    EXPECT_STREQ(expected[k].code, cell.szCode) << k;
    EXPECT_EQ(expected[k].trailing, cell.bTrailing) << k;
    EXPECT_EQ(expected[k].notAvail, cell.bNotAvail) << k;
    EXPECT_EQ(0.0, cell.dValue) << k;
    EXPECT_EQ(0.0, cell.dRefPrice) << k;
  }
}

// The eleven characters take bytes 22 to 32 and slot 1 starts at 33, so a copy that ran to the
// first NUL would give ABCDEFGHIJKXYZ.
TEST(ContractListReplyTest, CodeWithoutNulIsCutToTenBytes) {
  // Slot 0 is filled to its last byte, and slot 1 follows it directly.
  Bytes b = ContractList(2, {{"ABCDEFGHIJK", 1, 0}, {"XYZ", 2, 0}});
  MatrixCell cell;
  ContractListReply(b.data()).ReadContract(0, cell);
  EXPECT_STREQ("ABCDEFGHIJ", cell.szCode);
  EXPECT_EQ(0, cell.szCode[10]);
}

TEST(ContractListReplyTest, NotAvailableMatchesTheThreeBytesExactly) {
  // The near misses cover a trailing space, a prefix, another case, a backslash and a leading
  // character; a prefix or substring match would accept some of them.
  for (const char *code : {"N/A", "N/A ", "N/", "n/A", "N\\A", "XN/A"}) {
    Bytes b = ContractList(1, {{code, 0, 0}});
    MatrixCell cell;
    ContractListReply(b.data()).ReadContract(0, cell);
    EXPECT_EQ(strcmp(code, "N/A") == 0, cell.bNotAvail) << code;
  }
}

TEST(ContractListReplyTest, SlotsToReadStayWithinTheFiveOfTheAnswer) {
  struct {
    short count;
    // GetCount reports the number as sent, while GetSlotCount clamps it to 0 to 5: -1 gives 0 and
    // 6 gives 5. A loop over slots needs the clamped one.
    int slots;
  } cases[] = {{-32768, 0}, {-1, 0}, {0, 0}, {1, 1}, {4, 4}, {5, 5}, {6, 5}, {32767, 5}};
  for (auto &c : cases) {
    Bytes b = ContractList(c.count, {});
    ContractListReply reply(b.data());
    EXPECT_EQ(c.count, reply.GetCount());
    EXPECT_EQ(c.slots, reply.GetSlotCount()) << c.count;
  }
}

TEST(QuoteReplyTest, PriceFallsBackToTheReferenceBelowTheBound) {
  const float kFloatNear005 = 0.005f;  // lies below the double nearest 0.005
  ASSERT_LT((double)kFloatNear005, 0.005);
  // NaN compares false with everything, so a test of the form "last below bound" would let it
  // through as a price. The expected 350 needs a NaN to take the reference too.
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct {
    float last;
    // The bound is applied after widening to double: 0.005f is slightly below 0.005 and falls
    // back, while the next float up is kept. The exact comparisons hold because float to double
    // loses nothing.
    double value;
  } cases[] = {
      {0.0f, 350.0},          {0.004f, 350.0},
      {kFloatNear005, 350.0}, {nextafterf(kFloatNear005, 1.0f), (double)nextafterf(kFloatNear005, 1.0f)},
      {0.01f, (double)0.01f}, {-352.0f, 350.0},
      {kNaN, 350.0},          {352.2f, (double)352.2f},
  };
  for (auto &c : cases) {
    Bytes b = Quote(c.last, 350.0f);
    MatrixCell cell = {};
    QuoteReply(b.data()).ApplyTo(cell);
    EXPECT_EQ(c.value, cell.dValue) << c.last;
    EXPECT_EQ(350.0, cell.dRefPrice) << c.last;
  }
}

TEST(QuoteReplyTest, ReadsOnlyTheTwoPricesWidenedFromSingle) {
  Bytes b(varnel::kQuoteBytes, 0xFF);
  varnel::ByteWriter out(b.data(), b.size());
  out.F32(varnel::kQuoteReferenceOffset, 3512.7f);
  out.F32(varnel::kQuoteLatestOffset, 3513.1f);
  MatrixCell cell = {};
  QuoteReply(b.data()).ApplyTo(cell);
  EXPECT_EQ((double)3513.1f, cell.dValue);
  EXPECT_EQ((double)3512.7f, cell.dRefPrice);

  Bytes untouched(103, 0);
  QuoteReply(untouched.data()).ApplyTo(cell);
  EXPECT_EQ(0.0, cell.dValue);
  EXPECT_EQ(0.0, cell.dRefPrice);
}

TEST(OrderRecordTest, SideByteChoosesTheLongLeg) {
  struct {
    uint8_t side;
    const char *longCode;
    // Side 0 makes the first code the long leg and a nonzero side swaps the two; 0xFF shows that
    // the test is not for 1 alone.
    const char *shortCode;
  } cases[] = {{0, "IF2403", "IF2406"}, {1, "IF2406", "IF2403"}, {0xFF, "IF2406", "IF2403"}};
  for (auto &c : cases) {
    Bytes b;
    // The value 1e300 does not fit a float, so it proves the field stays a double throughout, and
    // -7 proves the number is read as signed.
    AppendOrder(b, {-7, 2, "IF2403", "IF2406", c.side, 1.5, -2.25, 1e300});
    ArbOrder order;
    OrderRecord(b.data()).ReadInto(order);
    EXPECT_EQ(-7, order.nNumber);
    EXPECT_EQ(ArbOpened, order.nStatus);
    EXPECT_STREQ(c.longCode, order.szLongCode) << (int)c.side;
    EXPECT_STREQ(c.shortCode, order.szShortCode) << (int)c.side;
    EXPECT_EQ(1.5, order.dInitSpread);
    EXPECT_EQ(-2.25, order.dLastSpread);
    EXPECT_EQ(1e300, order.dRefPL);
  }
}

TEST(OrderRecordTest, KeepsUnnamedStatesAndCutsLongCodes) {
  Bytes b;
  AppendOrder(b, {0x7FFFFFFF, 0xEE, "ABCDEFGHIJKLMNOP", "QRSTUVWXYZ0", 0, 0, 0, 0});
  // Bytes after each code's NUL and the tail of the record are not read.
  memset(&b[63], 0xCC, 47);
  // The second code ends at byte 120, so this fill runs from 121 to the record's last byte, 184.
  // The fill before it covers 63 to 109 and leaves the side byte at 62 as zero, which keeps the
  // first code as the long leg.
  memset(&b[121], 0xCC, 64);
  ArbOrder order;
  OrderRecord(b.data()).ReadInto(order);
  EXPECT_EQ(0x7FFFFFFF, order.nNumber);
  // A status without a name is stored as it came, not mapped to a known one.
  EXPECT_EQ(0xEE, (int)order.nStatus);
  EXPECT_STREQ("ABCDEFGHIJ", order.szLongCode);
  EXPECT_STREQ("QRSTUVWXYZ", order.szShortCode);
}

// Values without a name must give an empty string and not a null pointer, which EXPECT_STREQ tells
// apart. The texts are spelled as bytes, so the comparison does not depend on this file's
// encoding.
TEST(ArbStatusTest, TextsOfTheSixStates) {
  struct {
    int value;
    const char *text;
  } cases[] = {
      {0, ""},
      {ArbOpening, "\xBD\xA8\xB2\xD6\xD6\xD0"},         // 建仓中
      {ArbOpened, "\xBD\xA8\xB2\xD6\xCD\xEA\xB3\xC9"},  // 建仓完成
      {ArbClosing, "\xC6\xBD\xB2\xD6\xD6\xD0"},         // 平仓中
      {ArbClosed, "\xC6\xBD\xB2\xD6\xCD\xEA\xB3\xC9"},  // 平仓完成
      {ArbCancelling, "\xB3\xB7\xCF\xFB\xD6\xD0"},      // 撤消中
      {ArbCancelled, "\xD2\xD1\xB3\xB7\xCF\xFB"},       // 已撤消
      {7, ""},
      {255, ""},
  };
  for (auto &c : cases) EXPECT_STREQ(c.text, GetArbStatusText((ArbStatus)c.value)) << c.value;
}
