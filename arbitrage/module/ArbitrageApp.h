// The module's one application object. Constructed at load with no
// application name; InitInstance does only what CWinApp's does.
#pragma once

#include <afxwin.h>

class CArbitrageApp : public CWinApp {
 public:
  CArbitrageApp();

  BOOL InitInstance() override;
  // Closes every view still open.
  int ExitInstance() override;
};

extern CArbitrageApp theApp;
