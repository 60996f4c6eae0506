// varnel's command line: bad arguments and malformed scenarios get one line
// and a non-zero exit; a snapshot is the same picture for the same options.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "VarnelProcess.h"

using varneltest::RunVarnel;
using varneltest::TempPath;
using varneltest::WriteScenario;

namespace {

// Reads the whole file as raw bytes, so pictures can be compared byte for byte. A file that cannot
// be opened gives an empty string, so two missing files would compare equal.
std::string ReadFile(const std::string &strPath) {
  std::ifstream in(strPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts line breaks, not lines: an empty text gives 0, and a last line without '\n' is not
// counted. "a\nb" gives 1.
size_t LineCount(const std::string &strText) {
  size_t n = 0;
  for (char c : strText) n += c == '\n';
  return n;
}

// Runs the long-name case first, then the table. Exit code 2 goes with a command line or input
// that is refused, 1 with an output that cannot be written. The table's checks are EXPECTs, so one
// failing row does not hide the rows after it.
TEST(VarnelCommands, BadArgumentsGetOneLineAndANonZeroExit) {
  struct Case {
    const char *pszArgs;
    int nExit;
    // Looked for anywhere in the output, so a row may give just the part of the message that
    // matters to it.
    const char *pszSays;
  };
  // Rows about other options still pass a valid --out; without it they could be refused for the
  // missing file name instead. The pixel limit 16777216 is 4096x4096, so 4097x4096 (16781312) is
  // the row just over it. /dev/full can be opened but fails each write, which takes that row past
  // the checks on the path and into the writing itself.
  const Case cases[] = {
      {"", 2, "no command"},
      {"frobnicate", 2, "unknown command 'frobnicate'"},
      {"snapshot", 2, "--out is required"},
      {"snapshot --out a.png --size 100", 2, "--size: '100' is not WIDTHxHEIGHT"},
      {"snapshot --out a.png --size 20x20", 2, "--size: '20x20'"},
      {"snapshot --out a.png --scheme blue", 2, "--scheme: 'blue' is not dark or light"},
      {"snapshot --out a.png --contracts 6", 2, "--contracts: '6' is not 4 or 5"},
      {"snapshot --out a.png --orders -1", 2, "--orders: '-1'"},
      {"snapshot --out a.png --seed x", 2, "--seed: 'x'"},
      {"snapshot --out a.png --seed 1 --seed 2", 2, "--seed given twice"},
      {"snapshot --out a.png --scale 2", 2, "unknown option --scale for snapshot"},
      {"snapshot --out a.png --bogus=1", 2, "unknown option --bogus for snapshot"},
      {"snapshot --out", 2, "--out: 1 required FILE.png missing"},
      {"snapshot --out a.png extra", 2, "not expected: extra"},
      {"snapshot --out a.png --size 8192x8192", 2, "at most 16777216 pixels"},
      {"snapshot --out a.png --size 4097x4096", 2, "'4097x4096'"},
      {"snapshot --out /nonexistent-dir/a.png", 1, "cannot write /nonexistent-dir/a.png: no such folder"},
      {"snapshot --out /tmp", 1, "cannot write /tmp: it is a directory"},
      {"snapshot --out /dev/full --size 64x64", 1, "cannot write /dev/full: the disk is full"},
      {"snapshot --out a.png --plugin ./no-such-plugin.so", 2, "cannot load ./no-such-plugin.so"},
      {"snapshot --out a.png --replay /nonexistent.csv", 2, "/nonexistent.csv: cannot open the replay file"},
      {"script", 2, "FILE is required"},
      {"script /nonexistent.scn", 2, "/nonexistent.scn"},
      {"run --scale 3", 2, "--scale: '3' is not 1 or 2"},
      {"run --frames 0", 2, "--frames: '0'"},
      {"snapshot --out a.png --slots 10", 2, "--slots: '10' is not a slot count from 1 to 9"},
      {"run --measure 0", 2, "--measure: '0'"},
      {"run a.so b.so", 2, "not expected: b.so"},
      {"run a.so --plugin b.so", 2, "the plug-in given twice"},
      {"run --frames 3 --measure 2 --out a.png", 2, "--frames and --measure"},
  };
  // A long name is cut in the middle of the message.
  const std::string strLong = "snapshot --out /nonexistent-dir/" + std::string(300, 'x') + ".png";
  // Run apart from the table because its argument is built at run time and several pieces of its
  // message are checked.
  const auto cut = RunVarnel(strLong);
  EXPECT_EQ(cut.nExit, 1);
  EXPECT_NE(cut.strOutput.find("cannot write /nonexistent-dir/xxx"), std::string::npos) << cut.strOutput;
  // The three dots must stand between x's: the cut falls inside the long name, and both the folder
  // and the ending stay readable.
  EXPECT_NE(cut.strOutput.find("x...x"), std::string::npos) << cut.strOutput;
  EXPECT_NE(cut.strOutput.find("xxx.png: no such folder"), std::string::npos) << cut.strOutput;
  // The path alone has 17 + 300 + 4 = 321 characters, so an output under 240 cannot hold it uncut.
  EXPECT_LT(cut.strOutput.size(), 240u) << cut.strOutput;
  for (const Case &c : cases) {
    const auto run = RunVarnel(c.pszArgs);
    EXPECT_EQ(run.nExit, c.nExit) << c.pszArgs << ": " << run.strOutput;
    EXPECT_EQ(LineCount(run.strOutput), 1u) << c.pszArgs << ": " << run.strOutput;
    EXPECT_NE(run.strOutput.find(c.pszSays), std::string::npos) << c.pszArgs << ": " << run.strOutput;
  }
}

TEST(VarnelCommands, AScenarioWithoutCommandsIsRefusedInWords) {
  // An empty file, one with just comments and blank lines, and one with bytes ahead of its line
  // break that must not be taken for a command.
  for (const char *pszText : {"", "# only a comment\n\n   \n", "\xEF\xBB\xBF\n"}) {
    const std::string strPath = WriteScenario(pszText);
    const auto run = RunVarnel("script " + strPath);
    EXPECT_EQ(run.nExit, 2) << run.strOutput;
    // Compares the entire output, so an extra line before or after the message fails too.
    EXPECT_EQ(run.strOutput,
              "varnel script: " + strPath + ": the scenario has no commands (only blank lines and comments)\n");
  }
}

// Each scenario goes through a file, and the message must hold that file's path directly followed
// by the line number.
TEST(VarnelCommands, MalformedScenarioLinesNameTheirLine) {
  const std::pair<const char *, const char *> cases[] = {
      {"show 1\nbogus 3\n", ":2: unknown command 'bogus'"},
      {"# comment\n\nshow 0\n", ":3:"},
      {"show 1\nclick 10\n", ":2:"},
      {"advance forever\n", ":1:"},
      {"expect requests 116*x\n", ":1: bad request '116*x'"},
  };
  for (const auto &c : cases) {
    const std::string strPath = WriteScenario(c.first);
    const auto run = RunVarnel("script " + strPath);
    EXPECT_EQ(run.nExit, 2) << c.first << run.strOutput;
    EXPECT_EQ(LineCount(run.strOutput), 1u) << run.strOutput;
    EXPECT_NE(run.strOutput.find(strPath + c.second), std::string::npos) << run.strOutput;
  }
}

// Two runs with equal options must give equal files; a third with another scheme must differ,
// which shows that the comparison can tell pictures apart.
TEST(VarnelCommands, SnapshotsOfTheSameOptionsAreTheSamePicture) {
  const std::string strFirst = TempPath("_1.png"), strSecond = TempPath("_2.png"), strOther = TempPath("_3.png");
  const std::string strOptions = " --size 640x400 --orders 5 --seed 7";
  // ASSERT, because comparing the files means nothing once a run has failed to write its own.
  ASSERT_EQ(RunVarnel("snapshot --out " + strFirst + strOptions).nExit, 0);
  ASSERT_EQ(RunVarnel("snapshot --out " + strSecond + strOptions).nExit, 0);
  ASSERT_EQ(RunVarnel("snapshot --out " + strOther + strOptions + " --scheme light").nExit, 0);
  // Needed before the comparison: ReadFile returns an empty string for a missing file, and two of
  // those would be equal.
  EXPECT_FALSE(ReadFile(strFirst).empty());
  EXPECT_EQ(ReadFile(strFirst), ReadFile(strSecond));
  EXPECT_NE(ReadFile(strFirst), ReadFile(strOther));
}

// Snapshots stay the same picture whatever the user saved, unless the
// command asks for the saved settings; a damaged file is one line and the
// defaults.
TEST(VarnelCommands, SnapshotsUseSavedSettingsOnlyWhenAsked) {
  // XDG_CONFIG_HOME must be set in the test's environment, as getenv returns null otherwise and a
  // std::string cannot be built from null. The varnel processes find the settings through the same
  // variable.
  const std::string strFolder = std::string(std::getenv("XDG_CONFIG_HOME")) + "/varnel";
  ASSERT_EQ(varneltest::RunCommand("mkdir -p " + strFolder).nExit, 0);
  const std::string strSettings = strFolder + "/settings.toml";
  const std::string strPlain = TempPath("_plain.png"), strSaved = TempPath("_saved.png"),
                    strAsked = TempPath("_asked.png"), strLight = TempPath("_light.png");
  const std::string strOptions = " --size 320x200 --orders 2";
  // The temporary stream is closed at the end of this statement, so the text is on file before the
  // next varnel starts. The three runs that follow all see this valid file; just the second asks
  // for it.
  std::ofstream(strSettings) << "[view]\nscheme = \"light\"\n";
  ASSERT_EQ(RunVarnel("snapshot --out " + strSaved + strOptions).nExit, 0);
  ASSERT_EQ(RunVarnel("snapshot --settings --out " + strAsked + strOptions).nExit, 0);
  ASSERT_EQ(RunVarnel("snapshot --scheme light --out " + strLight + strOptions).nExit, 0);
  std::ofstream(strSettings) << "[view\n";
  const auto damaged = RunVarnel("snapshot --settings --out " + strPlain + strOptions);
  // Deleted as soon as the last run that needs it has ended, so that later tests using the same
  // folder do not meet a damaged file.
  std::remove(strSettings.c_str());
  EXPECT_EQ(damaged.nExit, 0) << damaged.strOutput;
  EXPECT_NE(damaged.strOutput.find("varnel snapshot: ignoring damaged settings, using the defaults: " + strSettings +
                                   ": line 1: "),
            std::string::npos)
      << damaged.strOutput;
  EXPECT_EQ(LineCount(damaged.strOutput), 2u) << "the warning and the line of the picture: " << damaged.strOutput;
  // The three comparisons work together. The damaged file gives the same picture as a run that
  // never asked for settings; the saved scheme gives the same as --scheme light; and those two
  // pictures differ, so the first two matches cannot come from a scheme that has no effect or from
  // files that are all empty.
  EXPECT_EQ(ReadFile(strPlain), ReadFile(strSaved));
  EXPECT_EQ(ReadFile(strAsked), ReadFile(strLight));
  EXPECT_NE(ReadFile(strAsked), ReadFile(strPlain));
}

TEST(VarnelCommands, HelpAndVersionListEveryOptionAndExitZero) {
  // The last entry puts --help after another option: help must still win over starting the run.
  for (const char *pszArgs : {"--help", "-h", "run --help", "snapshot -h", "script --help", "run --rate 3 --help"}) {
    const auto run = RunVarnel(pszArgs);
    EXPECT_EQ(run.nExit, 0) << pszArgs << ": " << run.strOutput;
    EXPECT_NE(run.strOutput.find("--verbose"), std::string::npos) << pszArgs << ": " << run.strOutput;
    EXPECT_NE(run.strOutput.find("Usage: varnel"), std::string::npos) << pszArgs << ": " << run.strOutput;
  }
  const auto all = RunVarnel("--help");
  for (const char *pszOption : {"--plugin", "--out", "--size", "--scheme", "--contracts", "--orders", "--seed",
                                "--rate", "--replay", "--slots", "--scale", "--frames", "--measure", "--settings"}) {
    EXPECT_NE(all.strOutput.find(pszOption), std::string::npos) << pszOption;
  }
  const auto version = RunVarnel("--version");
  EXPECT_EQ(version.nExit, 0);
  // rfind with position 0 matches at the very start or not at all, so this is a prefix test. The
  // commit that follows changes from build to build and is left open.
  EXPECT_EQ(version.strOutput.rfind("varnel 1.0.0.1 (commit ", 0), 0u) << version.strOutput;
  EXPECT_EQ(LineCount(version.strOutput), 1u);
}

// A plug-in that cannot be loaded says why in words.
TEST(VarnelCommands, PlugInLoadFailuresSayWhy) {
  const std::string strText = TempPath("_text.so"), strDll = TempPath("_dll.so"), strArm = TempPath("_arm64.so");
  std::ofstream(strText) << "not a library\n";
  // These three bytes are the whole file: the first two must be enough for the message to call it
  // a Windows DLL.
  std::ofstream(strDll) << "MZ\x90";
  // The start of a 64-bit ARM shared library: class 64, little-endian,
  // type ET_DYN (3), machine EM_AARCH64 (183).
  std::string strElf(
      "\x7F"
      "ELF\x02\x01\x01",
      7);
  // The identification part of an ELF header is 16 bytes long; the type and machine fields have to
  // begin right after it.
  strElf.resize(16, '\0');
  // The length is given because the text holds zero bytes; without it the string would end after
  // the first byte.
  strElf += std::string("\x03\x00\xB7\x00", 4);
  // 64 bytes is the full size of a 64-bit ELF header. With a shorter file the refusal could be
  // about the missing bytes instead of the architecture.
  strElf.resize(64, '\0');
  std::ofstream(strArm, std::ios::binary) << strElf;
  const std::pair<std::string, const char *> cases[] = {
      {"/nonexistent/plugin.so", ": no such file"},
      {::testing::TempDir(), ": it is a directory"},
      {strText, ": not a shared library"},
      {strDll, ": a Windows DLL, not a shared library for this system"},
      {strArm, ": wrong architecture (built for 64-bit ARM, this varnel is "},
  };
  for (const auto &c : cases) {
    // Both commands that take a plug-in here must refuse it with the same reason, whether it is
    // named as an argument or through --plugin.
    for (const std::string &strCommand : {"info " + c.first, "snapshot --out a.png --plugin " + c.first}) {
      const auto run = RunVarnel(strCommand);
      EXPECT_EQ(run.nExit, 2) << strCommand;
      EXPECT_EQ(LineCount(run.strOutput), 1u) << run.strOutput;
      EXPECT_NE(run.strOutput.find("cannot load "), std::string::npos) << run.strOutput;
      EXPECT_NE(run.strOutput.find(c.second), std::string::npos) << strCommand << ": " << run.strOutput;
      // The reason must be told in words: a message with a bare code such as "error 5" fails here.
      EXPECT_EQ(run.strOutput.find("error "), std::string::npos) << run.strOutput;
    }
  }
}

// A plug-in cut short (a copy broken off) is refused before the loader maps
// it, which would fault on the pages missing from the file.
TEST(VarnelCommands, APlugInCutShortIsRefusedInWords) {
  const std::string strWhole = ReadFile("./ZR_Arbitrage.so");
  const size_t n = strWhole.size();
  // Keeps the cuts in rising order: with more than 8192 bytes, a quarter of the file is still
  // beyond the fixed cut at 1000.
  ASSERT_GT(n, 8192u);
  // Each cut ends in a later part of the file. 40 bytes is short of the ELF header in both sizes
  // (52 bytes for 32-bit, 64 for 64-bit); 80 or 60 is past it but inside the first program header.
  // For a quarter and a half the message is left open, since what is missing there depends on the
  // library's layout. The last row needs a library whose section headers end the file: with 20000
  // bytes, the cut at 19999 must report an end at byte 20000.
  const std::pair<size_t, std::string> cases[] = {
      {0, "an empty file, not a shared library"},
      {40, "a damaged shared library (its ELF header ends at byte "},
      {sizeof(void *) == 8 ? 80 : 60, "a damaged shared library (its program headers end at byte "},
      {1000, "a damaged shared library (segment "},
      {n / 4, "a damaged shared library ("},
      {n / 2, "a damaged shared library ("},
      {n - 1, "a damaged shared library (its section headers end at byte " + std::to_string(n) +
                  ", past the end of its " + std::to_string(n - 1) + " bytes)"},
  };
  const std::string strCut = TempPath(".so");
  for (const auto &c : cases) {
    // Each cut is taken from the whole library and replaces the previous file, so the cuts do not
    // build on each other. Size 0 still creates the file, empty.
    std::ofstream(strCut, std::ios::binary) << strWhole.substr(0, c.first);
    for (const std::string &strCommand : {"info " + strCut, "snapshot --out a.png --plugin " + strCut}) {
      const auto run = RunVarnel(strCommand);
      EXPECT_EQ(run.nExit, 2) << c.first << " bytes: " << run.strOutput;
      EXPECT_EQ(LineCount(run.strOutput), 1u) << run.strOutput;
      EXPECT_NE(run.strOutput.find("cannot load " + strCut + ": " + c.second), std::string::npos)
          << c.first << " bytes: " << run.strOutput;
    }
  }
}

// Without a display, or with one that is set but has no server behind it,
// one line says which, and the run writes its snapshot instead (a varnel
// built without the desktop window says that). (Trying the display
// loads its client libraries, which keep allocations: no leak check here.)
TEST(VarnelCommands, RunWithoutADisplayFallsBackToTheSnapshot) {
  // The variables are unset one by one so that a desktop the tests are started from cannot be
  // used. An empty DISPLAY must count as none at all, while ":8917" is a display that is named but
  // does not answer.
  const std::pair<const char *, const char *> cases[] = {
      {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "no display"},
      {"-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=", "no display"},
      {"-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:8917", "cannot open display :8917"},
  };
  for (const auto &c : cases) {
    const std::string strOut = varneltest::TempPath(".png");
    // A picture left by an earlier run would satisfy the check for the file below.
    std::remove(strOut.c_str());
    const auto run = varneltest::RunCommand("env " + std::string(c.first) + varneltest::LeakCheckOff() +
                                            "./varnel run --size 320x200 --out " + strOut);
    EXPECT_EQ(run.nExit, 0) << c.first << ": " << run.strOutput;
    // The first line break must be the last character, which is stricter than counting one: text
    // after the line fails too.
    EXPECT_EQ(run.strOutput.find('\n'), run.strOutput.size() - 1) << "one line: " << run.strOutput;
    if (run.strOutput.find("built without the desktop window") == std::string::npos) {
      EXPECT_NE(run.strOutput.find(c.second), std::string::npos) << c.first << ": " << run.strOutput;
    }
    EXPECT_NE(run.strOutput.find("writing a snapshot to " + strOut + " instead"), std::string::npos) << run.strOutput;
    EXPECT_TRUE(std::ifstream(strOut).good()) << c.first;
  }
  // A run that cannot start writes nothing and does not say it will.
  const auto bad = varneltest::RunCommand("env -u WAYLAND_DISPLAY DISPLAY=:8917" + varneltest::LeakCheckOff() +
                                          "./varnel run --plugin /nonexistent.so");
  // Both the display and the plug-in are unusable here. The plug-in decides: exit code 2, where a
  // missing display alone ends with 0 and a picture.
  EXPECT_EQ(bad.nExit, 2) << bad.strOutput;
  EXPECT_EQ(bad.strOutput.find("writing a snapshot"), std::string::npos) << bad.strOutput;
  EXPECT_NE(bad.strOutput.find("cannot load /nonexistent.so: no such file"), std::string::npos) << bad.strOutput;
}

TEST(VarnelCommands, ReplayDrivesTheQuotesOfSnapshotsAndScriptsAndItsBadLinesAreNamed) {
  const std::string strReplay = std::string(ZR_SOURCE_DIR) + "/host/data/sample_replay.csv";
  const std::string strWalk = TempPath("_walk.png"), strReplayed = TempPath("_replay.png");
  const std::string strOptions = " --size 640x400 --orders 3";
  ASSERT_EQ(RunVarnel("snapshot --out " + strWalk + strOptions).nExit, 0);
  const auto replayed = RunVarnel("snapshot --out " + strReplayed + strOptions + " --replay " + strReplay);
  ASSERT_EQ(replayed.nExit, 0) << replayed.strOutput;
  // The two runs differ in nothing but --replay and their file names, so a difference in the
  // pictures comes from the replayed quotes.
  EXPECT_NE(ReadFile(strWalk), ReadFile(strReplayed));

  const std::string strScenario = WriteScenario("show 1\nadvance 2s\nquote\nexpect requests 116 104*5 117*2 104*5\n");
  const auto script = RunVarnel("script " + strScenario + " --rate 0 --replay " + strReplay);
  EXPECT_EQ(script.nExit, 0) << script.strOutput;

  const std::string strBad = TempPath(".csv");
  std::ofstream(strBad) << "time,contract,latest,reference\n09:00:00,vx2501,3522,3521\n09:00:01,vx2501,abc,3521\n";
  // The scenario is the one that has just passed with the good replay, so the script run can be
  // refused for the replay file alone.
  for (const std::string &strCommand : {"snapshot --out " + TempPath(".png"), "script " + strScenario}) {
    const auto bad = RunVarnel(strCommand + " --replay " + strBad);
    EXPECT_EQ(bad.nExit, 2) << strCommand;
    EXPECT_EQ(LineCount(bad.strOutput), 1u) << bad.strOutput;
    EXPECT_NE(bad.strOutput.find(strBad + ":3:"), std::string::npos) << bad.strOutput;
  }
}

}  // namespace
