// The pair-analysis panel a "tloverlap_..." link opens: the pair's spread
// over the session so far as a line chart, and a button that opens a new
// arbitrage order for the pair (long the row contract, short the column
// contract; it shows in the view's list at the next order load).
#pragma once

#include <string>
#include <vector>

#include "market/PriceHistory.h"
#include "panels/PanelWindow.h"
#include "terminal/Terminal.h"

namespace varnel {

class PairAnalysisPanel : public PanelWindow {
 public:
  static constexpr int kWidth = 460;
  static constexpr int kHeight = 280;

  PairAnalysisPanel(Terminal &terminal, const HostLink &link) : m_terminal(terminal), m_link(link) {}
  bool Open(int x, int y);
  // Takes the spread history again (each quote tick).
  void Refresh();

  // Where the line goes in the panel's client area: inside the chart's
  // one-pixel frame.
  static RECT PlotArea();
  // The chart's points for a series inside rcChart: x by time, y by spread,
  // the series' range filling the height. Empty for fewer than 2 points.
  static std::vector<POINT> ChartPoints(const std::vector<SpreadPoint> &series, const RECT &rcChart);

 protected:
  void OnPaint(HDC hdc, const RECT &rcClient) override;
  void OnMouse(UINT message, POINT pt) override;

 private:
  static RECT OpenButton();
  static RECT CloseButton();

  Terminal &m_terminal;
  HostLink m_link;
  std::vector<SpreadPoint> m_series;
  std::string m_strNote;
};

}  // namespace varnel
