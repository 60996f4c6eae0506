/*
 * Checks which module state is current as guards open and close and as a regular DLL is loaded and
 * freed. Each test puts a state of its own in force with a guard object, and leaving the scope
 * brings the previous one back. The DLL test reads what the library noted about its own start
 * through an exported function. It then hands over a probe that the library fills in while it is
 * being unloaded.
 */
#include <afxwin.h>

#include <string>

#include <gtest/gtest.h>

#include "state_dll.h"

namespace {

// FARPROC to the function's own type, through the generic function pointer
// type so that the compiler accepts the cast.
template <typename Func>
Func ProcAs(FARPROC proc) {
  return reinterpret_cast<Func>(reinterpret_cast<void (*)()>(proc));
}

// The path is relative, so the tests have to run in the directory that holds the library.
const char kStateLibrary[] = "./libzrtest_statedll.so";

TEST(ModuleState, ProgramStateIsCurrentUntilSwitchedAndGuardsNest) {
  AFX_MODULE_STATE *program = AfxGetModuleState();
  EXPECT_EQ(program, AfxGetStaticModuleState());
  EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleA(NULL));
  EXPECT_FALSE(program->m_bDLL);

  AFX_MODULE_STATE outer = {}, inner = {};
  {
    AFX_MANAGE_STATE(&outer);
    EXPECT_EQ(AfxGetModuleState(), &outer);
    {
      AFX_MAINTAIN_STATE2 guard(&inner);
      EXPECT_EQ(AfxGetModuleState(), &inner);
      EXPECT_EQ(guard.m_pPrevModuleState, &outer);
    }
    EXPECT_EQ(AfxGetModuleState(), &outer);
  }
  EXPECT_EQ(AfxGetModuleState(), program);
}

TEST(ModuleState, ResourceHandleIsPerState) {
  AFX_MODULE_STATE state = {};
  AFX_MANAGE_STATE(&state);
  const HINSTANCE h = reinterpret_cast<HINSTANCE>(0x5000);
  AfxSetResourceHandle(h);
  EXPECT_EQ(AfxGetResourceHandle(), h);
  EXPECT_EQ(state.m_hCurrentResourceHandle, h);
}

// The library's state is current while its application object is
// constructed and initialised; the loader's state comes back after the load
// and after the unload.
TEST(RegularDll, StartsAndStopsUnderItsOwnStateAndRestoresTheLoaders) {
  // A state other than the program's own, so that going back to the loader's state can be told
  // from falling back to the program's.
  AFX_MODULE_STATE loader = {};
  AFX_MANAGE_STATE(&loader);

  HMODULE h = AfxLoadLibrary(kStateLibrary);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(AfxGetModuleState(), &loader);

  auto record = ProcAs<StateDllRecordFunc>(GetProcAddress(h, "StateDll_Record"))();
  auto setProbe = ProcAs<StateDllSetExitProbeFunc>(GetProcAddress(h, "StateDll_SetExitProbe"));
  ASSERT_NE(setProbe, nullptr);
  // The pointer is copied out of the record now, because after the unload it is still compared,
  // though no longer followed.
  AFX_MODULE_STATE *dllState = record->pStaticState;
  ASSERT_NE(dllState, nullptr);
  EXPECT_NE(dllState, &loader);
  EXPECT_NE(dllState, AfxGetStaticModuleState());
  EXPECT_TRUE(dllState->m_bDLL);
  EXPECT_EQ(dllState->m_hCurrentInstanceHandle, h);
  EXPECT_EQ(dllState->m_hCurrentResourceHandle, h);
  EXPECT_NE(dllState->m_pCurrentWinApp, nullptr);

  EXPECT_EQ(record->pStateInConstructor, dllState);
  EXPECT_TRUE(record->bCurrentAppInConstructor);
  EXPECT_EQ(record->nInitInstanceCalls, 1);
  EXPECT_EQ(record->pStateInInitInstance, dllState);
  EXPECT_EQ(record->hInstance, h);
  ASSERT_NE(record->pszAppName, nullptr);
  EXPECT_EQ(std::string(record->pszAppName), "libzrtest_statedll");

  // The probe is the test's own memory, so it can still be read once the library is gone. It has
  // to be handed over before AfxFreeLibrary, which is when ExitInstance runs.
  StateDllExitProbe probe;
  setProbe(&probe);
  EXPECT_TRUE(AfxFreeLibrary(h));
  EXPECT_EQ(probe.nExitInstanceCalls, 1);
  EXPECT_EQ(probe.pStateInExitInstance, dllState);
  EXPECT_EQ(AfxGetModuleState(), &loader);
}

}  // namespace
