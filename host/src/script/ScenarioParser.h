// The scenario language of the terminal: one command a line, words separated
// by blanks; a word starting with '#' begins a comment to the end of the line
// (a '#' inside a word, as in a pair link, is part of it). A UTF-8 byte-order
// mark at the start of the file is skipped.
//
//   show SLOT                      show the view in slot SLOT (1 to 4294967295)
//   arrange SLOT WIDTH HEIGHT      size the slot's view (0 to 16384 pixels)
//   quote [STEPS]                  STEPS quote ticks (default 1), then the quote refresh
//   quote CODE LATEST [REFERENCE]  set one contract's quote, then the quote refresh
//   reload [4|5]                   full reload, first switching to the list of 4 or 5
//   advance DURATION               move the platform clock: 250, 250ms or 3s
//   move|click|dblclick|rclick X Y [@SLOT]
//                                  pointer actions at desktop coordinates, or at
//                                  client coordinates of the view in SLOT; a
//                                  point off the screen or the view fails
//   menu ID|none                   answer the next popup menu with command ID, or
//                                  none; fails when that menu has no item ID, or
//                                  when no menu opens before the next menu line
//                                  or the end
//   snapshot FILE                  save the desktop's pixels as PNG
//   scheme dark|light              the settings panel's scheme choice: the plug-in
//                                  gets the new scheme (ZR_SetScheme) and, the
//                                  background having changed, its views are
//                                  closed and shown again
//   expect link PATH|none          the links since the last "expect link": just this
//                                  path (after the prefix), or none
//   expect requests R[*N]...|none  the requests since the last "expect requests",
//                                  in order; R*N stands for N times R
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "script/ScenarioCommand.h"

namespace varnel {

// Parses a whole scenario. On failure returns false, leaves commands empty
// and sets strError to one line "NAME:LINE: reason" (for an unreadable file
// "NAME: reason", the system's words for why it cannot be opened).
bool ParseScenario(std::istream &in, const std::string &strName, std::vector<ScenarioCommand> &commands,
                   std::string &strError);
bool ParseScenarioFile(const std::string &strPath, std::vector<ScenarioCommand> &commands, std::string &strError);

}  // namespace varnel
