// The platform's side of fault injection (PlatFailNth): each creator that
// can fail on request asks FaultNow once per call, before it creates.
#pragma once

#include <windows.h>
#include <plathost.h>

namespace plat {

// Counts one call of the kind; true when this call must fail.
bool FaultNow(PLATFAULTKIND kind);

}  // namespace plat
