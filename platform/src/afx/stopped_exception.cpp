/*
 * Turns an exception caught at a system boundary into one line of debugger text, and picks the
 * result the window procedure then returns. The report rethrows the current exception to learn its
 * type, then builds the line piece by piece in a stack buffer, with one running length shared by
 * the append helpers. The choice of result depends on the message alone.
 */
#include "afx/stopped_exception.h"

#include <exception>

namespace plat::afx {
namespace {

// Appends pszText to the buffer of nSize bytes filled up to *pnUsed, cutting
// it short if need be; the buffer always stays NUL-terminated.
void Append(char *pszBuffer, size_t nSize, size_t *pnUsed, const char *pszText) {
  while (*pszText != '\0' && *pnUsed + 1 < nSize) pszBuffer[(*pnUsed)++] = *pszText++;
  // The loop stops at nSize - 1 characters, so with 256 bytes this index is at most 255.
  pszBuffer[*pnUsed] = '\0';
}

void AppendHex(char *pszBuffer, size_t nSize, size_t *pnUsed, UINT nValue) {
  char szHex[11] = "0x";
  // Highest four bits first: i = 0 shifts by 28, i = 7 by 0, so 0xF gives 0x0000000F.
  for (int i = 0; i < 8; ++i) szHex[2 + i] = "0123456789ABCDEF"[(nValue >> (28 - 4 * i)) & 0xF];
  szHex[10] = '\0';
  Append(pszBuffer, nSize, pnUsed, szHex);
}

}  // namespace

void ReportStoppedException(const char *pszWhere, UINT nMessage) noexcept {
  const char *pszWhat = "an exception of no standard type";
  try {
    throw;
  } catch (const std::bad_alloc &) {
    pszWhat = "out of memory (std::bad_alloc)";
  } catch (const std::exception &e) {
    // The pointer outlives this handler because the caller's catch block still holds the exception
    // object.
    pszWhat = e.what();
  } catch (...) {
  }
  char szText[256];
  size_t nUsed = 0;
  Append(szText, sizeof szText, &nUsed, "winplat: ");
  Append(szText, sizeof szText, &nUsed, pszWhere);
  if (nMessage != kNoMessage) {
    Append(szText, sizeof szText, &nUsed, " (message ");
    AppendHex(szText, sizeof szText, &nUsed, nMessage);
    Append(szText, sizeof szText, &nUsed, ")");
  }
  Append(szText, sizeof szText, &nUsed, " stopped an exception: ");
  Append(szText, sizeof szText, &nUsed, pszWhat);
  Append(szText, sizeof szText, &nUsed, "\n");
  ::OutputDebugStringA(szText);
}

LRESULT StoppedMessageResult(HWND hWnd, UINT nMessage) noexcept {
  switch (nMessage) {
    case WM_NCCREATE: return FALSE;
    case WM_CREATE: return -1;
    case WM_PAINT: ::ValidateRect(hWnd, nullptr); return 0;
    default: return 0;
  }
}

}  // namespace plat::afx
