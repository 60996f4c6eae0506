/*
 * Charts how the spread of one pair has moved and lets the user open a one-lot order on that pair.
 * Refresh takes the series from the terminal's price history into m_series, and OnPaint draws from
 * that copy, so new quotes show only after another Refresh. ChartPoints turns samples into pixels
 * without touching any panel state. OnPaint and OnMouse take the button rectangles from the same
 * two functions, so what is drawn and what reacts to a click stay together.
 */
#include "panels/PairAnalysisPanel.h"

#include <algorithm>
#include <cstdio>

#include "util/HostClock.h"

namespace varnel {

namespace {

const char kTitle[] = "\xC6\xB7\xD6\xD6\xB7\xD6\xCE\xF6";         // 品种分析
const char kOpen[] = "\xD0\xC2\xBD\xA8\xCC\xD7\xC0\xFB\xB5\xA5";  // 新建套利单
const char kClose[] = "\xB9\xD8\xB1\xD5";                         // 关闭
const char kSpread[] = "\xBC\xDB\xB2\xEE";                        // 价差

const COLORREF kBack = RGB(16, 16, 24);
const COLORREF kText = RGB(220, 220, 220);
const COLORREF kGrid = RGB(60, 60, 70);
const COLORREF kLine = RGB(255, 200, 0);
// The left margin of 40 holds the value labels. The chart ends 44 above the panel's bottom and the
// buttons start 34 above it, which leaves a gap of 10.
const RECT kChart = {40, 34, PairAnalysisPanel::kWidth - 12, PairAnalysisPanel::kHeight - 44};

}  // namespace

// One pixel inside the chart on each side, so the spread line does not run over the frame.
RECT PairAnalysisPanel::PlotArea() {
  return RECT{kChart.left + 1, kChart.top + 1, kChart.right - 1, kChart.bottom - 1};
}

RECT PairAnalysisPanel::OpenButton() { return RECT{12, kHeight - 34, 132, kHeight - 10}; }
RECT PairAnalysisPanel::CloseButton() { return RECT{kWidth - 72, kHeight - 34, kWidth - 12, kHeight - 10}; }

bool PairAnalysisPanel::Open(int x, int y) {
  // Loads the series before the window is created, so the first paint already has data. Refresh
  // skips the repaint while there is no window.
  Refresh();
  return Create(RECT{x, y, x + kWidth, y + kHeight});
}

void PairAnalysisPanel::Refresh() {
  m_series = m_terminal.History().Spread(m_link.strShortCode, m_link.strLongCode);
  if (Handle() != NULL) {
    Repaint();
  }
}

// Maps time to x, oldest sample at the left edge, and spread to y, highest at the top. The result
// is empty for fewer than two samples or a rectangle under two pixels wide or high; otherwise it
// has one point per sample, in order.
std::vector<POINT> PairAnalysisPanel::ChartPoints(const std::vector<SpreadPoint> &series, const RECT &rcChart) {
  std::vector<POINT> points;
  if (series.size() < 2 || rcChart.right - rcChart.left < 2 || rcChart.bottom - rcChart.top < 2) {
    return points;
  }
  const auto range = std::minmax_element(
      series.begin(), series.end(), [](const SpreadPoint &a, const SpreadPoint &b) { return a.dSpread < b.dSpread; });
  const double dLow = range.first->dSpread;
  const double dSpan = range.second->dSpread - dLow;
  const int64_t nStart = series.front().nTimeMs;
  const int64_t nDuration = series.back().nTimeMs - nStart;
  // A RECT's right and bottom lie outside it, hence the 1 taken off: from 0 to 101 there are 100
  // steps, and the last sample lands on pixel 100.
  const int nWidth = rcChart.right - rcChart.left - 1;
  const int nHeight = rcChart.bottom - rcChart.top - 1;
  for (size_t i = 0; i < series.size(); ++i) {
    // When all samples carry the same time, they are spaced evenly by index instead of dividing by
    // zero.
    const double dX =
        nDuration > 0 ? double(series[i].nTimeMs - nStart) / double(nDuration) : double(i) / double(series.size() - 1);
    // A spread that never moved is drawn as a level line at half height.
    const double dY = dSpan > 0 ? (series[i].dSpread - dLow) / dSpan : 0.5;
    // Adding 0.5 rounds to the nearest pixel, and y is counted up from the bottom. With top 0,
    // bottom 101 and spreads from 10 to 20, a spread of 15 gives dY 0.5, an offset of 50 and y =
    // 101 - 1 - 50 = 50.
    points.push_back(POINT{rcChart.left + static_cast<LONG>(dX * nWidth + 0.5),
                           rcChart.bottom - 1 - static_cast<LONG>(dY * nHeight + 0.5)});
  }
  return points;
}

void PairAnalysisPanel::OnPaint(HDC hdc, const RECT &rcClient) {
  Fill(hdc, rcClient, kBack);
  Frame(hdc, rcClient, RGB(120, 120, 140));
  const std::string strTitle = std::string(kTitle) + "  " + m_link.strShortCode + " - " + m_link.strLongCode;
  Text(hdc, RECT{12, 6, kWidth - 12, 28}, strTitle, kText, DT_LEFT | DT_VCENTER);
  Frame(hdc, kChart, kGrid);
  // The extremes are dereferenced below, so an empty series must not get here. A single sample
  // gets its labels but no line, since ChartPoints needs two.
  if (!m_series.empty()) {
    const auto range =
        std::minmax_element(m_series.begin(), m_series.end(),
                            [](const SpreadPoint &a, const SpreadPoint &b) { return a.dSpread < b.dSpread; });
    char szLabel[64];
    std::snprintf(szLabel, sizeof szLabel, "%.0f", range.second->dSpread);
    Text(hdc, RECT{2, kChart.top, kChart.left - 2, kChart.top + 14}, szLabel, kText, DT_RIGHT | DT_TOP);
    std::snprintf(szLabel, sizeof szLabel, "%.0f", range.first->dSpread);
    Text(hdc, RECT{2, kChart.bottom - 14, kChart.left - 2, kChart.bottom}, szLabel, kText, DT_RIGHT | DT_BOTTOM);
    std::snprintf(szLabel, sizeof szLabel, "%s %.0f", kSpread, m_series.back().dSpread);
    Text(hdc, RECT{kChart.left + 4, kChart.top + 2, kChart.right - 4, kChart.top + 16}, szLabel, kLine,
         DT_RIGHT | DT_TOP);
  }
  const std::vector<POINT> points = ChartPoints(m_series, PlotArea());
  if (!points.empty()) {
    HPEN hPen = CreatePen(PS_SOLID, 1, kLine);
    HGDIOBJ hOld = SelectObject(hdc, hPen);
    MoveToEx(hdc, points[0].x, points[0].y, NULL);
    for (size_t i = 1; i < points.size(); ++i) {
      LineTo(hdc, points[i].x, points[i].y);
    }
    // LineTo leaves out its end point: the latest spread gets its own pixel.
    SetPixel(hdc, points.back().x, points.back().y, kLine);
    // The old pen goes back first, because GDI does not delete a pen that is still selected into a
    // device context.
    SelectObject(hdc, hOld);
    DeleteObject(hPen);
  }
  for (const RECT &rc : {OpenButton(), CloseButton()}) {
    Fill(hdc, rc, RGB(50, 50, 70));
    Frame(hdc, rc, RGB(140, 140, 160));
  }
  Text(hdc, OpenButton(), kOpen, kText, DT_CENTER | DT_VCENTER);
  Text(hdc, CloseButton(), kClose, kText, DT_CENTER | DT_VCENTER);
  Text(hdc, RECT{140, kHeight - 34, kWidth - 80, kHeight - 10}, m_strNote, kText, DT_LEFT | DT_VCENTER);
}

void PairAnalysisPanel::OnMouse(UINT message, POINT pt) {
  if (message != WM_LBUTTONDOWN) {
    return;
  }
  const RECT rcOpen = OpenButton();
  const RECT rcClose = CloseButton();
  if (PtInRect(&rcClose, pt)) {
    Close();
  } else if (PtInRect(&rcOpen, pt)) {
    TradingSession &session = m_terminal.Session();
    // Buys the link's long leg and sells its short leg, one lot, with the long leg first in the
    // order answer. The time passed in starts the order's open delay.
    const int32_t nNumber = session.GetBook().Open(session.GetMarket(), m_link.strLongCode, m_link.strShortCode, 1,
                                                   true, varnel::HostClockMs());
    // Open returns 0 when it refuses, for example for an unknown leg, and the note is then a dash;
    // order 1005 would show as #1005.
    m_strNote = nNumber != 0 ? "#" + std::to_string(nNumber) : "-";
    Repaint();
  }
}

}  // namespace varnel
