// Readers of the host's packed answers: little-endian numbers at any byte
// offset and NUL-terminated codes, read byte by byte so that neither the
// alignment nor the byte order of the machine matters.
#pragma once

#include <windows.h>

// A contract code as the model keeps it: at most 10 bytes of text and a NUL.
#define ARB_CODE_SIZE 11

class AnswerBytes {
 public:
  static short ReadInt16(const BYTE *pb);
  static int ReadInt32(const BYTE *pb);
  static UINT ReadUInt32(const BYTE *pb);
  static float ReadFloat32(const BYTE *pb);
  static double ReadFloat64(const BYTE *pb);

  // Copies the code that starts at pb into pszCode (ARB_CODE_SIZE bytes):
  // the bytes up to the first NUL, cut to 10 when no NUL comes within them.
  // Reads at most 10 bytes of pb; pszCode is always NUL-terminated.
  static void ReadCode(const BYTE *pb, char *pszCode);
};
