// The crash report on Linux: a handler for the fatal signals, on a stack of
// its own so that a stack overflow can still be reported. It uses only
// async-signal-safe calls (write, _exit) and glibc's backtrace, loaded
// before the first fault so that it does not allocate then.
#include "util/CrashReport.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "util/CallMarker.h"
#include "util/FixedText.h"

namespace varnel {

namespace {

int g_nExitCode = 4;
alignas(16) char g_abyHandlerStack[64 * 1024];

void WriteAll(const char *psz, size_t nLength) {
  while (nLength > 0) {
    const ssize_t nWritten = write(STDERR_FILENO, psz, nLength);
    if (nWritten < 0 && errno == EINTR) continue;
    if (nWritten <= 0) return;
    psz += nWritten;
    nLength -= static_cast<size_t>(nWritten);
  }
}

const char *SignalWords(int nSignal) {
  switch (nSignal) {
    case SIGSEGV: return "SIGSEGV (an invalid memory access";
    case SIGBUS: return "SIGBUS (a bus error";
    case SIGFPE: return "SIGFPE (an arithmetic fault";
    case SIGILL: return "SIGILL (an illegal instruction";
    case SIGABRT: return "SIGABRT (aborted";
    default: return "a fatal signal (unexpected";
  }
}

void OnFatalSignal(int nSignal, siginfo_t *pInfo, void *) {
  const int nSavedErrno = errno;
  char szLine[1024];
  FixedText line(szLine, sizeof szLine);
  line.Add("varnel: crashed with ");
  line.Add(SignalWords(nSignal));
  if ((nSignal == SIGSEGV || nSignal == SIGBUS) && pInfo != nullptr) {
    line.Add(" at address ");
    line.AddHex(reinterpret_cast<uintptr_t>(pInfo->si_addr), 1);
  }
  line.Add(")");
  AddRunningCalls(line);
  line.Add("\nvarnel: backtrace:\n");
  WriteAll(line.Text(), line.Length());
  void *apFrames[64];
  const int nFrames = backtrace(apFrames, 64);
  backtrace_symbols_fd(apFrames, nFrames, STDERR_FILENO);
  FixedText end(szLine, sizeof szLine);
  end.Add("varnel: ending with exit code ");
  end.AddDecimal(g_nExitCode);
  end.Add("\n");
  WriteAll(end.Text(), end.Length());
  errno = nSavedErrno;
  _exit(g_nExitCode);
}

}  // namespace

void InstallCrashReport(int nExitCode) {
  g_nExitCode = nExitCode;
  // The first backtrace loads the unwinder, which allocates: not in the
  // handler.
  void *pFrame = nullptr;
  backtrace(&pFrame, 1);
  stack_t stack = {};
  stack.ss_sp = g_abyHandlerStack;
  stack.ss_size = sizeof g_abyHandlerStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action = {};
  action.sa_sigaction = &OnFatalSignal;
  // A fault inside the report ends the process the system's way.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int nSignal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    sigaction(nSignal, &action, nullptr);
  }
}

}  // namespace varnel
