// Tokens of the resource-script subset the resource compiler reads.
#pragma once

#include <string>
#include <vector>

namespace zrrc {

struct Token {
  enum Kind { kIdentifier, kNumber, kString, kPunct, kDirective, kEnd } kind = kEnd;
  std::string text;         // identifier, string contents (raw bytes), punctuation, directive line
  unsigned long value = 0;  // numbers
  std::string file;
  int line = 0;
};

// Splits a script into tokens; comments are dropped, each preprocessor line
// becomes one kDirective token (its text without the '#'). Throws
// std::runtime_error with "file:line: message" on malformed input.
std::vector<Token> Tokenise(const std::string &text, const std::string &file);

}  // namespace zrrc
