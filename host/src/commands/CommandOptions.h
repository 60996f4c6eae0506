// varnel's command line: the four commands and the options they share, in
// one table (CommandOptions.cpp) from which parsing, ranges, the error
// lines and --help all come.
//
//   --plugin PATH         the plug-in (default: the one built beside varnel)
//   --out FILE.png        where a snapshot goes
//   --size WxH            the screen, 64x64 to 8192x8192 (default 1280x800),
//                         at most 2^24 pixels (a window surface's limit)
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
//   --settings            snapshot and script: start from the saved settings
//   --until MS            replay-session: stop at this time of the record
//   --verbose             log every request, link and menu
//
// An unknown or repeated option is an error.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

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
  kOptSettings = 1u << 14,
  kOptUntil = 1u << 15,
};

enum class CommandKind { Info, Run, Snapshot, Script, ReplaySession };

// What the command line says, in plain values (no Win32 types here: the
// parser's headers stay apart from the platform's). CommandSetup.h turns it
// into the terminal's options.
struct CommandArgs {
  CommandKind kind = CommandKind::Run;
  std::string strPlugin;
  std::string strOut;
  int nWidth = 1280;
  int nHeight = 800;
  bool bLight = false;  // --scheme light
  int nContracts = 5;
  int nOrders = 6;
  uint64_t nSeed = 1;
  int nRate = 2;
  std::string strReplay;
  bool bVerbose = false;
  bool bSettings = false;
  // From the saved settings only (the settings panel's choices).
  bool bYaHei = false;   // the views' font: 微软雅黑 instead of 宋体
  int nFontHeight = 12;  // its character height in pixels
  int nScale = 1;
  int nFrames = 0;  // 0: until the window is closed
  int nSlots = 2;
  int nMeasureSeconds = 0;    // 0: no measurement
  int64_t nUntilMs = -1;      // replay-session: stop at this time of the record; -1: its end
  std::string strPositional;  // info and run: the plug-in; script: the scenario; replay-session: the record
  unsigned nGiven = 0;        // the CommandOption bits given on the command line
  bool Given(CommandOption option) const { return (nGiven & option) != 0; }
};

// Exit codes of every command (host/README lists them).
enum ExitCode : int {
  kExitDone = 0,
  kExitFailed = 1,    // an expectation failed, or an output could not be written
  kExitBadInput = 2,  // bad arguments, or an input file missing, unreadable or malformed
  kExitNoView = 3,    // the plug-in showed no view where asked (snapshot, script, run without a display)
  kExitCrashed = 4,   // the process crashed (a fatal signal, an unhandled exception), most often in the plug-in
};

// Parses argv (argv[0] is the program). Returns -1 when the command should
// run, with args filled; otherwise the exit code, after printing the usage
// (--help, -h) or the version (--version) on out, or one line on err.
int ParseCommandLine(int argc, const char *const *argv, CommandArgs &args, std::ostream &out, std::ostream &err);

// The version and the commit varnel prints for --version ("1.0.0.1 (commit
// 0123456789ab)").
const char *VarnelVersion();

}  // namespace varnel
