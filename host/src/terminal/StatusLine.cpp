/*
 * Composes the status text from the stored values and draws it in one line. Text is rebuilt at
 * each Draw, so a setter needs only a repaint after it to become visible.
 */
#include "terminal/StatusLine.h"

namespace varnel {

namespace {

const COLORREF kStatusText = RGB(220, 220, 220);
const char kStatusFace[] = "\xCB\xCE\xCC\xE5";  // 宋体

}  // namespace

std::string StatusLine::Text() const {
  const std::string strLink = m_strLastLink.empty() ? "none" : m_strLastLink;
  // A replay's name takes the place of the rate. Without a replay, link or shortfall and at rate
  // 5, the text is "last link: none   quotes: 5/s".
  const std::string strRate = m_strReplay.empty() ? std::to_string(m_nQuoteRate) + "/s"
                              : m_bReplayEnded    ? "replay of " + m_strReplay + " ended"
                                                  : "replay of " + m_strReplay;
  const std::string strGrid = m_strGridShortfall.empty() ? "" : "   " + m_strGridShortfall;
  return "last link: " + strLink + "   quotes: " + strRate + strGrid;
}

void StatusLine::Draw(HDC hdc, const RECT &rc) const {
  RECT rcText = rc;
  // The negative height asks for characters 12 units high, without the internal leading.
  HFONT hFont =
      CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, kStatusFace);
  HGDIOBJ hOld = SelectObject(hdc, hFont);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, kStatusText);
  const std::string strText = Text();
  // DT_NOPREFIX draws an ampersand in a link as it is; DT_VCENTER takes effect only together with
  // DT_SINGLELINE.
  DrawTextA(hdc, strText.c_str(), static_cast<int>(strText.size()), &rcText,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The font must be out of the device context before it is deleted.
  SelectObject(hdc, hOld);
  DeleteObject(hFont);
}

}  // namespace varnel
