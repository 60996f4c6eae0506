// The frame's status line: the last link and the quote rate (or the replay
// being played), and what the slots lack when the frame is too small for
// them. Each setter tells whether the text changed, so that the frame
// repaints the line only then.
#pragma once

#include <windows.h>

#include <string>

namespace varnel {

// The status line's height in pixels, at the bottom of the frame.
constexpr int kStatusHeight = 20;

class StatusLine {
 public:
  // strReplay: the replay file played, empty for the random walk.
  StatusLine(const std::string &strReplay, int nQuoteRate) : m_strReplay(strReplay), m_nQuoteRate(nQuoteRate) {}

  bool SetLastLink(const std::string &strLink) { return Change(m_strLastLink, strLink); }
  bool SetGridShortfall(const std::string &strShortfall) { return Change(m_strGridShortfall, strShortfall); }
  bool SetReplayEnded(bool bEnded) { return Change(m_bReplayEnded, bEnded); }
  bool SetQuoteRate(int nPerSecond) { return Change(m_nQuoteRate, nPerSecond); }
  int QuoteRate() const { return m_nQuoteRate; }
  bool ReplayEnded() const { return m_bReplayEnded; }

  std::string Text() const;
  // The text, left-aligned and centred vertically in rc, on what is there.
  void Draw(HDC hdc, const RECT &rc) const;

 private:
  template <typename T>
  static bool Change(T &value, const T &newValue) {
    if (value == newValue) return false;
    value = newValue;
    return true;
  }

  std::string m_strReplay;
  int m_nQuoteRate = 0;
  std::string m_strLastLink;
  std::string m_strGridShortfall;
  bool m_bReplayEnded = false;
};

}  // namespace varnel
