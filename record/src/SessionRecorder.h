// What the recording proxy writes: every export with its arguments and
// result, every request with the terminal's answer bytes, every link, and
// the messages the views receive from outside an export (mouse, timers,
// menu commands, sizes, paints), seen through two hooks on the terminal's
// user-interface thread. Each line has its time in milliseconds from the
// first call. One object for the module, used on that thread only.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "RecordFile.h"
#include "record/SessionRecord.h"

class CSessionRecorder {
 public:
  // The environment variable naming the record's file; without it the
  // record goes beside the proxy, named after the time and the process.
  static constexpr const char *kPathVariable = "ZR_ARBITRAGE_RECORD";

  // Opens the record on the first call; hProxy: the proxy's module.
  void Start(HMODULE hProxy);
  void Call(const char *pszName, std::vector<int64_t> values, const void *pBytes = nullptr, size_t nBytes = 0);
  void Return(int64_t nResult);
  void Request(LPCSTR pszCode, short nMarket, int nRequest, const void *pBuffer, int nMode, int nResult);
  void Link(LPCSTR pszLink, int nLength, int nResult);
  // A slot the terminal showed the view in: its place is recorded now and
  // whenever its window moves.
  void NoteSlot(UINT nSlot, HWND hWndSlot);
  // The slot's place, recorded when it changed (ZR_ArrangeWnd).
  void NoteSlotPlace(UINT nSlot);
  void Flush() { m_file.Flush(); }
  // The end line, the file closed, the hooks removed.
  void End();
  void RemoveHooks();

  // Exports nest: messages seen inside one are its own doing.
  void Enter() { ++m_nDepth; }
  void Leave() { --m_nDepth; }

 private:
  static LRESULT CALLBACK CallWndProc(int nCode, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK GetMsgProc(int nCode, WPARAM wParam, LPARAM lParam);
  void InstallHooks();
  void OnMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Write(varnel::RecordEntry &entry);
  int64_t NowMs() const;
  // The slot whose window holds hWnd, and hWnd's path under it; false when
  // it is no view's window.
  bool PathOf(HWND hWnd, UINT &nSlot, std::string &strPath) const;
  void WritePlace(size_t nSlotIndex);

  struct SlotPlace {
    UINT nSlot = 0;
    HWND hWnd = NULL;
    RECT rc = {0, 0, 0, 0};  // in the top-level window's client area
  };

  CRecordFile m_file;
  bool m_bStarted = false;
  bool m_bEnded = false;
  LARGE_INTEGER m_liStart = {};
  LARGE_INTEGER m_liFrequency = {};
  int m_nDepth = 0;
  HHOOK m_hCallWndHook = NULL;
  HHOOK m_hGetMsgHook = NULL;
  std::vector<SlotPlace> m_slots;
  SIZE m_screen = {0, 0};
  int64_t m_nOrderBytes = 0;  // the last size the terminal announced for request 117
};

// The module's one recorder.
CSessionRecorder &TheRecorder();
