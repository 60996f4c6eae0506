// The scenario language: every command with its fields and line number, and
// one-line errors naming the line of a malformed command.
#include <gtest/gtest.h>

#include <sstream>

#include "script/ScenarioParser.h"

namespace varnel {
namespace {

// Parses scenario text under the name case.scn and checks the commands or the single error message
// that comes out. A good text gives a flat list in file order, in which a command carries its
// verb, its line number and the fields that verb uses. A bad line makes the whole parse fail, with
// a message that starts with file and line. The tests go from valid forms through malformed ones
// to odd bytes and a missing file.
bool Parse(const std::string &strText, std::vector<ScenarioCommand> &commands, std::string &strError) {
  std::istringstream in(strText);
  return ParseScenario(in, "case.scn", commands, strError);
}

TEST(ScenarioParser, ReadsEveryCommandWithItsLine) {
  const std::string strScenario =
      "# open two slots\n"
      "show 1\n"
      "show 4294967295   # the largest slot id\n"
      "arrange 1 640 0\n"
      "\n"
      "quote\n"
      "quote 25\n"
      "quote vx2501 3512.5\n"
      "quote vx2503 0 3536\n"
      "reload\n"
      "reload 4\n"
      "advance 250\n"
      "advance 250ms\n"
      "advance 3s\n"
      "move 10 -20\n"
      "click 300 40 @1\n"
      "dblclick 5 6\n"
      "rclick 7 8 @4294967295\n"
      "menu 32771\n"
      "menu none\n"
      "snapshot out/view.png\n"
      "expect link tloverlap_30#vx2503_30#vx2501\n"
      "expect link none\n"
      "expect requests 116 104*5 117 117\n"
      "expect requests none\n";
  std::vector<ScenarioCommand> commands;
  std::string strError;
  ASSERT_TRUE(Parse(strScenario, commands, strError)) << strError;
  // 25 lines less one comment and one blank line. It has to be an ASSERT, because the checks below
  // index up to 22.
  ASSERT_EQ(commands.size(), 23u);

  const ScenarioCommand &show = commands[1];
  EXPECT_EQ(show.verb, ScenarioVerb::Show);
  EXPECT_EQ(show.nLine, 3);
  // The largest unsigned 32-bit value; a signed int could not hold it.
  EXPECT_EQ(show.nSlot, 4294967295u);

  const ScenarioCommand &arrange = commands[2];
  EXPECT_EQ(arrange.verb, ScenarioVerb::Arrange);
  EXPECT_EQ(arrange.nLine, 4);
  EXPECT_EQ(arrange.nWidth, 640);
  EXPECT_EQ(arrange.nHeight, 0);

  EXPECT_EQ(commands[3].verb, ScenarioVerb::QuoteSteps);
  EXPECT_EQ(commands[3].nLine, 6);
  // A bare quote means one step. The number of words picks the verb: none or one after quote is a
  // step count, two or three set a price.
  EXPECT_EQ(commands[3].nSteps, 1);
  EXPECT_EQ(commands[4].nSteps, 25);
  EXPECT_EQ(commands[5].verb, ScenarioVerb::QuoteSet);
  EXPECT_EQ(commands[5].strCode, "vx2501");
  EXPECT_EQ(commands[5].dLatest, 3512.5);
  // The flag tells a missing reference price from one given as 0.
  EXPECT_FALSE(commands[5].bHasReference);
  EXPECT_TRUE(commands[6].bHasReference);
  EXPECT_EQ(commands[6].dReference, 3536.0);

  EXPECT_EQ(commands[7].verb, ScenarioVerb::Reload);
  // 0 stands for a bare reload. It can't be mistaken for a typed count, since 4 and 5 are the ones
  // accepted.
  EXPECT_EQ(commands[7].nContracts, 0);
  EXPECT_EQ(commands[8].nContracts, 4);

  // Durations are stored in milliseconds whatever the unit: 250 and 250ms are equal, and 3s
  // becomes 3000.
  EXPECT_EQ(commands[9].nMs, 250);
  EXPECT_EQ(commands[10].nMs, 250);
  EXPECT_EQ(commands[11].nMs, 3000);

  EXPECT_EQ(commands[12].verb, ScenarioVerb::Move);
  EXPECT_EQ(commands[12].nY, -20);
  // Without @SLOT the flag is false, and the command names no slot for its coordinates.
  EXPECT_FALSE(commands[12].bInSlot);
  EXPECT_EQ(commands[13].verb, ScenarioVerb::Click);
  EXPECT_TRUE(commands[13].bInSlot);
  EXPECT_EQ(commands[13].nSlot, 1u);
  EXPECT_EQ(commands[13].nX, 300);
  EXPECT_EQ(commands[14].verb, ScenarioVerb::DoubleClick);
  EXPECT_EQ(commands[15].verb, ScenarioVerb::RightClick);
  EXPECT_EQ(commands[15].nSlot, 4294967295u);

  EXPECT_EQ(commands[16].nMenuCommand, 32771);
  // none is stored as 0, which is free because typed menu commands start at 1.
  EXPECT_EQ(commands[17].nMenuCommand, 0);
  EXPECT_EQ(commands[18].strText, "out/view.png");

  EXPECT_EQ(commands[19].verb, ScenarioVerb::ExpectLink);
  EXPECT_EQ(commands[19].strText, "tloverlap_30#vx2503_30#vx2501");
  EXPECT_TRUE(commands[20].bNone);
  EXPECT_EQ(commands[21].verb, ScenarioVerb::ExpectRequests);
  // 104*5 stays one entry with a count of 5, while 117 written twice stays two entries and is not
  // merged into {117, 2}.
  const std::vector<RequestExpectation> expected = {{116, 1}, {104, 5}, {117, 1}, {117, 1}};
  EXPECT_EQ(commands[21].requests, expected);
  EXPECT_TRUE(commands[22].bNone);
  EXPECT_EQ(commands[22].nLine, 25);
}

TEST(ScenarioParser, MalformedLinesGiveOneLineErrorWithTheLine) {
  // A wrong number of words gives the usage text, and a word with a bad value is quoted with the
  // range wanted. Some rows sit just past a limit: 4294967296 is one more than the largest slot
  // and must not wrap round to 0, and 90000s is 25 hours where 24 are allowed.
  struct Case {
    const char *pszLine;
    const char *pszError;
  } const cases[] = {
      {"jump 1", "case.scn:2: unknown command 'jump'"},
      {"show", "case.scn:2: usage: show SLOT"},
      {"show 0", "case.scn:2: bad slot '0' (want 1 to 4294967295)"},
      {"show 4294967296", "case.scn:2: bad slot '4294967296' (want 1 to 4294967295)"},
      {"show 1 2", "case.scn:2: usage: show SLOT"},
      {"arrange 1 640", "case.scn:2: usage: arrange SLOT WIDTH HEIGHT"},
      {"arrange 1 -1 200", "case.scn:2: bad width '-1' (want 0 to 16384)"},
      {"arrange 1 640 20000", "case.scn:2: bad height '20000' (want 0 to 16384)"},
      {"quote 0", "case.scn:2: bad step count '0' (want 1 to 100000)"},
      {"quote vx2501", "case.scn:2: bad step count 'vx2501' (want 1 to 100000)"},
      {"quote vx2501 inf", "case.scn:2: bad latest price 'inf'"},
      {"quote vx2501 1 2x", "case.scn:2: bad reference price '2x'"},
      {"quote ABCDEFGHIJK 1", "case.scn:2: contract code 'ABCDEFGHIJK' is longer than 10 bytes"},
      {"reload 6", "case.scn:2: reload takes 4 or 5 contracts, not '6'"},
      {"advance", "case.scn:2: usage: advance DURATION (250, 250ms or 3s)"},
      {"advance 2m", "case.scn:2: bad duration '2m' (want 0 to 24 hours as 250, 250ms or 3s)"},
      {"advance -5", "case.scn:2: bad duration '-5' (want 0 to 24 hours as 250, 250ms or 3s)"},
      {"advance 90000s", "case.scn:2: bad duration '90000s' (want 0 to 24 hours as 250, 250ms or 3s)"},
      {"click 10", "case.scn:2: usage: move|click|dblclick|rclick X Y [@SLOT]"},
      {"click 10 1e3", "case.scn:2: bad y '1e3' (want -100000 to 100000)"},
      {"click 10 20 1", "case.scn:2: bad slot '1' (want @SLOT, SLOT 1 to 4294967295)"},
      {"rclick 10 20 @0", "case.scn:2: bad slot '@0' (want @SLOT, SLOT 1 to 4294967295)"},
      {"menu", "case.scn:2: usage: menu ID|none"},
      {"menu 70000", "case.scn:2: bad menu command '70000' (want 1 to 65535)"},
      {"snapshot", "case.scn:2: usage: snapshot FILE"},
      {"expect", "case.scn:2: usage: expect link PATH|none or expect requests R[*N]...|none"},
      {"expect pixels", "case.scn:2: usage: expect link PATH|none or expect requests R[*N]...|none"},
      {"expect link a b", "case.scn:2: usage: expect link PATH|none"},
      {"expect requests", "case.scn:2: usage: expect requests R[*N]...|none"},
      {"expect requests 104*0", "case.scn:2: bad request '104*0' (want CODE or CODE*N)"},
      {"expect requests 116 x", "case.scn:2: bad request 'x' (want CODE or CODE*N)"},
      {"expect requests none 116", "case.scn:2: usage: expect requests none"},
  };
  for (const Case &c : cases) {
    std::vector<ScenarioCommand> commands;
    std::string strError;
    EXPECT_FALSE(Parse(std::string("show 1\n") + c.pszLine + "\nshow 2\n", commands, strError)) << c.pszLine;
    EXPECT_EQ(strError, c.pszError);
    EXPECT_TRUE(commands.empty());
  }
}

TEST(ScenarioParser, NonPrintableBytesInAnErrorAreMasked) {
  std::vector<ScenarioCommand> commands;
  std::string strError;
  EXPECT_FALSE(Parse("\xB6\xE0\x01 1\n", commands, strError));
  EXPECT_EQ(strError,
            "case.scn:1: unknown command '"
            "???"
            "'");
}

TEST(ScenarioParser, MissingFileIsOneLineNamingIt) {
  std::vector<ScenarioCommand> commands;
  std::string strError;
  EXPECT_FALSE(ParseScenarioFile("/nonexistent/a.scn", commands, strError));
  // The system's own reason follows the path, so the expected text depends on the platform's
  // wording for a missing file.
  EXPECT_EQ(strError, "/nonexistent/a.scn: cannot open the scenario file: No such file or directory");
}

// A file saved by an editor that writes a byte-order mark reads as the same
// file without one; the mark anywhere else is no blank.
TEST(ScenarioParser, AByteOrderMarkStartsAFileAndTheSchemeChoiceIsACommand) {
  std::vector<ScenarioCommand> commands;
  std::string strError;
  ASSERT_TRUE(Parse("\xEF\xBB\xBFshow 1\nscheme light\nscheme dark\n", commands, strError)) << strError;
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].verb, ScenarioVerb::Show);
  EXPECT_EQ(commands[0].nSlot, 1u);
  EXPECT_EQ(commands[1].verb, ScenarioVerb::Scheme);
  EXPECT_TRUE(commands[1].bLight);
  EXPECT_FALSE(commands[2].bLight);
  EXPECT_FALSE(Parse("show 1\n\xEF\xBB\xBFshow 2\n", commands, strError));
  EXPECT_EQ(strError, "case.scn:2: unknown command '???show'");
  EXPECT_FALSE(Parse("scheme blue\n", commands, strError));
  EXPECT_EQ(strError, "case.scn:1: scheme takes dark or light, not 'blue'");
}

}  // namespace
}  // namespace varnel
