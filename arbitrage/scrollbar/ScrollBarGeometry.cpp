/*
 * Turns track sizes, pointer coordinates and positions along one axis into zones, thumb sizes and
 * places, without keeping any state. ComputeThumbMetrics gives the step and length that
 * PlacePaintedThumb and ComputeTrackAction take as input, so both depend on metrics computed
 * beforehand. Sums run in 64 bits and fractions in double, and a result is narrowed only after a
 * range check or by saturating.
 */
#include "scrollbar/ScrollBarGeometry.h"

#include <math.h>

namespace {

const double kMinThumbLen = 40.0;

// Truncates toward zero into an int; FALSE for NaN, infinities and values
// an int cannot hold, where a plain conversion would be undefined.
BOOL TruncToInt(double d, LONGLONG *pn) {
  // The limits lie one beyond the int range because truncation brings -2147483648.5 back to
  // -2147483648. NaN fails both comparisons, and the negation turns that into FALSE.
  if (!(d > -2147483649.0 && d < 2147483648.0)) return FALSE;
  *pn = static_cast<LONGLONG>(d);
  return TRUE;
}

// Truncates toward zero, saturating far outside int so that the clamps that
// follow see the right side; FALSE only for NaN.
BOOL TruncSaturated(double d, LONGLONG *pn) {
  if (d != d) return FALSE;
  // Leaves room in 64 bits for the track start and the thumb length that are added afterwards.
  const double kFar = 4611686018427387904.0;  // 2^62
  if (d < -kFar) d = -kFar;
  if (d > kFar) d = kFar;
  *pn = static_cast<LONGLONG>(d);
  return TRUE;
}

BOOL FitsInt(LONGLONG n) { return n >= -2147483647LL - 1 && n <= 2147483647LL; }

LONG SaturateToLong(LONGLONG n) {
  if (n < -2147483647LL - 1) return -2147483647 - 1;
  if (n > 2147483647LL) return 2147483647;
  return static_cast<LONG>(n);
}

}  // namespace

ScrollZone HitTestScrollZone(LONGLONG nThick, LONGLONG nLength, LONGLONG nAlong) {
  // With W 15 and H 100, 14 is the last back coordinate, 87 the first forward one, and 15 to 86
  // are track.
  if (nAlong <= nThick - 1) return SZ_BACK;
  if (nAlong >= nLength - nThick + 2) return SZ_FORWARD;
  return SZ_TRACK;
}

BOOL ComputeThumbMetrics(LONGLONG nTrack, int nEnd, float *pfStep, int *pnThumbLen) {
  if (nEnd < 2) return FALSE;
  double dLen = static_cast<double>(nTrack) / nEnd;
  // A track of 300 with 10 positions gives 30, raised to 40, so the step becomes (300 - 40) / 9,
  // about 28.9 pixels.
  if (dLen < kMinThumbLen) dLen = kMinThumbLen;
  LONGLONG nLen;
  if (!TruncToInt(dLen + 0.5, &nLen)) return FALSE;
  // nEnd >= 2 keeps the divisor at 1 or more and the quotient finite.
  *pfStep = static_cast<float>((static_cast<double>(nTrack) - dLen) / (nEnd - 1.0));
  *pnThumbLen = static_cast<int>(nLen);
  return TRUE;
}

BOOL PlacePaintedThumb(LONGLONG nThick, LONGLONG nLength, int nPos, float fStep, int nThumbLen, LONG *pnLead) {
  LONGLONG nOffset;
  if (!TruncSaturated(nPos * static_cast<double>(fStep) + 0.5, &nOffset)) return FALSE;
  LONGLONG nLead = nOffset + PaintedTrackStart(nThick);
  if (nLead < PaintedTrackStart(nThick)) nLead = PaintedTrackStart(nThick);
  if (nLead + nThumbLen > PaintedTrackEnd(nThick, nLength)) nLead = PaintedTrackEnd(nThick, nLength) - nThumbLen;
  if (!FitsInt(nLead) || !FitsInt(nLead + nThumbLen)) return FALSE;
  *pnLead = static_cast<LONG>(nLead);
  return TRUE;
}

BOOL ComputeTrackAction(ScrollAction eAction, const ScrollTrackInput &in, ScrollTrackResult *pResult) {
  // Fewer than two positions: nothing to move between, and no step.
  if (static_cast<LONGLONG>(in.nEnd) <= static_cast<LONGLONG>(in.nMin) + 1) return FALSE;

  const LONGLONG nStart = PointerTrackStart(in.nThick);
  LONGLONG nPos = in.nPos;
  if (eAction == SA_BACK) {
    if (nPos > 0) --nPos;
  } else if (eAction == SA_FORWARD) {
    ++nPos;
  } else {
    LONGLONG nLead = in.nPointer - in.nThumbLen / 2;
    const LONGLONG nSpan = static_cast<LONGLONG>(in.nThumbTrail) - in.nThumbLead;
    if (nLead < nStart) nLead = nStart;
    if (nLead + nSpan > PointerTrackEnd(in.nThick, in.nLength)) nLead = PointerTrackEnd(in.nThick, in.nLength) - nSpan;
    // With W 15 the track starts at 14; a leading edge of 31 and a step of 4 give 17 / 4 + 0.5 =
    // 4.75, so position 4.
    if (!TruncToInt(static_cast<double>(nLead - nStart) / in.fStep + 0.5, &nPos)) return FALSE;
  }
  // Arrow steps are clamped here too, so a forward step from the last position stays there. The
  // check at the top guarantees nEnd - 1 > nMin, so the two clamps cannot conflict.
  if (nPos < in.nMin) nPos = in.nMin;
  if (nPos >= in.nEnd) nPos = in.nEnd - 1;

  LONGLONG nLead;
  if (!TruncToInt(nPos * static_cast<double>(in.fStep) + static_cast<double>(nStart) + 0.5, &nLead)) return FALSE;
  const LONGLONG nTrail = nLead + in.nThumbLen;
  if (!FitsInt(nTrail)) return FALSE;

  pResult->nPos = static_cast<int>(nPos);
  pResult->nThumbLead = static_cast<LONG>(nLead);
  pResult->nThumbTrail = static_cast<LONG>(nTrail);
  return TRUE;
}

POINT ArrowGlyphBase(LONGLONG nAcrossFrom, LONGLONG nAcrossTo, LONGLONG nAlongFrom, LONGLONG nAlongTo) {
  POINT pt;
  pt.x = SaturateToLong(nAcrossFrom + (nAcrossTo - nAcrossFrom - 8) / 2);
  pt.y = SaturateToLong(nAlongFrom + (nAlongTo - nAlongFrom - 5) / 2);
  return pt;
}

POINT GripBase(LONGLONG nAcrossFrom, LONGLONG nAcrossTo, LONGLONG nAlongFrom, LONGLONG nAlongTo) {
  // (d * 0.5 + 0.5) truncated toward zero is (d + 1) / 2 in integers.
  POINT pt;
  // A thumb 14 across leaves 7 pixels, and (7 + 1) / 2 starts the grip at 4, where the arrow's
  // truncation would give 3.
  pt.x = SaturateToLong(nAcrossFrom + (nAcrossTo - nAcrossFrom - 7 + 1) / 2);
  pt.y = SaturateToLong(nAlongFrom + (nAlongTo - nAlongFrom - 8 + 1) / 2);
  return pt;
}
