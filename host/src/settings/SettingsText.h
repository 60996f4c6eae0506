// The settings file's text edited in place for the keys varnel owns, so that
// what a person wrote (comments, blank lines, keys and tables varnel does not
// know) stays as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnel {

struct SettingsKey {
  std::string strSection;  // "view", "market", "window"
  std::string strKey;
  std::string strValue;  // as TOML writes it: 12, "dark"
};

// For each key: the value of its "key = value" line inside "[section]" is
// replaced, the rest of the line (a comment) kept; a key not there is added
// after the last line of its section, and a section not there at the end.
// Only plain "[section]" headers and bare keys are recognised; a caller that
// needs certainty parses the result (dotted or quoted keys are left alone).
std::string MergeSettingsText(std::string_view text, const std::vector<SettingsKey> &keys);

}  // namespace varnel
