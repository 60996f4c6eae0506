// Time passing on a real Win32: the thread's messages are dispatched (each
// marked for the crash report) while it passes.
#pragma once

#include <windows.h>

namespace varnel {

// Returns once milliseconds of the system's clock have passed.
void PumpMessagesFor(DWORD milliseconds);

}  // namespace varnel
