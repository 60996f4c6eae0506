// Reports of what the platform does otherwise than Windows would.
#pragma once

namespace plat {

// Says through OutputDebugStringA, as "winplat: <text>\n", that a call was
// answered otherwise than Windows would answer it: the text names the call,
// what it was asked and what the platform does instead. Each call site (each
// format) reports once per process, with the values of its first report;
// a text longer than 240 bytes is cut.
void ReportApproximation(const char *format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace plat
