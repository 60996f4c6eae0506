// The record's file: lines appended to a buffer in memory and written out
// when it grows, at most a second after the last write, and when closed.
// Everything runs on the terminal's user-interface thread; nothing locks.
// A file that cannot be opened or written never stops the terminal: the
// record ends there and the debugger output says so once.
#pragma once

#include <windows.h>

#include <string>

class CRecordFile {
 public:
  CRecordFile() = default;
  ~CRecordFile() { Close(); }
  CRecordFile(const CRecordFile &) = delete;
  CRecordFile &operator=(const CRecordFile &) = delete;

  // Opens (replacing) the file; false, said once, when it cannot.
  bool Open(const std::string &strPath);
  // One line, without its newline.
  void Append(const std::string &strLine);
  void Flush();
  void Close();
  bool IsFailed() const { return m_bFailed; }

 private:
  void Fail(const char *pszWhat, DWORD dwError);

  HANDLE m_hFile = INVALID_HANDLE_VALUE;
  std::string m_strPath;
  std::string m_strBuffer;
  ULONGLONG m_nLastFlushMs = 0;
  bool m_bFailed = false;
};
