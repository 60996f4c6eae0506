// When a regular DLL's start-up steps run on Windows: the first step has a
// constructor priority and runs before the module's own static objects are
// constructed (the C runtime does that before DllMain); DllMain finishes the
// start-up when the process attaches and shuts down when it detaches,
// before the runtime destroys the static objects. DllMain runs under the
// loader lock: none of the steps loads a library or waits for a thread.
#include <windows.h>

#include <stddef.h>

#include "../dll_state.h"
#include "afx/wnd_backend.h"

// The module's own calls of malloc (its C++ runtime's included) come here
// (the link's --wrap=malloc), so that start-up can make one of them fail.
extern "C" void *__real_malloc(size_t nSize);
static volatile bool g_bFailNextMalloc = false;
extern "C" void *__wrap_malloc(size_t nSize) {
  if (g_bFailNextMalloc) {
    g_bFailNextMalloc = false;
    return NULL;
  }
  return __real_malloc(nSize);
}

// What the runtime sets up on first use with an allocation, set up now, on
// the loading thread (the terminal's user-interface thread), while memory is
// plentiful:
// - the C++ runtime throws out of memory from its emergency pool, whose lock
//   (and the unwinder's) the thread library initialises on first use, with
//   an allocation: when memory is already exhausted at the first throw, that
//   allocation fails, throws, and the process dies of stack overflow. One
//   exception thrown from the pool now sets both locks up, so that a later
//   out-of-memory throw allocates nothing;
// - thread-local variables (the exception globals, the module state and the
//   call depth of the MFC layer) get their storage on first use, and a
//   failure there aborts the process: the throw and one module call touch
//   them all.
static void PrepareForExhaustedMemory() {
  g_bFailNextMalloc = true;  // the exception's own allocation: from the pool
  try {
    throw 0;
  } catch (int) {
  }
  g_bFailNextMalloc = false;
  AFX_MAINTAIN_STATE2 call(afxdll::ModuleState());
}

extern "C" AFX_MODULE_STATE *AFXAPI AfxGetStaticModuleState() { return afxdll::ModuleState(); }

__attribute__((constructor(101))) static void AfxDllBeginStartup() { afxdll::BeginStartup(); }

// Windows keeps a DLL's window classes registered after FreeLibrary, with
// window procedures in the unloaded image: the classes AfxRegisterClass made
// go with the module, and so does the window layer's destruction hook. When the process ends (lpReserved not null)
// there is nothing left to protect.
extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
  if (dwReason == DLL_PROCESS_ATTACH) {
    PrepareForExhaustedMemory();
    afxdll::FinishStartup();
  }
  if (dwReason == DLL_PROCESS_DETACH) {
    afxdll::Shutdown();
    plat::afx::EndDestructionWatch();
    if (lpReserved == NULL) AfxUnregisterModuleClasses(hInstance);
  }
  return TRUE;
}
