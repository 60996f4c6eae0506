// The crash report on Windows: the process's unhandled-exception filter,
// and a handler for SIGABRT (abort, and the C++ runtime's terminate).
// Windows ignores an exception in a window procedure that it called back
// from the kernel (a WM_PAINT among them) and goes on as if the procedure
// had returned: so a fault in code outside the system's own modules while
// an export or a message is marked is reported at its first chance, by a
// vectored handler, before that can happen. The
// backtrace is the frame-pointer chain from the faulting context, each
// address as module+offset; frames of code built without frame pointers
// may end it early, so the words on the stack that point into a module's
// code follow it. Only Win32 calls that allocate nothing are used.
#include "util/CrashReport.h"

#include <windows.h>

#include <csignal>
#include <cstdint>

#include "util/CallMarker.h"
#include "util/FixedText.h"

namespace varnel {

namespace {

int g_nExitCode = 4;
constexpr int kMaxFrames = 32;
constexpr int kMaxStackWords = 2048;

void WriteAll(const FixedText &text) {
  DWORD dwWritten = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.Text(), static_cast<DWORD>(text.Length()), &dwWritten, NULL);
}

const char *ExceptionWords(DWORD dwCode) {
  switch (dwCode) {
    case EXCEPTION_ACCESS_VIOLATION: return "an access violation";
    case EXCEPTION_IN_PAGE_ERROR: return "a page that could not be read in";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "an integer division by zero";
    case EXCEPTION_INT_OVERFLOW: return "an integer overflow";
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "an illegal instruction";
    case EXCEPTION_PRIV_INSTRUCTION: return "a privileged instruction";
    case EXCEPTION_STACK_OVERFLOW: return "a stack overflow";
    case EXCEPTION_DATATYPE_MISALIGNMENT: return "a misaligned access";
    case EXCEPTION_BREAKPOINT: return "a breakpoint";
    default: return "an exception";
  }
}

// The executable image that holds address n, or NULL.
HMODULE CodeModule(uintptr_t n) {
  MEMORY_BASIC_INFORMATION info = {};
  if (VirtualQuery(reinterpret_cast<LPCVOID>(n), &info, sizeof info) != sizeof info) return NULL;
  const DWORD dwExecute = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  if (info.State != MEM_COMMIT || info.Type != MEM_IMAGE || (info.Protect & dwExecute) == 0) return NULL;
  return static_cast<HMODULE>(info.AllocationBase);
}

// "  module.dll+0x1234 (0x10001234)", or the bare address outside modules.
void AddFrame(FixedText &text, uintptr_t n) {
  text.Add("  ");
  const HMODULE hModule = CodeModule(n);
  char szPath[MAX_PATH] = {};
  if (hModule != NULL && GetModuleFileNameA(hModule, szPath, sizeof szPath) > 0) {
    const char *pszName = szPath;
    for (const char *p = szPath; *p != '\0'; ++p) {
      if (*p == '\\' || *p == '/') pszName = p + 1;
    }
    text.Add(pszName);
    text.Add("+");
    text.AddHex(n - reinterpret_cast<uintptr_t>(hModule), 1);
    text.Add(" (");
    text.AddHex(n, 8);
    text.Add(")\n");
    return;
  }
  text.AddHex(n, 8);
  text.Add("\n");
}

// The frame-pointer chain from nFrame, within the thread's stack, then the
// code addresses found on the stack above nStack.
void WriteBacktrace(uintptr_t nPc, uintptr_t nFrame, uintptr_t nStack) {
  // The thread's stack: its reservation starts at the allocation base, and
  // the committed pages around this frame reach its top.
  char szLine[512] = "";
  MEMORY_BASIC_INFORMATION stack = {};
  if (VirtualQuery(szLine, &stack, sizeof stack) != sizeof stack) return;
  const uintptr_t nLow = reinterpret_cast<uintptr_t>(stack.AllocationBase);
  const uintptr_t nHigh = reinterpret_cast<uintptr_t>(stack.BaseAddress) + stack.RegionSize;
  FixedText head(szLine, sizeof szLine);
  head.Add("varnel: backtrace:\n");
  WriteAll(head);
  FixedText first(szLine, sizeof szLine);
  AddFrame(first, nPc);
  WriteAll(first);
  for (int i = 0;
       i < kMaxFrames && nFrame >= nLow && nFrame + 2 * sizeof(uintptr_t) <= nHigh && nFrame % sizeof(uintptr_t) == 0;
       ++i) {
    const uintptr_t *pFrame = reinterpret_cast<const uintptr_t *>(nFrame);
    if (CodeModule(pFrame[1]) == NULL) break;
    FixedText line(szLine, sizeof szLine);
    AddFrame(line, pFrame[1]);
    WriteAll(line);
    if (pFrame[0] <= nFrame) break;
    nFrame = pFrame[0];
  }
  FixedText scan(szLine, sizeof szLine);
  scan.Add("varnel: code addresses on the stack:\n");
  WriteAll(scan);
  int nFound = 0;
  for (uintptr_t n = nStack & ~(sizeof(uintptr_t) - 1), nWords = 0;
       n >= nLow && n + sizeof(uintptr_t) <= nHigh && nWords < kMaxStackWords && nFound < kMaxFrames;
       n += sizeof(uintptr_t), ++nWords) {
    const uintptr_t nWord = *reinterpret_cast<const uintptr_t *>(n);
    if (CodeModule(nWord) == NULL) continue;
    FixedText line(szLine, sizeof szLine);
    AddFrame(line, nWord);
    WriteAll(line);
    ++nFound;
  }
}

void WriteFirstLine(const char *pszFault, DWORD dwCode, bool bWithCode) {
  char szLine[1024];
  FixedText line(szLine, sizeof szLine);
  line.Add("varnel: crashed with ");
  line.Add(pszFault);
  if (bWithCode) {
    line.Add(" (exception ");
    line.AddHex(dwCode, 8);
    line.Add(")");
  }
  AddRunningCalls(line);
  line.Add("\n");
  WriteAll(line);
}

[[noreturn]] void End() {
  char szLine[64];
  FixedText end(szLine, sizeof szLine);
  end.Add("varnel: ending with exit code ");
  end.AddDecimal(g_nExitCode);
  end.Add("\n");
  WriteAll(end);
  // Not ExitProcess: the faulty plug-in's clean-up must not run.
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(g_nExitCode));
  for (;;) {
  }
}

