/*
 * Turns the settings file into optional values and back. ReadSettings parses the whole text, then
 * checks it key by key through ReadWord and ReadInt, and hands out the result only when every key
 * passed. WriteSettings builds the sections from the values that are set and replaces the old file
 * in one rename. Both report a failure as one line of text, with the path passed through EchoText.
 */
#include "settings/SavedSettings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <toml++/toml.h>

#include "settings/ConfigFolder.h"
#include "util/EchoText.h"

namespace varnel {

namespace {

// Reads one integer key in [nMin, nMax] (or one of the two words for a
// bool); a key of another type or out of range is a problem.
bool ReadInt(const toml::table &table, const char *pszSection, const char *pszKey, int nMin, int nMax,
             std::optional<int> &value, std::string &strProblem) {
  // The key is looked up by its dotted path, such as "view.font_height". A missing section or key
  // gives a null node, which counts as success and leaves the value unset.
  const toml::node *pNode = table.at_path(std::string(pszSection) + "." + pszKey).node();
  if (pNode == nullptr) return true;
  const std::optional<int64_t> n = pNode->value<int64_t>();
  // The type is tested as well as the value because toml++'s value<int64_t> also converts other
  // types: 12.0 would come out as 12, but is refused here.
  if (!pNode->is_integer() || !n || *n < nMin || *n > nMax) {
    strProblem = "line " + std::to_string(pNode->source().begin.line) + ": " + pszSection + "." + pszKey +
                 " should be a whole number from " + std::to_string(nMin) + " to " + std::to_string(nMax);
    return false;
  }
  value = static_cast<int>(*n);
  return true;
}

bool ReadWord(const toml::table &table, const char *pszSection, const char *pszKey, const char *pszNo,
              const char *pszYes, std::optional<bool> &value, std::string &strProblem) {
  const toml::node *pNode = table.at_path(std::string(pszSection) + "." + pszKey).node();
  if (pNode == nullptr) return true;
  const std::optional<std::string> word = pNode->value<std::string>();
  // The match is exact, so "Dark" is refused where "dark" is expected.
  if (!word || (*word != pszNo && *word != pszYes)) {
    strProblem = "line " + std::to_string(pNode->source().begin.line) + ": " + pszSection + "." + pszKey +
                 " should be \"" + pszNo + "\" or \"" + pszYes + "\"";
    return false;
  }
  value = *word == pszYes;
  return true;
}

// The folders above the file, made where missing; false with the reason.
bool MakeFolders(const std::string &strPath, std::string &strWhy) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(strPath).parent_path();
  // create_directories also returns false when the folder is already there, so only the error code
  // tells a failure. A bare file name has no parent folder and needs none.
  if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error) {
    strWhy = error.message();
    return false;
  }
  return true;
}

}  // namespace

// An unset value equals only another unset one: a missing rate and a rate written out as 2 count
// as different.
bool SavedSettings::operator==(const SavedSettings &o) const {
  return bLight == o.bLight && bYaHei == o.bYaHei && nFontHeight == o.nFontHeight && nContracts == o.nContracts &&
         nRate == o.nRate && nWidth == o.nWidth && nHeight == o.nHeight && nSlots == o.nSlots;
}

std::string SettingsPath() {
  const std::string strBase = UserConfigFolder();
  return strBase.empty() ? "" : strBase + "/varnel/settings.toml";
}

SettingsRead ReadSettings(const std::string &strPath, SavedSettings &settings, std::string &strProblem) {
  // Cleared first, so that the returns for a missing or damaged file leave no earlier values
  // behind.
  settings = SavedSettings();
  std::ifstream in(strPath, std::ios::binary);
  if (!in) {
    return SettingsRead::Missing;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const std::string strName = EchoText(strPath);
  toml::table table;
  try {
    table = toml::parse(text.str(), strPath);
  } catch (const toml::parse_error &error) {
    strProblem = strName + ": line " + std::to_string(error.source().begin.line) + ": " + EchoText(error.description());
    return SettingsRead::Damaged;
  }
  // The keys are read into a copy; one bad key near the end must not leave the caller with the
  // good ones before it.
  SavedSettings read;
  std::string strWhat;
  // The chain stops at the first key that fails, so strWhat describes that one alone.
  const bool bGood = ReadWord(table, "view", "scheme", "dark", "light", read.bLight, strWhat) &&
                     ReadWord(table, "view", "font", "songti", "yahei", read.bYaHei, strWhat) &&
                     ReadInt(table, "view", "font_height", 12, 16, read.nFontHeight, strWhat) &&
                     ReadInt(table, "market", "contracts", 4, 5, read.nContracts, strWhat) &&
                     ReadInt(table, "market", "rate", 0, 100, read.nRate, strWhat) &&
                     ReadInt(table, "window", "width", 64, 8192, read.nWidth, strWhat) &&
                     ReadInt(table, "window", "height", 64, 8192, read.nHeight, strWhat) &&
                     ReadInt(table, "window", "slots", 1, 9, read.nSlots, strWhat);
  if (!bGood) {
    strProblem = strName + ": " + strWhat;
    return SettingsRead::Damaged;
  }
  settings = read;
  return SettingsRead::Read;
}

bool WriteSettings(const std::string &strPath, const SavedSettings &settings, std::string &strError) {
  toml::table view, market, window;
  if (settings.bLight) view.insert("scheme", *settings.bLight ? "light" : "dark");
  if (settings.bYaHei) view.insert("font", *settings.bYaHei ? "yahei" : "songti");
  if (settings.nFontHeight) view.insert("font_height", *settings.nFontHeight);
  if (settings.nContracts) market.insert("contracts", *settings.nContracts);
  if (settings.nRate) market.insert("rate", *settings.nRate);
  if (settings.nWidth) window.insert("width", *settings.nWidth);
  if (settings.nHeight) window.insert("height", *settings.nHeight);
  if (settings.nSlots) window.insert("slots", *settings.nSlots);
  toml::table root;
  // A section without values is left out altogether.
  if (!view.empty()) root.insert("view", std::move(view));
  if (!market.empty()) root.insert("market", std::move(market));
  if (!window.empty()) root.insert("window", std::move(window));

  const std::string strName = EchoText(strPath);
  std::string strWhy;
  if (!MakeFolders(strPath, strWhy)) {
    strError = "cannot write " + strName + ": " + strWhy;
    return false;
  }
  // Written beside and renamed over, so that a failed write never leaves a
  // half file where the settings were.
  const std::string strTemp = strPath + ".new";
  {
    // The inner block closes the stream before the rename, since Windows does not rename a file
    // that is still open this way. The flush brings out write errors, such as a full disk, while
    // the stream can still be tested.
    std::ofstream out(strTemp, std::ios::binary | std::ios::trunc);
    out << "# varnel's settings, kept between runs of varnel run; edit freely.\n" << root << "\n";
    out.flush();
    if (!out) {
      strError = "cannot write " + EchoText(strTemp);
      std::remove(strTemp.c_str());
      return false;
    }
  }
  if (std::rename(strTemp.c_str(), strPath.c_str()) != 0) {
    // The reason is taken from errno before std::remove, which could overwrite it.
    strError = "cannot write " + strName + ": " + std::strerror(errno);
    std::remove(strTemp.c_str());
    return false;
  }
  return true;
}

}  // namespace varnel
