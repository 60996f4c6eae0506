#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
  if (lpOutputString == NULL || getenv("ZR_DEBUG_OUTPUT") == NULL) return;
  fputs(lpOutputString, stderr);
  fflush(stderr);
}
