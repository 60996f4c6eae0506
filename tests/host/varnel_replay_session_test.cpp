// varnel replay-session on the record that the recording proxy made of
// host/scenarios/links.scn under Wine (varnel.exe, the Windows plug-in):
// the Linux plug-in sends the same links and ends on the picture of the
// Linux run of the scenario; a record altered in one place is a divergence
// reported at its line.
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "PngPixels.h"
#include "VarnelProcess.h"
#include "terminal/Terminal.h"

using varneltest::RunCommand;
using varneltest::RunVarnel;
using varneltest::TempPath;

namespace {

const std::string kRecord = std::string(ZR_SOURCE_DIR) + "/tests/data/records/links.zrr";

std::string ReadText(const std::string &strPath) {
  std::ifstream in(strPath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The 1-based line of the first line holding strPart.
int LineOf(const std::string &strText, const std::string &strPart) {
  const size_t nAt = strText.find(strPart);
  if (nAt == std::string::npos) return 0;
  return 1 + static_cast<int>(std::count(strText.begin(), strText.begin() + static_cast<std::ptrdiff_t>(nAt), '\n'));
}

TEST(VarnelReplaySession, TheRecordOfLinksScnSendsItsLinksAndEndsOnTheScenariosPicture) {
  const std::string strReplayed = TempPath("_replayed.png");
  const auto replay = RunVarnel("replay-session " + kRecord + " --verbose --out " + strReplayed);
  ASSERT_EQ(replay.nExit, 0) << replay.strOutput;
  EXPECT_NE(replay.strOutput.find(kRecord + ": 10 calls, 28 requests, 6 links and 42 messages as recorded\n"),
            std::string::npos)
      << replay.strOutput;
  // The links of the scenario, in its order, each checked against the record.
  size_t nAt = 0;
  for (const char *pszLink : {"tlfinish_122", "tlfinish_122", "TLCFG", "tloverlap_", "tloverlap_", "TLCFG"}) {
    nAt = replay.strOutput.find(std::string("link http://varnel.local/") + pszLink, nAt);
    ASSERT_NE(nAt, std::string::npos) << pszLink << " in:\n" << replay.strOutput;
    ++nAt;
  }

  // The scenario run here writes links.png where it runs.
  char szCwd[4096] = {};
  ASSERT_NE(getcwd(szCwd, sizeof szCwd), nullptr);
  const std::string strFolder = TempPath("_scenario");
  const auto scenario =
      RunCommand("mkdir -p " + strFolder + " && cd " + strFolder + " && " + szCwd + "/varnel script " + ZR_SOURCE_DIR +
                 "/host/scenarios/links.scn --rate 0 --orders 8 --seed 1");
  ASSERT_EQ(scenario.nExit, 0) << scenario.strOutput;
  int nWidth = 0, nHeight = 0, nOwnWidth = 0, nOwnHeight = 0;
  const std::vector<COLORREF> replayed = varneltest::PngPixels(strReplayed, nWidth, nHeight);
  const std::vector<COLORREF> own = varneltest::PngPixels(strFolder + "/links.png", nOwnWidth, nOwnHeight);
  ASSERT_EQ(nWidth, 1280);
  ASSERT_EQ(nHeight, 800);
  ASSERT_EQ(nOwnWidth, nWidth);
  ASSERT_EQ(nOwnHeight, nHeight);
  // Every pixel but the status line's, which tells what this terminal did
  // about the links (the replay only checks them).
  int nDiffering = 0;
  for (int y = 0; y < nHeight - varnel::kStatusHeight; ++y) {
    for (int x = 0; x < nWidth; ++x) {
      nDiffering += replayed[static_cast<size_t>(y) * nWidth + x] != own[static_cast<size_t>(y) * nWidth + x];
    }
  }
  EXPECT_EQ(nDiffering, 0);
}

// Each alteration: the text replaced (its first place), its replacement, the
// line that names the divergence and what it says.
TEST(VarnelReplaySession, AnAlteredRecordIsReportedWhereThePlugInDiverges) {
  const std::string strRecord = ReadText(kRecord);
  ASSERT_FALSE(strRecord.empty());
  struct Alteration {
    std::string strFrom, strTo, strLineOf, strSaid;
  };
  const Alteration cases[] = {
      // One answer byte: the first contract's code in the contract list.
      {"1e0076783234313200", "1e0076783234313300", "request vx2412 30 104",
       "the record has request 104 vx2412@30 fill -> 103, the plug-in asked request 104 vx2413@30 fill (playing "
       "ZR_ShowModule 1 of line 10)"},
      {"link http://varnel.local/tlfinish_122", "link http://varnel.local/tlfinish_123", "tlfinish_123",
       "the record has link http://varnel.local/tlfinish_123, the plug-in sent link http://varnel.local/tlfinish_122"},
      {"39 request vx2509 30 104 1 1 103 ", "39 link TLCFG 0\n39 request vx2509 30 104 1 1 103 ", "39 link TLCFG",
       "the plug-in asked request 104 vx2509@30 fill where the record has link TLCFG"},
      {"39 return 1", "39 return 0", "39 return 0", "ZR_ShowModule returned 1 where the record has 0"},
  };
  for (const Alteration &c : cases) {
    std::string strText = strRecord;
    const size_t nAt = strText.find(c.strFrom);
    ASSERT_NE(nAt, std::string::npos) << c.strFrom;
    strText.replace(nAt, c.strFrom.size(), c.strTo);
    const std::string strPath = TempPath(".zrr");
    std::ofstream(strPath, std::ios::binary) << strText;
    const auto run = RunVarnel("replay-session " + strPath);
    EXPECT_EQ(run.nExit, 1) << c.strTo;
    const std::string strLine = std::to_string(LineOf(strText, c.strLineOf));
    EXPECT_EQ(
        run.strOutput.rfind("varnel replay-session: divergence at " + strPath + ":" + strLine + ": " + c.strSaid, 0),
        0u)
        << run.strOutput;
    EXPECT_EQ(std::count(run.strOutput.begin(), run.strOutput.end(), '\n'), 1) << run.strOutput;
  }
}

TEST(VarnelReplaySession, UntilStopsEarlyAndABadRecordCannotStart) {
  const auto early = RunVarnel("replay-session " + kRecord + " --until 100");
  EXPECT_EQ(early.nExit, 0) << early.strOutput;
  EXPECT_NE(early.strOutput.find(": 7 calls, 16 requests, 2 links and 7 messages as recorded up to 100 ms\n"),
            std::string::npos)
      << early.strOutput;

  const std::string strNewer = TempPath(".zrr");
  std::ofstream(strNewer) << "zr-session-record 9\n0 end\n";
  const auto newer = RunVarnel("replay-session " + strNewer);
  EXPECT_EQ(newer.nExit, 2);
  EXPECT_EQ(newer.strOutput, "varnel replay-session: " + strNewer +
                                 ":1: a record of version 9, newer than this varnel reads (1); replay it with a newer "
                                 "varnel\n");
  const auto missing = RunVarnel("replay-session /nonexistent.zrr");
  EXPECT_EQ(missing.nExit, 2);
  EXPECT_EQ(missing.strOutput,
            "varnel replay-session: /nonexistent.zrr: cannot open the record: No such file or directory\n");
}

}  // namespace

// The record as a scenario on varnel's own market: the same links come.
TEST(VarnelReplaySession, TheRecordBecomesAScenarioThatSendsTheSameLinks) {
  const std::string strScenario = TempPath(".scn");
  const auto convert = RunCommand("python3 " + std::string(ZR_SOURCE_DIR) + "/scripts/record-convert.py scenario " +
                                  kRecord + " " + strScenario);
  ASSERT_EQ(convert.nExit, 0) << convert.strOutput;
  const std::string strText = ReadText(strScenario);
  // One expect line for each recorded link; the run checks each of them.
  size_t nLinks = 0;
  for (size_t nAt = strText.find("expect link "); nAt != std::string::npos;
       nAt = strText.find("expect link ", nAt + 1)) {
    ++nLinks;
  }
  EXPECT_EQ(nLinks, 6u) << strText;
  const auto run = RunVarnel("script " + strScenario + " --rate 0 --orders 8 --seed 1");
  EXPECT_EQ(run.nExit, 0) << run.strOutput << strText;
}
