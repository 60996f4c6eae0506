// The settings file: what a person may write in it, what a damaged one
// says, and what the terminal writes back.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include <gtest/gtest.h>

#include "settings/SavedSettings.h"

namespace varnel {
namespace {

std::string WriteText(const std::string &strName, const std::string &strText) {
  const std::string strPath = ::testing::TempDir() + "varnel_" + std::to_string(getpid()) + "_" + strName;
  std::ofstream(strPath, std::ios::binary) << strText;
  return strPath;
}

TEST(SavedSettings, DamagedFilesNameTheirLineAndGiveNothing) {
  const std::pair<const char *, const char *> cases[] = {
      {"[view\nscheme = \"dark\"\n", ": line 1: "},
      {"[view]\nscheme = dark\n", ": line 2: "},
      {"[view]\nscheme = \"blue\"\n", ": line 2: view.scheme should be \"dark\" or \"light\""},
      {"[market]\n\nrate = 101\n", ": line 3: market.rate should be a whole number from 0 to 100"},
      {"[market]\ncontracts = \"5\"\n", ": line 2: market.contracts should be a whole number from 4 to 5"},
      {"[window]\nwidth = 1e3\n", ": line 2: window.width should be a whole number"},
      {"[view]\nfont_height = 13.0\n", ": line 2: view.font_height should be a whole number"},
      {"view = 3\nview.scheme = \"dark\"\n", ": line 2: "},
  };
  for (const auto &c : cases) {
    const std::string strPath = WriteText("damaged.toml", c.first);
    SavedSettings settings;
    settings.nRate = 7;
    std::string strProblem;
    EXPECT_EQ(ReadSettings(strPath, settings, strProblem), SettingsRead::Damaged) << c.first;
    EXPECT_EQ(strProblem.rfind(strPath + c.second, 0), 0u) << c.first << " gave: " << strProblem;
    EXPECT_EQ(strProblem.find('\n'), std::string::npos) << strProblem;
    EXPECT_TRUE(settings == SavedSettings()) << c.first;
  }
}

TEST(SavedSettings, WrittenSettingsReadBackAndAMissingFileIsNoError) {
  SavedSettings settings;
  std::string strProblem;
  EXPECT_EQ(ReadSettings("/nonexistent/varnel/settings.toml", settings, strProblem), SettingsRead::Missing);

  SavedSettings written;
  written.bLight = true;
  written.bYaHei = false;
  written.nFontHeight = 14;
  written.nContracts = 4;
  written.nRate = 0;
  written.nWidth = 1920;
  written.nHeight = 1080;
  written.nSlots = 9;
  const std::string strPath =
      ::testing::TempDir() + "varnel_" + std::to_string(getpid()) + "_new_folder/varnel/settings.toml";
  std::string strError;
  ASSERT_TRUE(WriteSettings(strPath, written, strError)) << strError;
  ASSERT_EQ(ReadSettings(strPath, settings, strProblem), SettingsRead::Read) << strProblem;
  EXPECT_TRUE(settings == written);

  // A person's file with only some keys keeps the rest unset.
  const std::string strPartial = WriteText("partial.toml", "# mine\n[market]\nrate = 5\n");
  ASSERT_EQ(ReadSettings(strPartial, settings, strProblem), SettingsRead::Read) << strProblem;
  SavedSettings expected;
  expected.nRate = 5;
  EXPECT_TRUE(settings == expected);
}

// What a person wrote stays: comments, blank lines, keys and tables varnel
// does not know; only the values of its own keys change, and keys it did
// not find are added to their section.
TEST(SavedSettings, WritingKeepsWhatAPersonWroteAndChangesOnlyOurValues) {
  const std::string strMine =
      "# my settings\n"
      "[view]\n"
      "scheme = \"dark\"   # night shift\n"
      "colour_of_my_desk = \"oak\"\n"
      "\n"
      "[plugins.extra]\n"
      "path = \"/opt/x\"\n"
      "[window]\n"
      "width = 1280\n";
  const std::string strPath = WriteText("mine.toml", strMine);
  SavedSettings settings;
  settings.bLight = true;
  settings.nWidth = 1600;
  settings.nRate = 5;
  settings.nSlots = 3;
  std::string strError;
  ASSERT_TRUE(WriteSettings(strPath, settings, strError)) << strError;
  std::ifstream in(strPath, std::ios::binary);
  const std::string strText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(strText,
            "# my settings\n"
            "[view]\n"
            "scheme = \"light\"   # night shift\n"
            "colour_of_my_desk = \"oak\"\n"
            "\n"
            "[plugins.extra]\n"
            "path = \"/opt/x\"\n"
            "[window]\n"
            "width = 1600\n"
            "slots = 3\n"
            "\n"
            "[market]\n"
            "rate = 5\n");
  SavedSettings read;
  std::string strProblem;
  ASSERT_EQ(ReadSettings(strPath, read, strProblem), SettingsRead::Read) << strProblem;
  EXPECT_TRUE(read == settings);

  // Keys in a form the line editor leaves alone (dotted at the top) are
  // still written right: the file is then rewritten whole, its unknown
  // keys and tables kept.
  const std::string strDotted = WriteText("dotted.toml", "view.scheme = \"dark\"\n[other]\nkeep = 1\n");
  ASSERT_TRUE(WriteSettings(strDotted, settings, strError)) << strError;
  ASSERT_EQ(ReadSettings(strDotted, read, strProblem), SettingsRead::Read) << strProblem;
  EXPECT_TRUE(read == settings);
  std::ifstream dotted(strDotted, std::ios::binary);
  const std::string strDottedText((std::istreambuf_iterator<char>(dotted)), std::istreambuf_iterator<char>());
  EXPECT_NE(strDottedText.find("keep = 1"), std::string::npos) << strDottedText;
}

// A settings path that cannot be read (here a folder) is reported, not
// taken for a missing file, and is not written over.
TEST(SavedSettings, AnUnreadableFileIsReportedAndNotWrittenOver) {
  const std::string strFolder = ::testing::TempDir() + "varnel_" + std::to_string(getpid()) + "_folder.toml";
  std::filesystem::create_directories(strFolder);
  SavedSettings settings;
  std::string strProblem;
  EXPECT_EQ(ReadSettings(strFolder, settings, strProblem), SettingsRead::Damaged);
  EXPECT_EQ(strProblem, "cannot read " + strFolder + ": Is a directory");
  settings.nRate = 5;
  std::string strError;
  EXPECT_FALSE(WriteSettings(strFolder, settings, strError));
  EXPECT_EQ(strError, "not writing the settings: cannot read " + strFolder + ": Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory(strFolder));
}

TEST(SavedSettings, PathFollowsXdgConfigHomeElseHome) {
  const char *pszOld = std::getenv("XDG_CONFIG_HOME");
  const std::string strOld = pszOld ? pszOld : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(SettingsPath(), "/tmp/cfg/varnel/settings.toml");
  setenv("XDG_CONFIG_HOME", "", 1);  // empty or relative: not set
  const char *pszHome = std::getenv("HOME");
  if (pszHome != nullptr && *pszHome != '\0') {
    EXPECT_EQ(SettingsPath(), std::string(pszHome) + "/.config/varnel/settings.toml");
  }
  setenv("XDG_CONFIG_HOME", strOld.c_str(), 1);
}

}  // namespace
}  // namespace varnel
