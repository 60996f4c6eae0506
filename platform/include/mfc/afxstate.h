// MFC's base classes, message-map records and module state.
//
// A regular DLL has a module state of its own: its instance and resource
// handles, its application object and its window maps. Each export switches
// the calling thread to it (AFX_MANAGE_STATE) and the guard restores the
// caller's state on every way out of the scope.
#pragma once

#include <windows.h>
#include <afxmsg_.h>

#define AFXAPI
#define AFX_CDECL
// The slice lives in the platform library on Linux, whose entry points are
// marked for export, and inside the module itself on Windows, where it
// exports nothing.
#ifdef PLATAPI
#define AFX_SLICE_API PLATAPI
#else
#define AFX_SLICE_API
#endif
#define AFX_CLASS_EXPORT AFX_SLICE_API
#define AFX_STATIC static

class CWinApp;
class CCmdTarget;

class AFX_CLASS_EXPORT CObject {
 public:
  virtual ~CObject();

 protected:
  CObject() = default;

 private:
  CObject(const CObject &) = delete;
  CObject &operator=(const CObject &) = delete;
};

// A handler as stored in a message map; the signature code (AfxSig) says how
// the dispatcher cracks the message's parameters before the call.
typedef void (CCmdTarget::*AFX_PMSG)(void);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message, or WM_COMMAND for command entries
  UINT nCode;     // notification code for WM_COMMAND entries, else 0
  UINT nID;       // control or command id, 0 for window messages
  UINT nLastID;   // last id of a range entry, else nID
  UINT_PTR nSig;  // an AfxSig value
  AFX_PMSG pfn;   // the handler
};

struct AFX_MSGMAP {
  const AFX_MSGMAP *(PASCAL *pfnGetBaseMap)();  // null for CCmdTarget's own map
  const AFX_MSGMAP_ENTRY *lpEntries;            // ends with an AfxSig_end entry
};

#define DECLARE_MESSAGE_MAP()                          \
 protected:                                            \
  static const AFX_MSGMAP *PASCAL GetThisMessageMap(); \
  const AFX_MSGMAP *GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP *theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP *PASCAL theClass::GetThisMessageMap() {                          \
    typedef theClass ThisClass;                                                     \
    typedef baseClass TheBaseClass;                                                 \
    (void)sizeof(ThisClass);                                                        \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                       \
  { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 }                                                       \
  }                                                                                             \
  ;                                                                                             \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                           \
  }

class AFX_CLASS_EXPORT CCmdTarget : public CObject {
 public:
  CCmdTarget();
  ~CCmdTarget() override;

  // Routes a command (WM_COMMAND with an id) through this object's map and
  // its base classes' maps; TRUE when a handler took it.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void *pExtra, void *pHandlerInfo);

 protected:
  static const AFX_MSGMAP *PASCAL GetThisMessageMap();
  virtual const AFX_MSGMAP *GetMessageMap() const;
};

class AFX_CLASS_EXPORT CWinApp : public CCmdTarget {
 public:
  // Registers itself as the application of the module state current at
  // construction (the module's own while a DLL starts up).
  explicit CWinApp(LPCTSTR lpszAppName = NULL);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  virtual int ExitInstance();

  LPCTSTR m_pszAppName;
  HINSTANCE m_hInstance;
};

struct AFX_MODULE_STATE {
  HINSTANCE m_hCurrentInstanceHandle;
  HINSTANCE m_hCurrentResourceHandle;
  LPCTSTR m_lpszCurrentAppName;
  CWinApp *m_pCurrentWinApp;
  BOOL m_bDLL;
  // Owned by the window layer: this module's permanent and temporary
  // HWND-to-CWnd maps, created on first use.
  void *m_pWindowMaps;
};

// The module state current on the calling thread; the program's own until
// something switches it.
AFX_SLICE_API AFX_MODULE_STATE *AFXAPI AfxGetModuleState();
// Makes pNewState current and returns the state it replaces.
AFX_SLICE_API AFX_MODULE_STATE *AFXAPI AfxSetModuleState(AFX_MODULE_STATE *pNewState);
// The calling module's own state: a DLL linked with the regular-DLL start-up
// gets its own; the program gets the platform's.
extern "C" AFX_MODULE_STATE *AFXAPI AfxGetStaticModuleState();

struct AFX_CLASS_EXPORT AFX_MAINTAIN_STATE2 {
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE *pNewState);
  ~AFX_MAINTAIN_STATE2();
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2 &) = delete;
  AFX_MAINTAIN_STATE2 &operator=(const AFX_MAINTAIN_STATE2 &) = delete;

  AFX_MODULE_STATE *m_pPrevModuleState;
};
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p);

AFX_SLICE_API CWinApp *AFXAPI AfxGetApp();
AFX_SLICE_API LPCTSTR AFXAPI AfxGetAppName();
AFX_SLICE_API HINSTANCE AFXAPI AfxGetInstanceHandle();
AFX_SLICE_API HINSTANCE AFXAPI AfxGetResourceHandle();
AFX_SLICE_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
AFX_SLICE_API HINSTANCE AFXAPI AfxLoadLibrary(LPCTSTR lpszModuleName);
AFX_SLICE_API BOOL AFXAPI AfxFreeLibrary(HINSTANCE hInstLib);
