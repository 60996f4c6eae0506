/*
 * Builds a table of setting rows once, then paints and hit-tests it through the same rectangle
 * functions, so the box that is drawn is the box that answers a click. A left press goes from
 * OnMouse to Choose, which changes the terminal and asks for a repaint. The panel keeps no copy of
 * the chosen values: OnPaint asks IsCurrent, which works them out from the terminal's state. A row
 * is known by its position alone, so the table and RowIndex must keep the same order.
 */
#include "panels/SettingsPanel.h"

namespace varnel {

namespace {

const char kTitle[] = "\xCC\xD7\xC0\xFB\xC9\xE8\xD6\xC3";  // 套利设置
const char kClose[] = "\xB9\xD8\xB1\xD5";                  // 关闭
const char kSongTi[] = "\xCB\xCE\xCC\xE5";                 // 宋体
// The two face names serve as button labels and as the face names stored in the scheme, so
// changing the bytes changes both.
const char kYaHei[] = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";  // 微软雅黑

// Not kRow...: SettingsPanel::kRowHeight, the rows' pixel height, would hide
// such a name inside the class.
enum RowIndex { kSchemeRow, kFaceRow, kFontHeightRow, kContractsRow, kRateRow };

const COLORREF kBack = RGB(30, 30, 36);
const COLORREF kText = RGB(220, 220, 220);
const COLORREF kCurrent = RGB(0, 90, 170);

constexpr int kTitleHeight = 30;
constexpr int kLabelWidth = 90;
constexpr int kChoiceWidth = 72;

}  // namespace

SettingsPanel::SettingsPanel(Terminal &terminal) : m_terminal(terminal) {
  // One entry per RowIndex value, in that order. Font heights are negative here because IsCurrent
  // compares them directly with the scheme's nMatrixHeight.
  m_rows = {
      {"\xC5\xE4\xC9\xAB", {{"\xC9\xEE\xC9\xAB", 0}, {"\xC7\xB3\xC9\xAB", 1}}},  // 配色: 深色, 浅色
      {"\xD7\xD6\xCC\xE5", {{kSongTi, 0}, {kYaHei, 1}}},                         // 字体
      {"\xD7\xD6\xBA\xC5", {{"12", -12}, {"14", -14}, {"16", -16}}},             // 字号
      {"\xBA\xCF\xD4\xBC", {{"4", 4}, {"5", 5}}},                                // 合约
      {"\xD0\xD0\xC7\xE9", {{"1/s", 1}, {"2/s", 2}, {"5/s", 5}, {"10/s", 10}}},  // 行情
  };
}

// With five rows this is 30 + 5 * 30 + 40 = 220; the last 40 pixels hold the close button.
int SettingsPanel::Height() const { return kTitleHeight + static_cast<int>(m_rows.size()) * kRowHeight + 40; }

// Row 2, choice 1 gives left 12 + 90 + 78 = 180 and top 30 + 60 + 3 = 93, so {180, 93, 252, 117}.
// A fourth choice ends at 408, inside the width of 420; a fifth would run past the edge.
RECT SettingsPanel::ChoiceRect(size_t nRow, size_t nChoice) {
  const int nTop = kTitleHeight + static_cast<int>(nRow) * kRowHeight + 3;
  const int nLeft = 12 + kLabelWidth + static_cast<int>(nChoice) * (kChoiceWidth + 6);
  return RECT{nLeft, nTop, nLeft + kChoiceWidth, nTop + kRowHeight - 6};
}

RECT SettingsPanel::CloseButton() const { return RECT{kWidth - 72, Height() - 34, kWidth - 12, Height() - 10}; }

bool SettingsPanel::Open(int x, int y) { return Create(RECT{x, y, x + kWidth, y + Height()}); }

bool SettingsPanel::IsCurrent(size_t nRow, int nValue) const {
  const TerminalScheme &scheme = m_terminal.Scheme();
  switch (nRow) {
    // Both sides are yes-or-no tests, so any background other than the light scheme's highlights
    // the dark choice. The face and contract rows work the same way.
    case kSchemeRow: return (scheme.clrBack == MakeScheme(SchemeKind::Light).clrBack) == (nValue == 1);
    case kFaceRow: return (scheme.strMatrixFace == kYaHei) == (nValue == 1);
    case kFontHeightRow: return scheme.nMatrixHeight == nValue;
    case kContractsRow:
      return (m_terminal.Session().GetMarket().SelectedList() == ContractListKind::FourMonths) == (nValue == 4);
    case kRateRow: return m_terminal.QuoteRate() == nValue;
    default: return false;
  }
}

void SettingsPanel::Choose(size_t nRow, int nValue) {
  // Works on a copy, so changing the face or height leaves the scheme's other fields as they are.
  TerminalScheme scheme = m_terminal.Scheme();
  switch (nRow) {
    case kSchemeRow:
      m_terminal.ApplyScheme(WithColoursOf(scheme, nValue == 1 ? SchemeKind::Light : SchemeKind::Dark));
      break;
    case kFaceRow:
      // Matrix and list change together, which lets IsCurrent look at the matrix value alone.
      scheme.strMatrixFace = scheme.strListFace = nValue == 1 ? kYaHei : kSongTi;
      m_terminal.ApplyScheme(scheme);
      break;
    case kFontHeightRow:
      scheme.nMatrixHeight = scheme.nListHeight = static_cast<short>(nValue);
      m_terminal.ApplyScheme(scheme);
      break;
    case kContractsRow: {
      const ContractListKind kind = nValue == 4 ? ContractListKind::FourMonths : ContractListKind::FiveMonths;
      m_terminal.Reload(&kind);
      break;
    }
    case kRateRow: m_terminal.SetQuoteRate(nValue); break;
    default: break;
  }
  // The highlight is derived while painting, so it moves only once the panel is drawn again.
  Repaint();
}

void SettingsPanel::OnPaint(HDC hdc, const RECT &rcClient) {
  Fill(hdc, rcClient, kBack);
  Frame(hdc, rcClient, RGB(120, 120, 140));
  Text(hdc, RECT{12, 4, kWidth - 12, kTitleHeight}, kTitle, kText, DT_LEFT | DT_VCENTER);
  for (size_t nRow = 0; nRow < m_rows.size(); ++nRow) {
    const RECT rcFirst = ChoiceRect(nRow, 0);
    Text(hdc, RECT{12, rcFirst.top, 12 + kLabelWidth, rcFirst.bottom}, m_rows[nRow].strLabel, kText,
         DT_LEFT | DT_VCENTER);
    for (size_t i = 0; i < m_rows[nRow].choices.size(); ++i) {
      const RECT rc = ChoiceRect(nRow, i);
      Fill(hdc, rc, IsCurrent(nRow, m_rows[nRow].choices[i].nValue) ? kCurrent : RGB(50, 50, 60));
      Frame(hdc, rc, RGB(140, 140, 160));
      Text(hdc, rc, m_rows[nRow].choices[i].strLabel, kText, DT_CENTER | DT_VCENTER);
    }
  }
  const RECT rcClose = CloseButton();
  Fill(hdc, rcClose, RGB(50, 50, 60));
  Frame(hdc, rcClose, RGB(140, 140, 160));
  Text(hdc, rcClose, kClose, kText, DT_CENTER | DT_VCENTER);
}

void SettingsPanel::OnMouse(UINT message, POINT pt) {
  if (message != WM_LBUTTONDOWN) {
    return;
  }
  const RECT rcClose = CloseButton();
  if (PtInRect(&rcClose, pt)) {
    Close();
    return;
  }
  for (size_t nRow = 0; nRow < m_rows.size(); ++nRow) {
    for (size_t i = 0; i < m_rows[nRow].choices.size(); ++i) {
      const RECT rc = ChoiceRect(nRow, i);
      if (PtInRect(&rc, pt)) {
        Choose(nRow, m_rows[nRow].choices[i].nValue);
        return;
      }
    }
  }
}

}  // namespace varnel
