// The terminal's last words when the process crashes, most often inside the
// plug-in: on Linux a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT), on Windows an exception nothing handled, or an abort. One line
// on stderr names the fault and the export or message that was running
// (CallMarker.h), a backtrace follows, and the process ends with the exit
// code given. The report allocates nothing.
#pragma once

namespace varnel {

// Installs the report for the rest of the process's life.
void InstallCrashReport(int nExitCode);

}  // namespace varnel
