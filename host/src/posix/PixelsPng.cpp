/*
 * Saves 32-bit pixels as a PNG by selecting them as a bitmap into a memory device context, then
 * writes the text rectangles that go with the picture. A failure returns false with one line in
 * strError, for which Reason turns errno into words.
 */
#include "util/PixelsPng.h"

#include <windows.h>
#include <plathost.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "util/EchoText.h"
#include "util/TextRectRecorder.h"

namespace {

// The PNG library reports a failed write on stderr itself; the terminal says
// why in its own line instead, so stderr is closed to it for the call.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    m_nSaved = dup(STDERR_FILENO);
    const int nNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only when the old stderr was saved, since otherwise it could not be put back.
    if (m_nSaved >= 0 && nNull >= 0) dup2(nNull, STDERR_FILENO);
    if (nNull >= 0) close(nNull);
  }
  ~QuietStderr() {
    // Flushed while stderr still points at /dev/null, so buffered library output does not reach
    // the terminal.
    std::fflush(stderr);
    if (m_nSaved >= 0) {
      dup2(m_nSaved, STDERR_FILENO);
      close(m_nSaved);
    }
  }
  QuietStderr(const QuietStderr &) = delete;
  QuietStderr &operator=(const QuietStderr &) = delete;

 private:
  int m_nSaved = -1;
};

std::string Reason(int nErrno) {
  switch (nErrno) {
    case EISDIR: return "it is a directory";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOENT: return "no such folder";
    case ENOTDIR: return "a part of the path is not a folder";
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EROFS: return "the file system is read-only";
    case ENAMETOOLONG: return "the name is too long";
    default: return nErrno != 0 ? std::strerror(nErrno) : "the PNG could not be written";
  }
}

}  // namespace

bool SavePixelsPng(const std::vector<uint32_t> &pixels, int nWidth, int nHeight, const std::string &strPath,
                   std::string &strError) {
  const std::string strName = varnel::EchoText(strPath);
  struct stat st = {};
  if (stat(strPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    strError = "cannot write " + strName + ": " + Reason(EISDIR);
    return false;
  }
  // Reads nWidth * nHeight values, so pixels must hold at least that many.
  HBITMAP hBitmap = CreateBitmap(nWidth, nHeight, 1, 32, pixels.data());
  HDC hdc = CreateCompatibleDC(NULL);
  HGDIOBJ hOld = SelectObject(hdc, hBitmap);
  BOOL bSaved = FALSE;
  int nErrno = 0;
  {
    QuietStderr quiet;
    // Cleared so that an older error is not reported; zero afterwards gives Reason's general text.
    errno = 0;
    bSaved = PlatSaveDCPng(hdc, strPath.c_str());
    // Taken before quiet is destroyed, as its flush and descriptor calls can change errno.
    nErrno = errno;
  }
  // GDI does not delete a bitmap that is still selected into a device context.
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  DeleteObject(hBitmap);
  if (!bSaved) {
    strError = "cannot write " + strName + ": " + Reason(nErrno);
    return false;
  }
  // The PNG is already written at this point and stays there on failure.
  if (!varnel::WriteTextRectsFor(strPath)) {
    strError = "cannot write the text rectangles beside " + strName;
    return false;
  }
  return true;
}
