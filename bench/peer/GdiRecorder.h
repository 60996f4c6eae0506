// Records what a paint draws: while a frame is set, the drawing calls that a
// view makes (fills, frames, lines, texts, icons) are noted as operations and
// still carried out by the platform. The executable's own definitions of
// those calls stand in front of the platform's (they are exported from it and
// found first), so the view's calls and the MFC layer's reach them alike.
#pragma once

#include "FrameRecord.h"

namespace frame {

// Starts noting operations into f (its size is left as it is); null stops.
void RecordInto(Frame *f);

}  // namespace frame
