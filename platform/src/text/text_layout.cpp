/*
 * Splits text into lines, strips prefix marks and measures the result. Build scans raw bytes and
 * hands each line to AddLine, which decodes it and sums its glyph advances. Lines index into one
 * shared code point array, so the next Build invalidates them.
 */
#include "text/text_layout.h"

#include <algorithm>
#include <cstring>

#include "text/font_engine.h"
#include "text/gbk_decoder.h"

namespace plat::text {

void TextLayout::AddLine(RealFont &font, const char *bytes, size_t n, long markByte) {
  Line line;
  line.first = m_cps.size();
  // The first line decodes straight into the layout's code points; later
  // ones are decoded apart and appended.
  std::vector<uint32_t> &out = m_cps.empty() ? m_cps : m_decoded;
  DecodeGbk(bytes, n, out, markByte < 0 ? nullptr : &m_starts);
  // Turns the byte offset into an index within the line; an offset at the line's end, as from "a&"
  // before CR, matches no start and leaves -1.
  if (markByte >= 0)
    for (size_t i = 0; i < m_starts.size(); ++i)
      if (m_starts[i] == static_cast<size_t>(markByte)) line.mark = static_cast<long>(i);
  if (&out != &m_cps) m_cps.insert(m_cps.end(), out.begin(), out.end());
  line.count = m_cps.size() - line.first;
  for (size_t i = line.first; i < m_cps.size(); ++i) line.width += font.GlyphOf(m_cps[i]).advance;
  m_lines.push_back(line);
}

void TextLayout::Build(RealFont &font, const char *text, size_t n, bool singleLine, bool prefixes) {
  m_lines.clear();
  m_cps.clear();
  const bool breaks = n > 0 && !singleLine && (memchr(text, '\r', n) || memchr(text, '\n', n));
  if (!breaks && !(prefixes && n > 0 && memchr(text, '&', n))) {
    // The common case: one line straight from the caller's bytes.
    AddLine(font, n ? text : "", n, -1);
    return;
  }
  m_bytes.clear();
  long markByte = -1;
  // Bytes can be tested singly because GBK trail bytes start at 0x40, above '&', CR and LF.
  for (size_t i = 0; i < n; ++i) {
    const char ch = text[i];
    if (!singleLine && (ch == '\r' || ch == '\n')) {
      if (ch == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      AddLine(font, m_bytes.data(), m_bytes.size(), markByte);
      m_bytes.clear();
      markByte = -1;
      continue;
    }
    if (prefixes && ch == '&') {
      if (i + 1 < n && text[i + 1] == '&') {
        m_bytes += '&';
        ++i;
      } else if (markByte < 0 && i + 1 < n) {
        // The line's first mark wins: "a&b&&c" gives "ab&c" with offset 1.
        markByte = static_cast<long>(m_bytes.size());
      }
      continue;
    }
    m_bytes += ch;
  }
  // Runs even with nothing pending, so "a\r\n" gives two lines, the second empty.
  AddLine(font, m_bytes.data(), m_bytes.size(), markByte);
}

int TextLayout::Widest() const {
  int widest = 0;
  for (const Line &l : m_lines) widest = std::max(widest, l.width);
  return widest;
}

}  // namespace plat::text
