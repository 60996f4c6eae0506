// DrawText's lines: the text broken at CR, LF and CR-LF (unless single
// line), prefix marks taken out (unless DT_NOPREFIX), each line decoded from
// GBK and measured. A DC keeps one for its DrawText calls, so that a paint's
// texts reuse its buffers instead of allocating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::text {

class RealFont;

class TextLayout {
 public:
  struct Line {
    size_t first = 0;  // index of the line's first code point
    size_t count = 0;
    long mark = -1;  // code point underlined by a prefix, -1 for none
    int width = 0;   // pixels
  };

  // Lays out n bytes of text: singleLine keeps line breaks as characters,
  // prefixes makes "&x" mark x and "&&" one "&".
  void Build(RealFont &font, const char *text, size_t n, bool singleLine, bool prefixes);

  size_t LineCount() const { return m_lines.size(); }
  const Line &LineAt(size_t i) const { return m_lines[i]; }
  const uint32_t *CodePoints(const Line &line) const { return m_cps.data() + line.first; }
  int Widest() const;

 private:
  void AddLine(RealFont &font, const char *bytes, size_t n, long markByte);

  std::vector<Line> m_lines;
  std::vector<uint32_t> m_cps;  // every line's code points, one after another
  std::vector<uint32_t> m_decoded;
  std::vector<size_t> m_starts;  // byte offset of each decoded code point
  std::string m_bytes;           // the current line without its prefix marks
};

}  // namespace plat::text
