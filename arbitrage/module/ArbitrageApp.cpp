#include "module/ArbitrageApp.h"

#include "module/ExportGuard.h"
#include "module/WindowRegistry.h"

CArbitrageApp theApp;

CArbitrageApp::CArbitrageApp() {}

BOOL CArbitrageApp::InitInstance() { return CWinApp::InitInstance(); }

// The module is being unloaded. A terminal closes its views first; one that
// did not would leave windows whose handlers and objects go with the
// module's code, so they are closed here.
int CArbitrageApp::ExitInstance() {
  try {
    GetWindowRegistry().CloseAll();
  } catch (...) {
    ReportStoppedException("ExitInstance");
  }
  return CWinApp::ExitInstance();
}
