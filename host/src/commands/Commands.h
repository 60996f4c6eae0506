// The terminal's commands besides info. Each takes the words after its
// name, writes one line to err on failure, and returns the process's exit
// code: 0 done, 1 failed (a failed expectation, a file that cannot be
// written, a plug-in that cannot be loaded), 2 bad arguments or a
// malformed scenario.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace varnel {

// varnel snapshot --out FILE.png [--size WxH] [--scheme dark|light]
//   [--contracts 4|5] [--orders N] [--seed S] [--rate R] [--replay FILE]
//   [--slots N] [--plugin PATH] [--verbose]
int RunSnapshotCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// varnel script FILE [--plugin PATH] [--size WxH] [--scheme dark|light]
//   [--contracts 4|5] [--orders N] [--seed S] [--rate R] [--replay FILE]
//   [--verbose]
// Exit code 3: the plug-in showed no view where the scenario asked for one.
int RunScriptCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// varnel run [PLUGIN] [--scale 1|2] [--size WxH] [--scheme dark|light]
//   [--contracts 4|5] [--orders N] [--seed S] [--rate R] [--replay FILE]
//   [--slots N] [--out FILE.png] [--frames N] [--measure SECONDS] [--verbose]
// Without a display: one line saying so, and a snapshot instead (--out, or
// varnel-run.png in the current directory).
int RunDesktopCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// The snapshot's fixed course: slots 1 to --slots shown, then this long on the
// platform clock, at two quote ticks a second unless --rate says otherwise.
constexpr int kSnapshotQuoteRate = 2;
constexpr int kSnapshotAdvanceMs = 1500;

} // namespace varnel
