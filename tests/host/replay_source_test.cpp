// Replay files: the sample that ships with the terminal, malformed lines with
// the place they are reported at, and the timing of the quotes.
#include <gtest/gtest.h>

#include <sstream>

#include "market/ReplaySource.h"

namespace varnel {
namespace {

// Feeds replay text to the loader under the name day.csv, which then heads the expected error
// messages. Loading checks the form of the lines and keeps the quotes; CheckContracts afterwards
// compares their codes with a market, so an unknown contract passes the first step and fails the
// second. ApplyDue then plays the loaded quotes into a market by elapsed time, keeping its place
// between calls until Rewind.
bool LoadText(ReplaySource &replay, const std::string &strText, std::string &strError) {
  std::istringstream in(strText);
  return replay.Load(in, "day.csv", strError);
}

TEST(ReplaySource, SampleFileLoadsAndNamesOnlyMarketContracts) {
  ReplaySource replay;
  std::string strError;
  ASSERT_TRUE(replay.LoadFile(VARNEL_DATA_DIR "/sample_replay.csv", strError)) << strError;
  EXPECT_GE(replay.Quotes().size(), 10u);
  EXPECT_TRUE(replay.CheckContracts(Market(), strError)) << strError;
}

TEST(ReplaySource, MalformedLinesAreReportedWithFileAndLine) {
  // Several rows hold text that a lenient reader would take: strtod accepts nan and 0x10 and stops
  // quietly before the x of 3520x, and -0:00:02 is as long as a valid time. An empty last field
  // still counts as a field, so that row fails on its price and not on the field count.
  struct Case {
    const char *pszLine;
    const char *pszError;
  } const cases[] = {
      {"09:00:02,vx2501,3520", "day.csv:3: expected 4 fields time,contract,latest,reference, found 3"},
      {"09:00:02,vx2501,3520,3521,9", "day.csv:3: expected 4 fields time,contract,latest,reference, found 5"},
      {"9:00:02,vx2501,3520,3521", "day.csv:3: bad time '9:00:02' (want HH:MM:SS or HH:MM:SS.mmm)"},
      {"24:00:00,vx2501,3520,3521", "day.csv:3: bad time '24:00:00' (want HH:MM:SS or HH:MM:SS.mmm)"},
      {"09:00:02.5,vx2501,3520,3521", "day.csv:3: bad time '09:00:02.5' (want HH:MM:SS or HH:MM:SS.mmm)"},
      {"-0:00:02,vx2501,3520,3521", "day.csv:3: bad time '-0:00:02' (want HH:MM:SS or HH:MM:SS.mmm)"},
      {"08:59:59,vx2501,3520,3521", "day.csv:3: time 08:59:59 goes back"},
      {"09:00:02,,3520,3521", "day.csv:3: contract code must be 1 to 10 bytes"},
      {"09:00:02,ABCDEFGHIJK,3520,3521", "day.csv:3: contract code must be 1 to 10 bytes"},
      {"09:00:02,vx2501,nan,3521", "day.csv:3: bad latest price 'nan'"},
      {"09:00:02,vx2501,3520x,3521", "day.csv:3: bad latest price '3520x'"},
      {"09:00:02,vx2501,0x10,3521", "day.csv:3: bad latest price '0x10'"},
      {"09:00:02,vx2501,3520,1e40", "day.csv:3: bad reference price '1e40'"},
      {"09:00:02,vx2501,3520,", "day.csv:3: bad reference price ''"},
  };
  for (const Case &c : cases) {
    ReplaySource replay;
    std::string strError;
    const std::string strText = std::string("time,contract,latest,reference\n09:00:01,vx2501,3520,3521\n") + c.pszLine +
                                "\n09:00:09,vx2501,3520,3521\n";
    EXPECT_FALSE(LoadText(replay, strText, strError)) << c.pszLine;
    EXPECT_EQ(strError, c.pszError);
    EXPECT_TRUE(replay.Quotes().empty());
  }
}

TEST(ReplaySource, FilesWithoutQuotesAreErrorsAndAByteOrderMarkIsNotOne) {
  const std::pair<const char *, const char *> bad[] = {
      {"", "day.csv: holds no quotes"},
      {"time,contract,latest,reference\n", "day.csv: holds no quotes"},
      {"\xEF\xBB\xBFtime,contract,latest,reference\n# nothing yet\n\n", "day.csv: holds no quotes"},
      // Control characters in an echoed field are shown, not sent to the terminal.
      {"09:00:00,vx2501,3520,35\x1B[2J\n", "day.csv:1: bad reference price '35\\x1B[2J'"},
      {"09:00:00\a,vx2501,3520,3521\n", "day.csv:1: bad time '09:00:00\\x07'"},
  };
  for (const auto &c : bad) {
    ReplaySource replay;
    std::string strError;
    EXPECT_FALSE(LoadText(replay, c.first, strError)) << c.first;
    // Compares just the start of the message, since the one for a bad time goes on with the wanted
    // format.
    EXPECT_EQ(strError.substr(0, std::string(c.second).size()), c.second) << strError;
  }
  ReplaySource replay;
  std::string strError;
  ASSERT_TRUE(LoadText(replay, "\xEF\xBB\xBFtime,contract,latest,reference\n09:00:00,vx2501,3520,3521\n", strError))
      << strError;
  ASSERT_EQ(replay.Quotes().size(), 1u);
  EXPECT_EQ(replay.CodeOf(replay.Quotes()[0]), "vx2501");
}

TEST(ReplaySource, AReplayOfNoListedContractSaysSo) {
  ReplaySource replay;
  std::string strError;
  // vx2412 is only on the five-month list.
  ASSERT_TRUE(LoadText(replay, "09:00:00,vx2412,3508,3508\n", strError)) << strError;
  Market market;
  // The default list includes vx2412, so the same replay passes here and fails once the four-month
  // list is selected.
  EXPECT_TRUE(replay.CheckContracts(market, strError)) << strError;
  market.SelectList(ContractListKind::FourMonths);
  EXPECT_FALSE(replay.CheckContracts(market, strError));
  EXPECT_EQ(strError.rfind("day.csv: names none of the contracts of the current list (", 0), 0u) << strError;
}

TEST(ReplaySource, UnknownContractIsReportedAtItsLine) {
  ReplaySource replay;
  std::string strError;
  ASSERT_TRUE(LoadText(replay, "# day\n09:00:00,vx2501,1,1\n\n09:00:01,qq0101,1,1\n", strError));
  EXPECT_FALSE(replay.CheckContracts(Market(), strError));
  EXPECT_EQ(strError, "day.csv:4: unknown contract 'qq0101'");
}

TEST(ReplaySource, MissingFileIsOneLineNamingIt) {
  ReplaySource replay;
  std::string strError;
  EXPECT_FALSE(replay.LoadFile("/nonexistent/day.csv", strError));
  EXPECT_EQ(strError, "/nonexistent/day.csv: cannot open the replay file");
}

TEST(ReplaySource, QuotesBecomeDueByTheirTimeSinceTheFirst) {
  ReplaySource replay;
  std::string strError;
  // Due times count from the first quote, not from midnight: 0, 250 and 2000 ms. The lines end in
  // CR LF, and the CR must not become part of the reference price.
  ASSERT_TRUE(LoadText(replay,
                       "10:00:00,vx2501,3500,3521\r\n"
                       "10:00:00.250,vx2503,3510.5,3536\r\n"
                       "10:00:02,vx2501,0,3522\r\n",
                       strError))
      << strError;
  Market market;
  EXPECT_EQ(replay.ApplyDue(market, 0), 1u);
  EXPECT_EQ(market.QuoteOf("vx2501", 30)->dLatest, 3500.0);
  EXPECT_EQ(replay.ApplyDue(market, 249), 0u);
  // The return value counts the quotes applied by this call: the one due at 250 is in, the one due
  // at 2000 is still 1 ms away.
  EXPECT_EQ(replay.ApplyDue(market, 1999), 1u);
  EXPECT_EQ(market.QuoteOf("vx2503", 30)->dLatest, 3510.5);
  EXPECT_FALSE(replay.Finished());
  EXPECT_EQ(replay.ApplyDue(market, 5000), 1u);
  // A latest price of 0 is stored as it stands, replacing the earlier 3500.
  EXPECT_EQ(market.QuoteOf("vx2501", 30)->dLatest, 0.0);
  EXPECT_EQ(market.QuoteOf("vx2501", 30)->dReference, 3522.0);
  EXPECT_TRUE(replay.Finished());
  replay.Rewind();
  EXPECT_EQ(replay.ApplyDue(market, 0), 1u);
}

}  // namespace
}  // namespace varnel
