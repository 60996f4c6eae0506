/*
 * Cuts script text into tokens in one left-to-right pass, choosing by the first character of each
 * piece. Comments and blanks vanish, strings lose their quotes and escapes, and a directive stays
 * one raw line for the preprocessor to read. Every token carries its file and line, and the list
 * closes with an end token.
 */
#include "rc/rc_lexer.h"

#include <cctype>
#include <stdexcept>

namespace zrrc {
namespace {

[[noreturn]] void Fail(const std::string &file, int line, const std::string &message) {
  throw std::runtime_error(file + ":" + std::to_string(line) + ": " + message);
}

}  // namespace

std::vector<Token> Tokenise(const std::string &s, const std::string &file) {
  std::vector<Token> tokens;
  int line = 1;
  // Stays true through blanks and comments, so a # after them still opens a directive; a string,
  // number, name or punctuation mark clears it until the next newline.
  bool lineStart = true;
  size_t i = 0;
  auto push = [&](Token::Kind kind, std::string text, unsigned long value = 0) {
    Token t;
    t.kind = kind;
    t.text = std::move(text);
    t.value = value;
    t.file = file;
    t.line = line;
    tokens.push_back(std::move(t));
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
      lineStart = true;
      ++i;
      continue;
    }
    // The cast matters: GBK bytes can be negative as char, and std::isspace is undefined for such
    // values.
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const size_t end = s.find("*/", i + 2);
      if (end == std::string::npos) Fail(file, line, "unterminated comment");
      for (size_t k = i; k < end; ++k)
        if (s[k] == '\n') ++line;
      i = end + 2;
      continue;
    }
    if (c == '#' && lineStart) {
      size_t end = s.find('\n', i);
      if (end == std::string::npos) end = s.size();
      // Trailing blanks are trimmed below, a carriage return among them, because #ifdef compares
      // the remaining text with names exactly.
      std::string text = s.substr(i + 1, end - i - 1);
      const size_t comment = text.find("//");
      if (comment != std::string::npos) text.resize(comment);
      while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
      push(Token::kDirective, text);
      // Stops on the newline, not after it, so the main loop counts the line.
      i = end;
      continue;
    }
    lineStart = false;
    if (c == '"') {
      std::string text;
      ++i;
      for (;;) {
        if (i >= s.size() || s[i] == '\n') Fail(file, line, "unterminated string");
        char ch = s[i++];
        if (ch == '"') {
          // A doubled quote continues the string: "a""b" is a"b, while "a" "b" gives two tokens
          // that the parser joins to ab.
          if (i < s.size() && s[i] == '"') {  // "" is a quote inside a string
            text += '"';
            ++i;
            continue;
          }
          break;
        }
        if (ch == '\\' && i < s.size()) {
          const char e = s[i++];
          switch (e) {
            case 'n': ch = '\n'; break;
            case 't': ch = '\t'; break;
            case 'r': ch = '\r'; break;
            case '0': ch = '\0'; break;
            case '\\': ch = '\\'; break;
            case '"': ch = '"'; break;
            default: Fail(file, line, std::string("unknown escape \\") + e);
          }
        }
        text += ch;
      }
      push(Token::kString, text);
      continue;
    }
    // Digits begin after an 0x prefix, so 0x1F is 31 and a bare 0x fails. A leading zero does not
    // mean octal: 010 is 10. Suffixes such as L or U are accepted and do not change the value.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      size_t end = i;
      int base = 10;
      if (c == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        end = i + 2;
      }
      const size_t digits = end;
      while (end < s.size() && std::isxdigit(static_cast<unsigned char>(s[end])) &&
             (base == 16 || std::isdigit(static_cast<unsigned char>(s[end]))))
        ++end;
      if (end == digits) Fail(file, line, "malformed number");
      const unsigned long value = std::stoul(s.substr(digits, end - digits), nullptr, base);
      while (end < s.size() && (s[end] == 'L' || s[end] == 'l' || s[end] == 'U' || s[end] == 'u')) ++end;
      if (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_'))
        Fail(file, line, "malformed number");
      push(Token::kNumber, s.substr(i, end - i), value);
      i = end;
      continue;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t end = i;
      while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_')) ++end;
      push(Token::kIdentifier, s.substr(i, end - i));
      i = end;
      continue;
    }
    // Since std::string drops the literal's terminator, a NUL byte in the script is not found here
    // and ends in the error below.
    if (std::string(",|()+-~{}").find(c) != std::string::npos) {
      push(Token::kPunct, std::string(1, c));
      ++i;
      continue;
    }
    Fail(file, line, std::string("unexpected character '") + c + "'");
  }
  push(Token::kEnd, "");
  return tokens;
}

}  // namespace zrrc
