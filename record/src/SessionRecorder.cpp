#include "SessionRecorder.h"

#include <cstdlib>

#include "wire/AnswerLayout.h"
#include "wire/HostCallbackTypes.h"

namespace {

// Bigger announced order answers than this are recorded without their bytes.
constexpr int64_t kMaxRecordedAnswer = 16 * 1024 * 1024;
constexpr int kMaxPathDepth = 16;

bool IsRecorded(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= 0x020E) || message == WM_TIMER || message == WM_COMMAND ||
         message == WM_SIZE || message == WM_PAINT;
}

std::string DefaultPath(HMODULE hProxy) {
  char szPath[MAX_PATH] = {};
  const DWORD nLength = GetModuleFileNameA(hProxy, szPath, MAX_PATH);
  std::string strPath(szPath, nLength < MAX_PATH ? nLength : 0);
  const size_t nSlash = strPath.find_last_of("\\/");
  strPath = nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1);
  SYSTEMTIME now;
  GetLocalTime(&now);
  char szName[80];
  wsprintfA(szName, "ZR_Arbitrage-%04u%02u%02u-%02u%02u%02u-%lu.zrr", now.wYear, now.wMonth, now.wDay, now.wHour,
            now.wMinute, now.wSecond, GetCurrentProcessId());
  return strPath + szName;
}

}  // namespace

CSessionRecorder &TheRecorder() {
  static CSessionRecorder recorder;
  return recorder;
}

void CSessionRecorder::Start(HMODULE hProxy) {
  if (m_bStarted) return;
  m_bStarted = true;
  QueryPerformanceFrequency(&m_liFrequency);
  QueryPerformanceCounter(&m_liStart);
  try {
    const char *pszPath = std::getenv(kPathVariable);
    const std::string strPath = pszPath != nullptr && pszPath[0] != '\0' ? std::string(pszPath) : DefaultPath(hProxy);
    if (!m_file.Open(strPath)) return;
    m_file.Append(varnel::RecordHeader());
    m_file.Append("# ZR_Arbitrage session record; varnel replay-session FILE plays it");
  } catch (...) {
  }
}

int64_t CSessionRecorder::NowMs() const {
  LARGE_INTEGER liNow;
  QueryPerformanceCounter(&liNow);
  if (m_liFrequency.QuadPart <= 0) return 0;
  return (liNow.QuadPart - m_liStart.QuadPart) * 1000 / m_liFrequency.QuadPart;
}

void CSessionRecorder::Write(varnel::RecordEntry &entry) {
  if (!m_bStarted || m_bEnded || m_file.IsFailed()) return;
  try {
    entry.nMs = NowMs();
    m_file.Append(varnel::FormatRecordEntry(entry));
  } catch (...) {
  }
}

void CSessionRecorder::Call(const char *pszName, std::vector<int64_t> values, const void *pBytes, size_t nBytes) {
  try {
    varnel::RecordEntry entry;
    entry.kind = varnel::RecordKind::Call;
    entry.strName = pszName;
    entry.values = std::move(values);
    if (pBytes != nullptr) {
      const BYTE *pb = static_cast<const BYTE *>(pBytes);
      entry.bytes.assign(pb, pb + nBytes);
    }
    Write(entry);
  } catch (...) {
  }
}

void CSessionRecorder::Return(int64_t nResult) {
  try {
    varnel::RecordEntry entry;
    entry.kind = varnel::RecordKind::Return;
    entry.values = {nResult};
    Write(entry);
  } catch (...) {
  }
}

void CSessionRecorder::Request(LPCSTR pszCode, short nMarket, int nRequest, const void *pBuffer, int nMode,
                               int nResult) {
  try {
    varnel::RecordEntry entry;
    entry.kind = varnel::RecordKind::Request;
    entry.strText = pszCode != nullptr ? pszCode : "";
    entry.values = {nMarket, nRequest, nMode, pBuffer != nullptr ? 1 : 0, nResult};
    // What the terminal may have written: the whole of a contract list or
    // a quote, and of the orders as much as it announced.
    int64_t nBytes = 0;
    if (pBuffer != nullptr && nMode != varnel::kModeSize) {
      nBytes = nRequest == varnel::kRequestContractList ? static_cast<int64_t>(varnel::kContractListBytes)
               : nRequest == varnel::kRequestQuote      ? static_cast<int64_t>(varnel::kQuoteBytes)
               : nRequest == varnel::kRequestArbOrders  ? m_nOrderBytes
                                                        : 0;
    }
    if (nBytes > 0 && nBytes <= kMaxRecordedAnswer) {
      const BYTE *pb = static_cast<const BYTE *>(pBuffer);
      entry.bytes.assign(pb, pb + nBytes);
    }
    if (nRequest == varnel::kRequestArbOrders && nMode == varnel::kModeSize) {
      m_nOrderBytes = static_cast<uint32_t>(nResult);
    }
    Write(entry);
  } catch (...) {
  }
}

void CSessionRecorder::Link(LPCSTR pszLink, int nLength, int nResult) {
  try {
    varnel::RecordEntry entry;
    entry.kind = varnel::RecordKind::Link;
    entry.strText = pszLink != nullptr ? pszLink : "";
    if (nLength >= 0 && static_cast<size_t>(nLength) < entry.strText.size()) {
      entry.strText.resize(static_cast<size_t>(nLength));
    }
    entry.values = {nResult};
    Write(entry);
  } catch (...) {
  }
}

void CSessionRecorder::NoteSlot(UINT nSlot, HWND hWndSlot) {
  try {
    InstallHooks();
    for (size_t i = 0; i < m_slots.size(); ++i) {
      if (m_slots[i].nSlot == nSlot) {
        m_slots[i].hWnd = hWndSlot;
        WritePlace(i);
        return;
      }
    }
    SlotPlace place;
    place.nSlot = nSlot;
    place.hWnd = hWndSlot;
    place.rc = RECT{0, 0, -1, -1};  // never written
    m_slots.push_back(place);
    WritePlace(m_slots.size() - 1);
  } catch (...) {
  }
}

