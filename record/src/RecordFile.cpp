#include "RecordFile.h"

namespace {

constexpr size_t kFlushBytes = 64 * 1024;
constexpr ULONGLONG kFlushIntervalMs = 1000;

}  // namespace

bool CRecordFile::Open(const std::string &strPath) {
  m_strPath = strPath;
  // The path is taken as it stands: a file name, nothing interpreted.
  m_hFile =
      CreateFileA(strPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (m_hFile == INVALID_HANDLE_VALUE) {
    Fail("cannot open", GetLastError());
    return false;
  }
  m_nLastFlushMs = GetTickCount64();
  return true;
}

void CRecordFile::Append(const std::string &strLine) {
  if (m_bFailed || m_hFile == INVALID_HANDLE_VALUE) return;
  try {
    m_strBuffer += strLine;
    m_strBuffer += '\n';
  } catch (...) {
    Fail("no memory for", ERROR_NOT_ENOUGH_MEMORY);
    return;
  }
  if (m_strBuffer.size() >= kFlushBytes || GetTickCount64() - m_nLastFlushMs >= kFlushIntervalMs) Flush();
}

void CRecordFile::Flush() {
  m_nLastFlushMs = GetTickCount64();
  if (m_bFailed || m_hFile == INVALID_HANDLE_VALUE || m_strBuffer.empty()) return;
  size_t nDone = 0;
  while (nDone < m_strBuffer.size()) {
    DWORD dwWritten = 0;
    const DWORD dwWant = static_cast<DWORD>(m_strBuffer.size() - nDone);
    if (!WriteFile(m_hFile, m_strBuffer.data() + nDone, dwWant, &dwWritten, NULL) || dwWritten == 0) {
      Fail("cannot write", GetLastError());
      return;
    }
    nDone += dwWritten;
  }
  m_strBuffer.clear();
}

void CRecordFile::Close() {
  Flush();
  if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
  m_hFile = INVALID_HANDLE_VALUE;
}

void CRecordFile::Fail(const char *pszWhat, DWORD dwError) {
  if (m_bFailed) return;
  m_bFailed = true;
  m_strBuffer.clear();
  m_strBuffer.shrink_to_fit();
  char szLine[600];
  wsprintfA(szLine, "ZR_Arbitrage record: %s the record file (error %lu); the plug-in runs on, not recorded: ", pszWhat,
            dwError);
  OutputDebugStringA(szLine);
  OutputDebugStringA(m_strPath.c_str());
  OutputDebugStringA("\n");
}
