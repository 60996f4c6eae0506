// Geometry of the self-drawn scroll bar, as pure functions of its state.
//
// Everything is measured along the bar's axis ("along": y on a vertical bar)
// and across it ("across": x), so that a horizontal bar uses the same rules
// with the axes exchanged. W is the bar's extent across (15 for the view's
// bar), H its extent along. Sizes come in as 64-bit values so that no sum of
// window coordinates can overflow; every result that goes back into an int
// is checked, and a computation that does not fit reports FALSE instead.
#pragma once

#include <windows.h>

// Where a press lands. The pointer's arrow zones are W - 1 pixels long, one
// pixel shorter than the painted buttons, so the bottom row of the painted
// up button and the top three rows of the painted down button belong to the
// track zone.
enum ScrollZone {
  SZ_BACK,     // along <= W - 1: the up (left) arrow
  SZ_TRACK,    // between the arrows
  SZ_FORWARD,  // along >= H - W + 2: the down (right) arrow
};

// The zone under a pointer coordinate along the bar. The back zone wins
// where the two arrow zones overlap on a very short bar.
ScrollZone HitTestScrollZone(LONGLONG nThick, LONGLONG nLength, LONGLONG nAlong);

// The track the pointer works in: from W - 1 to H - W + 1.
inline LONGLONG PointerTrackStart(LONGLONG nThick) { return nThick - 1; }
inline LONGLONG PointerTrackEnd(LONGLONG nThick, LONGLONG nLength) { return nLength - nThick + 1; }
inline LONGLONG PointerTrackLength(LONGLONG nThick, LONGLONG nLength) { return nLength - 2 * nThick + 2; }

// The painted track between the arrow buttons: from W + 1 to H - W - 1.
inline LONGLONG PaintedTrackStart(LONGLONG nThick) { return nThick + 1; }
inline LONGLONG PaintedTrackEnd(LONGLONG nThick, LONGLONG nLength) { return nLength - nThick - 1; }
inline LONGLONG PaintedTrackLength(LONGLONG nThick, LONGLONG nLength) { return nLength - 2 * nThick - 2; }

// Size thresholds of the painting: up to 2W + 2 only the frame and the
// track; up to 2W + 44 the arrow buttons too; above that, with at least two
// positions counted from 0, the thumb.
inline BOOL ScrollBarHasButtons(LONGLONG nThick, LONGLONG nLength) { return nLength > 2 * nThick + 2; }
inline BOOL ScrollBarHasThumb(LONGLONG nThick, LONGLONG nLength, int nEnd) {
  return nEnd >= 2 && nLength > 2 * nThick + 44;
}

// Thumb metrics for a track of nTrack pixels and positions 0 to nEnd - 1:
// the thumb is nTrack / nEnd long but at least 40 pixels, and moves by
// *pfStep = (nTrack - length) / (nEnd - 1) pixels per position; its length
// in whole pixels is rounded half up. With fewer than two positions there
// is no step: FALSE, and nothing is stored.
BOOL ComputeThumbMetrics(LONGLONG nTrack, int nEnd, float *pfStep, int *pnThumbLen);

// Leading edge of the painted thumb at position nPos: nPos steps of fStep
// pixels (rounded half up) after the painted track's start, then kept
// inside the painted track (the far end wins when the thumb is longer than
// the track). FALSE when the result does not fit an int.
BOOL PlacePaintedThumb(LONGLONG nThick, LONGLONG nLength, int nPos, float fStep, int nThumbLen, LONG *pnLead);

// What a user's action works on: the bar's sizes, its range and position,
// and the thumb metrics and thumb span along the axis as last stored.
struct ScrollTrackInput {
  LONGLONG nThick;    // W
  LONGLONG nLength;   // H
  LONGLONG nPointer;  // pointer coordinate along the bar (action 0 only)
  int nPos;
  int nMin;
  int nEnd;          // one more than the largest position
  float fStep;       // pixels per position
  int nThumbLen;     // pixels
  LONG nThumbLead;   // stored thumb's top (left)
  LONG nThumbTrail;  // stored thumb's bottom (right), exclusive
};

// The actions of the bar: follow the pointer, one step back, one forward.
enum ScrollAction {
  SA_TRACK = 0,
  SA_BACK = 1,
  SA_FORWARD = 2,
};

// The new position and the thumb snapped to it.
struct ScrollTrackResult {
  int nPos;
  LONG nThumbLead;
  LONG nThumbTrail;
};

// One action of the user. Tracking puts the thumb's centre under the
// pointer as far as the pointer track allows and converts its leading edge
// into a position with the stored step; an arrow moves by one (back never
// below 0). The position is clamped to the range, minimum first, and the
// thumb is snapped to it with the stored step from the pointer track's
// start. FALSE, with *pResult untouched, when the range holds fewer than two
// positions or a result is not a number that fits an int (a zero or
// non-finite step, a thumb outside int): the action then changes nothing.
BOOL ComputeTrackAction(ScrollAction eAction, const ScrollTrackInput &in, ScrollTrackResult *pResult);

// Base point of an arrow glyph in a button rectangle given in (across,
// along) order: the glyph's box is 8 pixels across and 5 along, centred
// with truncating division.
POINT ArrowGlyphBase(LONGLONG nAcrossFrom, LONGLONG nAcrossTo, LONGLONG nAlongFrom, LONGLONG nAlongTo);

// Base point of the grip in a thumb given in (across, along) order: the
// grip's box is 7 pixels across and 8 along, centred with halves rounded up.
POINT GripBase(LONGLONG nAcrossFrom, LONGLONG nAcrossTo, LONGLONG nAlongFrom, LONGLONG nAlongTo);
