// The options the terminal's commands share, parsed strictly: every value
// is checked, and an unknown or repeated option is an error.
//
//   --plugin PATH         the plug-in (default: the one built beside varnel)
//   --out FILE.png        where a snapshot goes
//   --size WxH            the screen, 64x64 to 8192x8192 (default 1280x800)
//   --scheme dark|light   the colour scheme (default dark)
//   --contracts 4|5       the contract list (default 5)
//   --orders N            sample orders in the book, 0 to 200
//   --seed S              the market's random seed, 0 to 2^63-1
//   --rate R              quote ticks a second, 0 (none) to 100
//   --replay FILE.csv     quotes from a replay instead of the random walk
//   --scale 1|2           the desktop window's zoom
//   --frames N            the desktop presents N frames, saves the last to
//                         --out and ends (1 to 100000)
//   --slots N             slots shown, 1 to 9 (default 2)
//   --measure SECONDS     the desktop runs this long (1 to 3600 s of wall
//                         time), then reports frames a second and CPU used
//   --verbose             log every request, link and menu
#pragma once

#include <string>
#include <vector>

#include "terminal/Terminal.h"

namespace varnel {

enum CommandOption : unsigned {
  kOptPlugin = 1u << 0,
  kOptOut = 1u << 1,
  kOptSize = 1u << 2,
  kOptScheme = 1u << 3,
  kOptContracts = 1u << 4,
  kOptOrders = 1u << 5,
  kOptSeed = 1u << 6,
  kOptRate = 1u << 7,
  kOptReplay = 1u << 8,
  kOptScale = 1u << 9,
  kOptVerbose = 1u << 10,
  kOptFrames = 1u << 11,
  kOptSlots = 1u << 12,
  kOptMeasure = 1u << 13,
};

struct CommandArgs {
  TerminalOptions terminal;
  std::string strOut;
  int nScale = 1;
  int nFrames = 0; // 0: until the window is closed
  int nSlots = 2;
  int nMeasureSeconds = 0; // 0: no measurement
  std::vector<std::string> positional;
};

// Parses args (the words after the command's name) for the options in
// nAllowed and at most nMaxPositional other words. Starts from the defaults
// above with nDefaultOrders sample orders. On failure returns false with a
// one-line reason that names the option.
bool ParseCommandArgs(const std::vector<std::string> &args, unsigned nAllowed, size_t nMaxPositional,
                      int nDefaultOrders, CommandArgs &out, std::string &strError);

// The plug-in built beside the running varnel.
std::string DefaultPluginPath();

} // namespace varnel
