/*
 * Measures strings and makes bounded copies, accepting null pointers in both.
 */
#include <windows.h>

#include <cstring>

int WINAPI lstrlenA(LPCSTR lpString) { return lpString == nullptr ? 0 : static_cast<int>(std::strlen(lpString)); }

LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
  if (lpString1 == nullptr || iMaxLength <= 0) return lpString1;
  int i = 0;
  if (lpString2 != nullptr)
    for (; i < iMaxLength - 1 && lpString2[i] != '\0'; ++i) lpString1[i] = lpString2[i];
  // A limit of 4 leaves room for 3 characters before this.
  lpString1[i] = '\0';
  return lpString1;
}
