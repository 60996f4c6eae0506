// The settings a user changes in varnel run (scheme, font, contracts, quote
// rate, window size, slots), kept between runs in a TOML file a person can
// edit: $XDG_CONFIG_HOME/varnel/settings.toml, or ~/.config/varnel/ when
// XDG_CONFIG_HOME is unset or empty.
//
//   [view]
//   scheme = "dark"          # or "light"
//   font = "songti"          # or "yahei"
//   font_height = 12         # 12, 14 or 16
//   [market]
//   contracts = 5            # 4 or 5
//   rate = 2                 # quote ticks a second, 0 to 100
//   [window]
//   width = 1280             # the screen, as --size
//   height = 800
//   slots = 2                # 1 to 9
//
// Every key is optional; a missing key keeps the default. The file is read
// and written with toml++ and never meets the platform's headers.
#pragma once

#include <optional>
#include <string>

namespace varnel {

struct SavedSettings {
  std::optional<bool> bLight;
  std::optional<bool> bYaHei;
  std::optional<int> nFontHeight;
  std::optional<int> nContracts;
  std::optional<int> nRate;
  std::optional<int> nWidth;
  std::optional<int> nHeight;
  std::optional<int> nSlots;

  bool operator==(const SavedSettings &other) const;
  bool operator!=(const SavedSettings &other) const { return !(*this == other); }
};

// Where the settings live; empty when neither XDG_CONFIG_HOME nor HOME says.
std::string SettingsPath();

enum class SettingsRead { Missing, Read, Damaged };

// Reads the file. A missing file is no error (Missing, settings empty). A
// damaged one, a key of the wrong type or out of range included, gives
// Damaged, empty settings and one line in strProblem naming the file, the
// line and what is wrong.
SettingsRead ReadSettings(const std::string &strPath, SavedSettings &settings, std::string &strProblem);

// Writes every key that has a value, making the folder when needed. False
// with one line in strError on failure.
bool WriteSettings(const std::string &strPath, const SavedSettings &settings, std::string &strError);

}  // namespace varnel
