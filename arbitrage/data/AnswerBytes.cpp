/*
 * Numbers are put together from single bytes by shifts, lowest byte first; the 32-bit signed
 * reader and the floating-point readers reuse the bits that ReadUInt32 gathers.
 */
#include "data/AnswerBytes.h"

#include <string.h>

// The cast to short brings in the sign: bytes FF FF give 65535, then -1.
short AnswerBytes::ReadInt16(const BYTE *pb) { return (short)(WORD)(pb[0] | (pb[1] << 8)); }

UINT AnswerBytes::ReadUInt32(const BYTE *pb) {
  return (UINT)pb[0] | ((UINT)pb[1] << 8) | ((UINT)pb[2] << 16) | ((UINT)pb[3] << 24);
}

int AnswerBytes::ReadInt32(const BYTE *pb) { return (int)ReadUInt32(pb); }

float AnswerBytes::ReadFloat32(const BYTE *pb) {
  UINT nBits = ReadUInt32(pb);
  float f;
  memcpy(&f, &nBits, sizeof(f));
  return f;
}

double AnswerBytes::ReadFloat64(const BYTE *pb) {
  ULONGLONG nBits = (ULONGLONG)ReadUInt32(pb) | ((ULONGLONG)ReadUInt32(pb + 4) << 32);
  double d;
  memcpy(&d, &nBits, sizeof(d));
  return d;
}

void AnswerBytes::ReadCode(const BYTE *pb, char *pszCode) {
  int n = 0;
  while (n < ARB_CODE_SIZE - 1 && pb[n] != 0) {
    pszCode[n] = (char)pb[n];
    ++n;
  }
  // Clears the whole tail, so equal codes match in all 11 bytes.
  memset(pszCode + n, 0, ARB_CODE_SIZE - n);
}
