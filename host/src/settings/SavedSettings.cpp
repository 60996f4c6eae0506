#include "settings/SavedSettings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <toml++/toml.h>

#include "settings/ConfigFolder.h"
#include "settings/SettingsText.h"
#include "util/EchoText.h"

namespace varnel {

namespace {

const char kFileComment[] = "# varnel's settings, kept between runs of varnel run; edit freely.\n";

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

// Reads the keys from a file's text; strName names the file in a problem.
SettingsRead ParseSettingsText(const std::string &strText, const std::string &strPath, SavedSettings &settings,
                               std::string &strProblem) {
  settings = SavedSettings();
  const std::string strName = EchoText(strPath);
  toml::table table;
  try {
    table = toml::parse(strText, strPath);
  } catch (const toml::parse_error &error) {
    strProblem = strName + ": line " + std::to_string(error.source().begin.line) + ": " + EchoText(error.description());
    return SettingsRead::Damaged;
  }
  SavedSettings read;
  std::string strWhat;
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

// The whole file; Missing when there is none, Damaged (with the system's
// reason) when it is there but cannot be read.
SettingsRead ReadWholeFile(const std::string &strPath, std::string &strText, std::string &strProblem) {
  strText.clear();
  errno = 0;
  std::ifstream in(strPath, std::ios::binary);
  if (!in) {
    const int nError = errno;
    if (nError == 0 || nError == ENOENT || nError == ENOTDIR) return SettingsRead::Missing;
    strProblem = "cannot read " + EchoText(strPath) + ": " + std::strerror(nError);
    return SettingsRead::Damaged;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad() || std::filesystem::is_directory(strPath)) {
    strProblem = "cannot read " + EchoText(strPath) + ": " + std::strerror(EISDIR);
    return SettingsRead::Damaged;
  }
  strText = text.str();
  return SettingsRead::Read;
}

// True when every key set in wanted reads back as set.
bool HasEveryKey(const SavedSettings &read, const SavedSettings &wanted) {
  auto same = [](const auto &got, const auto &want) { return !want || got == want; };
  return same(read.bLight, wanted.bLight) && same(read.bYaHei, wanted.bYaHei) &&
         same(read.nFontHeight, wanted.nFontHeight) && same(read.nContracts, wanted.nContracts) &&
         same(read.nRate, wanted.nRate) && same(read.nWidth, wanted.nWidth) && same(read.nHeight, wanted.nHeight) &&
         same(read.nSlots, wanted.nSlots);
}

std::vector<SettingsKey> KeysOf(const SavedSettings &settings) {
  std::vector<SettingsKey> keys;
  auto quoted = [](const char *psz) { return std::string("\"") + psz + "\""; };
  if (settings.bLight) keys.push_back({"view", "scheme", quoted(*settings.bLight ? "light" : "dark")});
  if (settings.bYaHei) keys.push_back({"view", "font", quoted(*settings.bYaHei ? "yahei" : "songti")});
  if (settings.nFontHeight) keys.push_back({"view", "font_height", std::to_string(*settings.nFontHeight)});
  if (settings.nContracts) keys.push_back({"market", "contracts", std::to_string(*settings.nContracts)});
  if (settings.nRate) keys.push_back({"market", "rate", std::to_string(*settings.nRate)});
  if (settings.nWidth) keys.push_back({"window", "width", std::to_string(*settings.nWidth)});
  if (settings.nHeight) keys.push_back({"window", "height", std::to_string(*settings.nHeight)});
  if (settings.nSlots) keys.push_back({"window", "slots", std::to_string(*settings.nSlots)});
  return keys;
}

// The file as toml++ writes it: the old file's tables and keys with ours
// set over them. Comments are lost; used only where the text cannot be
// edited in place (keys written in a form the editor does not know).
std::string RewrittenText(const std::string &strOld, const std::vector<SettingsKey> &keys) {
  toml::table root;
  try {
    root = toml::parse(strOld);
  } catch (const toml::parse_error &) {
    root = toml::table();
  }
  for (const SettingsKey &key : keys) {
    toml::table *pSection = root[key.strSection].as_table();
    if (pSection == nullptr) {
      root.insert_or_assign(key.strSection, toml::table());
      pSection = root[key.strSection].as_table();
    }
    if (key.strValue[0] == '"') {
      pSection->insert_or_assign(key.strKey, key.strValue.substr(1, key.strValue.size() - 2));
    } else {
      pSection->insert_or_assign(key.strKey, static_cast<int64_t>(std::stoll(key.strValue)));
    }
  }
  std::ostringstream text;
  text << kFileComment << root << "\n";
  return text.str();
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
  settings = SavedSettings();
  std::string strText;
  const SettingsRead read = ReadWholeFile(strPath, strText, strProblem);
  return read == SettingsRead::Read ? ParseSettingsText(strText, strPath, settings, strProblem) : read;
}

bool WriteSettings(const std::string &strPath, const SavedSettings &settings, std::string &strError) {
  std::string strOld, strProblem;
  if (ReadWholeFile(strPath, strOld, strProblem) == SettingsRead::Damaged) {
    strError = "not writing the settings: " + strProblem;
    return false;
  }
  const std::vector<SettingsKey> keys = KeysOf(settings);
  std::string strNew = MergeSettingsText(strOld.empty() ? std::string(kFileComment) : strOld, keys);
  SavedSettings check;
  if (ParseSettingsText(strNew, strPath, check, strProblem) != SettingsRead::Read || !HasEveryKey(check, settings)) {
    strNew = RewrittenText(strOld, keys);
  }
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
    std::ofstream out(strTemp, std::ios::binary | std::ios::trunc);
    out << strNew;
    out.flush();
    if (!out) {
      strError = "cannot write " + EchoText(strTemp);
      std::remove(strTemp.c_str());
      return false;
    }
  }
  if (std::rename(strTemp.c_str(), strPath.c_str()) != 0) {
    strError = "cannot write " + strName + ": " + std::strerror(errno);
    std::remove(strTemp.c_str());
    return false;
  }
  return true;
}

}  // namespace varnel
