// Whether the terminal's clock follows real time (a desktop run), for the
// parts of the Windows back end that act differently then.
#pragma once

namespace varnel {

bool ClockFollowsRealTime();

}  // namespace varnel
