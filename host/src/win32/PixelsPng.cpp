// PNG files on Windows through GDI+ (gdiplus.dll, on every Windows since
// XP): the system's own PNG encoder, so varnel.exe needs no library beside
// it. GDI+ tells only that a save failed, so the file is first opened for
// writing to learn why it cannot be.
#include "util/PixelsPng.h"

#include <windows.h>

#include "GdiplusPng.h"

#include "util/TextRectRecorder.h"
#include "util/EchoText.h"

using Gdiplus::Ok;
using Gdiplus::Status;
using Gdiplus::Win32Error;

namespace {

std::string Reason(DWORD dwError) {
  switch (dwError) {
    case ERROR_ACCESS_DENIED: return "permission denied";
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME: return "no such folder";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "the disk is full";
    case ERROR_WRITE_PROTECT: return "the file system is read-only";
    case ERROR_FILENAME_EXCED_RANGE: return "the name is too long";
    case ERROR_SHARING_VIOLATION: return "another program has it open";
    default: return "the PNG could not be written (error " + std::to_string(dwError) + ")";
  }
}

// Empty when the file can be written, else why not.
std::string WhyNotWritable(const std::string &strPath) {
  const DWORD dwAttributes = GetFileAttributesA(strPath.c_str());
  if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return "it is a directory";
  }
  HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return Reason(GetLastError());
  CloseHandle(hFile);
  return "";
}

}  // namespace

bool SavePixelsPng(const std::vector<uint32_t> &pixels, int nWidth, int nHeight, const std::string &strPath,
                   std::string &strError) {
  const std::string strName = varnel::EchoText(strPath);
  if (nWidth < 1 || nHeight < 1 || pixels.size() < static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight)) {
    strError = "cannot write " + strName + ": no pixels";
    return false;
  }
  const std::string strWhy = WhyNotWritable(strPath);
  if (!strWhy.empty()) {
    strError = "cannot write " + strName + ": " + strWhy;
    return false;
  }
  if (!varnel::StartGdiplus()) {
    strError = "cannot write " + strName + ": GDI+ did not start";
    return false;
  }
  const Status status = varnel::SavePixelsWithGdiplus(pixels.data(), nWidth, nHeight, strPath);
  if (status != Ok) {
    DeleteFileA(strPath.c_str());
    strError = "cannot write " + strName + ": " +
               (status == Win32Error ? Reason(GetLastError()) : "the PNG could not be written");
    return false;
  }
  if (!varnel::WriteTextRectsFor(strPath)) {
    strError = "cannot write the text rectangles beside " + strName;
    return false;
  }
  return true;
}
