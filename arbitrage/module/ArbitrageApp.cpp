#include "module/ArbitrageApp.h"

CArbitrageApp theApp;

CArbitrageApp::CArbitrageApp() {}

BOOL CArbitrageApp::InitInstance() { return CWinApp::InitInstance(); }
