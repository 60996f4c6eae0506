// The session record's text: what the proxy writes reads back as written,
// and a damaged or newer record is refused in one line naming its line.
#include <sstream>

#include <gtest/gtest.h>

#include "record/SessionRecord.h"

namespace varnel {
namespace {

bool Read(const std::string &strText, SessionRecord &record, std::string &strError) {
  std::istringstream in(strText);
  return ReadSessionRecord(in, "a.zrr", record, strError);
}

TEST(SessionRecord, EveryKindOfEntryReadsBackAsWritten) {
  std::vector<RecordEntry> written(9);
  written[0].kind = RecordKind::Call;
  written[0].strName = "ZR_ProcMsg";
  written[0].values = {3033, 1, 0xFFFFFFFFLL, 4294967295LL};
  written[1].kind = RecordKind::Call;
  written[1].strName = "ZR_SetScheme";
  written[1].bytes.assign(286, 0xA5);
  written[2].kind = RecordKind::Return;
  written[2].values = {-1};
  written[3].kind = RecordKind::Request;
  written[3].strText = "vx 25%01\xB0";  // a blank, a '%', a GBK byte
  written[3].values = {-1, 104, 1, 1, 0};
  written[3].bytes = {0, 1, 0xFE, 0xFF};
  written[4].kind = RecordKind::Request;
  written[4].values = {-1, 117, -1, 0, 1480};
  written[5].kind = RecordKind::Link;
  written[5].strText = "-";
  written[5].values = {7};
  written[6].kind = RecordKind::Message;
  written[6].strPath = "0.12";
  written[6].values = {2, 0x201, 1, 0x1E04B0};
  written[7].kind = RecordKind::Slot;
  written[7].values = {1, -5, 391, 1280, 389};
  written[8].kind = RecordKind::End;
  std::string strText = RecordHeader() + "\n# a comment\n\n";
  for (size_t i = 0; i < written.size(); ++i) {
    written[i].nMs = static_cast<int64_t>(i) * 10;
    strText += FormatRecordEntry(written[i]) + "\n";
  }
  SessionRecord record;
  std::string strError;
  ASSERT_TRUE(Read(strText, record, strError)) << strError << "\n" << strText;
  ASSERT_EQ(record.entries.size(), written.size());
  EXPECT_TRUE(record.Ended());
  for (size_t i = 0; i < written.size(); ++i) {
    const RecordEntry &got = record.entries[i];
    EXPECT_EQ(got.kind, written[i].kind) << i;
    EXPECT_EQ(got.nMs, written[i].nMs) << i;
    EXPECT_EQ(got.strName, written[i].strName) << i;
    EXPECT_EQ(got.strText, written[i].strText) << i;
    EXPECT_EQ(got.strPath, written[i].strPath) << i;
    EXPECT_EQ(got.values, written[i].values) << i;
    EXPECT_EQ(got.bytes, written[i].bytes) << i;
  }
  // One word per text, readable where it can be.
  EXPECT_EQ(FormatRecordEntry(written[3]), "30 request vx%2025%2501%B0 -1 104 1 1 0 0001feff");
  EXPECT_EQ(FormatRecordEntry(written[6]), "60 message 2 0.12 0x201 0x1 0x1e04b0");
}

TEST(SessionRecord, DamagedAndNewerRecordsAreRefusedInOneLine) {
  const std::string strHeader = RecordHeader() + "\n";
  const std::pair<std::string, const char *> cases[] = {
      {"", "a.zrr: empty, not a session record"},
      {"trace 1\n", "a.zrr:1: not a session record (its first line should be \"zr-session-record 1\")"},
      {"zr-session-record 2\n0 end\n", "a.zrr:1: a record of version 2, newer than this varnel reads (1)"},
      {strHeader + "0 call ZR_Bogus\n", "a.zrr:2: no export 'ZR_Bogus'"},
      {strHeader + "0 call ZR_ShowModule\n", "a.zrr:2: ZR_ShowModule takes 1 fields, not 0"},
      {strHeader + "0 call ZR_SetScheme 00ff\n", "a.zrr:2: 2 bytes where ZR_SetScheme has 286"},
      {strHeader + "0 request - -1 104 1 1 0 0g\n", "a.zrr:2: bad hex bytes in field 9"},
      {strHeader + "0 request - -1 104 1 1 0 abc\n", "a.zrr:2: bad hex bytes in field 9"},
      {strHeader + "0 link %4 0\n", "a.zrr:2: bad text '%4'"},
      {strHeader + "0 message 1 0..1 0x201 0 0\n", "a.zrr:2: bad window path '0..1'"},
      {strHeader + "0 slot 1 0 0 -3 10\n", "a.zrr:2: bad number '-3' (want 0 to 100000)"},
      {strHeader + "5 end\n3 end\n", "a.zrr:3: an entry after the end"},
      {strHeader + "5 call ZR_InitModule\n3 return 1\n", "a.zrr:3: time 3 before the last entry's"},
      {strHeader + "x call ZR_InitModule\n", "a.zrr:2: want TIME ENTRY ..., TIME in milliseconds"},
      {strHeader + "0 frobnicate\n", "a.zrr:2: unknown entry 'frobnicate'"},
  };
  for (const auto &c : cases) {
    SessionRecord record;
    std::string strError;
    EXPECT_FALSE(Read(c.first, record, strError)) << c.first;
    EXPECT_EQ(strError.rfind(c.second, 0), 0u) << c.first << " gave: " << strError;
    EXPECT_EQ(strError.find('\n'), std::string::npos) << strError;
    EXPECT_TRUE(record.entries.empty());
  }
  SessionRecord record;
  std::string strError;
  EXPECT_FALSE(ReadSessionRecordFile("/nonexistent/a.zrr", record, strError));
  EXPECT_EQ(strError, "/nonexistent/a.zrr: cannot open the record: No such file or directory");
}

}  // namespace
}  // namespace varnel
