#include "settings/SettingsText.h"

namespace varnel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsBareKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

size_t SkipBlanks(std::string_view line, size_t i) {
  while (i < line.size() && IsBlank(line[i])) ++i;
  return i;
}

// The name of a "[name]" header line, or empty. An array table "[[name]]"
// is a section too, but never one of ours: it yields "[[".
std::string HeaderName(std::string_view line) {
  size_t i = SkipBlanks(line, 0);
  if (i >= line.size() || line[i] != '[') return "";
  if (i + 1 < line.size() && line[i + 1] == '[') return "[[";
  const size_t nStart = SkipBlanks(line, i + 1);
  size_t nEnd = nStart;
  while (nEnd < line.size() && (IsBareKeyChar(line[nEnd]) || line[nEnd] == '.')) ++nEnd;
  const size_t nClose = SkipBlanks(line, nEnd);
  if (nClose >= line.size() || line[nClose] != ']') return "[[";  // some other header: not ours
  return std::string(line.substr(nStart, nEnd - nStart));
}

// The value's place in a "key = value" line for this key: [nFrom, nTo).
bool FindValue(std::string_view line, const std::string &strKey, size_t &nFrom, size_t &nTo) {
  size_t i = SkipBlanks(line, 0);
  if (line.compare(i, strKey.size(), strKey) != 0) return false;
  i += strKey.size();
  if (i < line.size() && IsBareKeyChar(line[i])) return false;
  i = SkipBlanks(line, i);
  if (i >= line.size() || line[i] != '=') return false;
  nFrom = SkipBlanks(line, i + 1);
  nTo = nFrom;
  if (nTo < line.size() && (line[nTo] == '"' || line[nTo] == '\'')) {
    const char cQuote = line[nTo];
    nTo = line.find(cQuote, nTo + 1);
    nTo = nTo == std::string_view::npos ? line.size() : nTo + 1;
  } else {
    while (nTo < line.size() && !IsBlank(line[nTo]) && line[nTo] != '#') ++nTo;
  }
  return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t nStart = 0;
  while (nStart < text.size()) {
    size_t nEnd = text.find('\n', nStart);
    if (nEnd == std::string_view::npos) nEnd = text.size();
    lines.emplace_back(text.substr(nStart, nEnd - nStart));
    nStart = nEnd + 1;
  }
  return lines;
}

bool IsContent(const std::string &line) {
  const size_t i = SkipBlanks(line, 0);
  return i < line.size() && line[i] != '#' && line[i] != '\r';
}

}  // namespace

std::string MergeSettingsText(std::string_view text, const std::vector<SettingsKey> &keys) {
  std::vector<std::string> lines = SplitLines(text);
  for (const SettingsKey &key : keys) {
    std::string strSection;
    size_t nLastOfSection = std::string::npos;  // the last content line of the key's section
    bool bSection = false, bDone = false;
    for (size_t n = 0; n < lines.size() && !bDone; ++n) {
      const std::string strHeader = HeaderName(lines[n]);
      if (!strHeader.empty()) {
        strSection = strHeader;
        if (strSection == key.strSection) {
          bSection = true;
          nLastOfSection = n;
        }
        continue;
      }
      if (strSection != key.strSection) continue;
      size_t nFrom = 0, nTo = 0;
      if (bSection && FindValue(lines[n], key.strKey, nFrom, nTo)) {
        lines[n].replace(nFrom, nTo - nFrom, key.strValue);
        bDone = true;
      } else if (bSection && IsContent(lines[n])) {
        nLastOfSection = n;
      }
    }
    if (bDone) continue;
    const std::string strLine = key.strKey + " = " + key.strValue;
    if (bSection) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(nLastOfSection) + 1, strLine);
    } else {
      if (!lines.empty() && IsContent(lines.back())) lines.emplace_back();
      lines.push_back("[" + key.strSection + "]");
      lines.push_back(strLine);
    }
  }
  std::string strText;
  for (const std::string &line : lines) strText += line + "\n";
  return strText;
}

}  // namespace varnel