void CSessionRecorder::NoteSlotPlace(UINT nSlot) {
  for (size_t i = 0; i < m_slots.size(); ++i) {
    if (m_slots[i].nSlot == nSlot) WritePlace(i);
  }
}

void CSessionRecorder::WritePlace(size_t nSlotIndex) {
  SlotPlace &place = m_slots[nSlotIndex];
  if (!IsWindow(place.hWnd)) return;
  const HWND hWndRoot = GetAncestor(place.hWnd, GA_ROOT);
  RECT rcRoot = {0, 0, 0, 0}, rcSlot = {0, 0, 0, 0};
  GetClientRect(hWndRoot, &rcRoot);
  GetClientRect(place.hWnd, &rcSlot);
  POINT pt = {0, 0};
  ClientToScreen(place.hWnd, &pt);
  ScreenToClient(hWndRoot, &pt);
  if (rcRoot.right != m_screen.cx || rcRoot.bottom != m_screen.cy) {
    m_screen = SIZE{rcRoot.right, rcRoot.bottom};
    varnel::RecordEntry entry;
    entry.kind = varnel::RecordKind::Screen;
    entry.values = {m_screen.cx, m_screen.cy};
    Write(entry);
  }
  const RECT rc = {pt.x, pt.y, pt.x + rcSlot.right, pt.y + rcSlot.bottom};
  if (EqualRect(&rc, &place.rc)) return;
  place.rc = rc;
  varnel::RecordEntry entry;
  entry.kind = varnel::RecordKind::Slot;
  entry.values = {place.nSlot, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top};
  Write(entry);
}

bool CSessionRecorder::PathOf(HWND hWnd, UINT &nSlot, std::string &strPath) const {
  std::string path;
  HWND hWndAt = hWnd;
  for (int nDepth = 0; hWndAt != NULL && nDepth < kMaxPathDepth; ++nDepth) {
    const HWND hWndParent = GetAncestor(hWndAt, GA_PARENT);
    if (hWndParent == NULL) return false;
    int nIndex = 0;
    for (HWND h = GetWindow(hWndAt, GW_HWNDPREV); h != NULL; h = GetWindow(h, GW_HWNDPREV)) ++nIndex;
    path = std::to_string(nIndex) + (path.empty() ? "" : "." + path);
    for (const SlotPlace &place : m_slots) {
      if (place.hWnd == hWndParent) {
        nSlot = place.nSlot;
        strPath = path;
        return true;
      }
    }
    hWndAt = hWndParent;
  }
  return false;
}

void CSessionRecorder::OnMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_nDepth > 0 || hWnd == NULL || m_bEnded) return;
  try {
    if (message == WM_WINDOWPOSCHANGED) {
      for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].hWnd == hWnd) WritePlace(i);
      }
      return;
    }
    if (!IsRecorded(message)) return;
    UINT nSlot = 0;
    std::string strPath;
    if (!PathOf(hWnd, nSlot, strPath)) return;
    varnel::RecordEntry entry;
    entry.kind = varnel::RecordKind::Message;
    entry.strPath = strPath;
    entry.values = {nSlot, message, static_cast<int64_t>(static_cast<uint32_t>(wParam)),
                    static_cast<int64_t>(static_cast<uint32_t>(lParam))};
    Write(entry);
  } catch (...) {
  }
}

LRESULT CALLBACK CSessionRecorder::CallWndProc(int nCode, WPARAM wParam, LPARAM lParam) {
  CSessionRecorder &recorder = TheRecorder();
  if (nCode == HC_ACTION && lParam != 0) {
    const CWPSTRUCT *pMsg = reinterpret_cast<const CWPSTRUCT *>(lParam);
    recorder.OnMessage(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
  }
  return CallNextHookEx(recorder.m_hCallWndHook, nCode, wParam, lParam);
}

LRESULT CALLBACK CSessionRecorder::GetMsgProc(int nCode, WPARAM wParam, LPARAM lParam) {
  CSessionRecorder &recorder = TheRecorder();
  // A message looked at and left in the queue comes again when taken.
  if (nCode == HC_ACTION && wParam == PM_REMOVE && lParam != 0) {
    const MSG *pMsg = reinterpret_cast<const MSG *>(lParam);
    recorder.OnMessage(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
  }
  return CallNextHookEx(recorder.m_hGetMsgHook, nCode, wParam, lParam);
}

void CSessionRecorder::InstallHooks() {
  if (m_bEnded || m_file.IsFailed()) return;
  const DWORD dwThread = GetCurrentThreadId();
  if (m_hCallWndHook == NULL) m_hCallWndHook = SetWindowsHookExA(WH_CALLWNDPROC, &CallWndProc, NULL, dwThread);
  if (m_hGetMsgHook == NULL) m_hGetMsgHook = SetWindowsHookExA(WH_GETMESSAGE, &GetMsgProc, NULL, dwThread);
}

void CSessionRecorder::RemoveHooks() {
  if (m_hCallWndHook != NULL) UnhookWindowsHookEx(m_hCallWndHook);
  if (m_hGetMsgHook != NULL) UnhookWindowsHookEx(m_hGetMsgHook);
  m_hCallWndHook = m_hGetMsgHook = NULL;
}

void CSessionRecorder::End() {
  RemoveHooks();
  if (!m_bStarted || m_bEnded) return;
  varnel::RecordEntry entry;
  entry.kind = varnel::RecordKind::End;
  Write(entry);
  m_bEnded = true;
  m_file.Close();
}