// Faults that end a program when nothing handles them; not the exceptions
// that code raises to be caught (C++ exceptions, debug output).
bool IsFault(DWORD dwCode) {
  switch (dwCode) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_STACK_OVERFLOW: return true;
    default: return false;
  }
}

// Whether address n is code of a module in the system's folder (the
// system probes pointers under handlers of its own).
bool IsSystemCode(uintptr_t n) {
  const HMODULE hModule = CodeModule(n);
  char szModule[MAX_PATH] = "", szSystem[MAX_PATH] = "";
  const UINT nSystem = GetSystemDirectoryA(szSystem, sizeof szSystem);
  if (hModule == NULL || nSystem == 0 || nSystem >= sizeof szSystem) return false;
  if (GetModuleFileNameA(hModule, szModule, sizeof szModule) == 0) return false;
  return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, szModule, static_cast<int>(nSystem), szSystem,
                        static_cast<int>(nSystem)) == CSTR_EQUAL;
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS *pPointers);

LONG CALLBACK OnFirstChance(EXCEPTION_POINTERS *pPointers) {
  const EXCEPTION_RECORD *pRecord = pPointers->ExceptionRecord;
  if (!IsFault(pRecord->ExceptionCode) || !CallMarker::AnyRunning() ||
      IsSystemCode(reinterpret_cast<uintptr_t>(pRecord->ExceptionAddress))) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  return OnUnhandledException(pPointers);
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS *pPointers) {
  const EXCEPTION_RECORD *pRecord = pPointers->ExceptionRecord;
  const DWORD dwCode = pRecord->ExceptionCode;
  char szFault[128];
  FixedText fault(szFault, sizeof szFault);
  fault.Add(ExceptionWords(dwCode));
  if (dwCode == EXCEPTION_ACCESS_VIOLATION && pRecord->NumberParameters >= 2) {
    const ULONG_PTR nKind = pRecord->ExceptionInformation[0];
    fault.Add(nKind == 0 ? " reading " : nKind == 8 ? " executing " : " writing ");
    fault.Add("address ");
    fault.AddHex(pRecord->ExceptionInformation[1], 1);
  }
  WriteFirstLine(fault.Text(), dwCode, true);
  const CONTEXT *pContext = pPointers->ContextRecord;
#if defined(_WIN64)
  WriteBacktrace(pContext->Rip, pContext->Rbp, pContext->Rsp);
#else
  WriteBacktrace(pContext->Eip, pContext->Ebp, pContext->Esp);
#endif
  End();
}

void OnAbort(int) {
  WriteFirstLine("SIGABRT (aborted)", 0, false);
  uintptr_t nHere = 0;
  WriteBacktrace(reinterpret_cast<uintptr_t>(&OnAbort), reinterpret_cast<uintptr_t>(__builtin_frame_address(0)),
                 reinterpret_cast<uintptr_t>(&nHere));
  End();
}

}  // namespace

void InstallCrashReport(int nExitCode) {
  g_nExitCode = nExitCode;
  // No dialog of the system's for a fault: the report says what happened.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  SetUnhandledExceptionFilter(&OnUnhandledException);
  AddVectoredExceptionHandler(1, &OnFirstChance);
  std::signal(SIGABRT, &OnAbort);
}

}  // namespace varnel
