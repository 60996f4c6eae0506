// Texts from outside (file names, fields of a replay or a scenario) as a
// message shows them: control characters and DEL escaped as \xNN, and a
// text longer than nMax bytes (a long file name) cut in the middle with "...".
#pragma once

#include <string>
#include <string_view>

namespace varnel {

std::string EchoText(std::string_view text, size_t nMax = 160);

}  // namespace varnel
