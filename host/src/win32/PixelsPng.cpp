// PNG files on Windows through GDI+ (gdiplus.dll, on every Windows since
// XP): the system's own PNG encoder, so varnel.exe needs no library beside
// it. GDI+ tells only that a save failed, so the file is first opened for
// writing to learn why it cannot be.
#include "util/PixelsPng.h"

#include <windows.h>

#include <gdiplus.h>

#include "util/TextRectRecorder.h"
#include "util/EchoText.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// GDI+ is started once and shut down when the process ends.
class GdiplusSession {
 public:
  GdiplusSession() {
    GdiplusStartupInput input;
    m_bStarted = GdiplusStartup(&m_nToken, &input, nullptr) == Ok;
  }
  ~GdiplusSession() {
    if (m_bStarted) GdiplusShutdown(m_nToken);
  }
  GdiplusSession(const GdiplusSession &) = delete;
  GdiplusSession &operator=(const GdiplusSession &) = delete;
  bool Started() const { return m_bStarted; }

 private:
  ULONG_PTR m_nToken = 0;
  bool m_bStarted = false;
};

bool StartGdiplus() {
  static GdiplusSession session;
  return session.Started();
}

// GDI+'s PNG encoder.
const CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

std::wstring Wide(const std::string &str) {
  const int n = MultiByteToWideChar(CP_ACP, 0, str.c_str(), -1, nullptr, 0);
  std::wstring wide(n > 0 ? static_cast<size_t>(n) : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, str.c_str(), -1, &wide[0], n);
  return wide;
}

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
  if (!StartGdiplus()) {
    strError = "cannot write " + strName + ": GDI+ did not start";
    return false;
  }
  // 0x00RRGGBB in memory order is GDI+'s 32bppRGB (B, G, R, unused).
  GpBitmap *pImage = nullptr;
  Status status = GdipCreateBitmapFromScan0(nWidth, nHeight, nWidth * 4, PixelFormat32bppRGB,
                                            reinterpret_cast<BYTE *>(const_cast<uint32_t *>(pixels.data())), &pImage);
  if (status == Ok) {
    status = GdipSaveImageToFile(pImage, Wide(strPath).c_str(), &kPngEncoder, nullptr);
    GdipDisposeImage(pImage);
  }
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
