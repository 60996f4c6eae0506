#include <afxwin.h>

#include <map>
#include <mutex>

namespace {

// Which module state each application object registered with, so that it
// leaves the same state however the thread's current state stands when it
// is destroyed.
std::mutex g_mutex;
std::map<const CWinApp *, AFX_MODULE_STATE *> &Owners() {
  static std::map<const CWinApp *, AFX_MODULE_STATE *> owners;
  return owners;
}

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName), m_hInstance(NULL) {
  AFX_MODULE_STATE *state = AfxGetModuleState();
  state->m_pCurrentWinApp = this;
  state->m_lpszCurrentAppName = lpszAppName;
  m_hInstance = state->m_hCurrentInstanceHandle;
  std::lock_guard<std::mutex> lock(g_mutex);
  Owners()[this] = state;
}

CWinApp::~CWinApp() {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = Owners().find(this);
  if (it == Owners().end()) return;
  if (it->second->m_pCurrentWinApp == this) {
    it->second->m_pCurrentWinApp = nullptr;
    it->second->m_lpszCurrentAppName = nullptr;
  }
  Owners().erase(it);
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }
