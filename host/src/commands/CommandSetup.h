// From the command line's plain values and the saved settings to the
// terminal's options, and back from a terminal to the settings it shows.
#pragma once

#include <ostream>
#include <string>

#include "commands/CommandOptions.h"
#include "settings/SavedSettings.h"
#include "terminal/Terminal.h"

namespace varnel {

// The terminal the command asks for; the plug-in defaults to the one built
// beside varnel.
TerminalOptions MakeTerminalOptions(const CommandArgs &args);

// Makes slots 1 to nSlots and shows the view in each. Returns the first
// slot whose ZR_ShowModule returned 0, or 0 when every view was shown.
uint32_t ShowEverySlot(Terminal &terminal, int nSlots);
// The words for a slot whose ZR_ShowModule returned 0.
std::string NoViewWords(uint32_t nSlot);

// The plug-in built beside the running varnel.
std::string DefaultPluginPath();

// The saved settings a command starts from: read from SettingsPath() and put
// into args where the command line did not say otherwise. A damaged file
// gives one line on err and changes nothing (the defaults stay). Returns
// what was read (empty when nothing was), and sets bDamaged.
SavedSettings ApplySavedSettings(CommandArgs &args, const std::string &strCommand, std::ostream &err, bool &bDamaged);

// The settings args ask for, every key set.
SavedSettings SettingsOf(const CommandArgs &args);
// The settings a running terminal shows, every key set.
SavedSettings SettingsOf(Terminal &terminal, int nSlots);

// Saves into saved the keys that differ between start and now, and writes
// the file when any did. False with one line in strError when writing fails.
bool SaveChangedSettings(SavedSettings saved, const SavedSettings &start, const SavedSettings &now,
                         std::string &strError);

}  // namespace varnel
