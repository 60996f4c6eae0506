// The settings panel a "TLCFG" link opens: the colour scheme (dark or
// light, both red for a rise and green for a fall), the font face and
// height of the views, the contract list and the quote rate. Each choice
// acts at once on the terminal.
#pragma once

#include <string>
#include <vector>

#include "panels/PanelWindow.h"
#include "terminal/Terminal.h"

namespace varnel {

class SettingsPanel : public PanelWindow {
 public:
  static constexpr int kWidth = 420;
  static constexpr int kRowHeight = 30;

  explicit SettingsPanel(Terminal &terminal);
  bool Open(int x, int y);

 protected:
  void OnPaint(HDC hdc, const RECT &rcClient) override;
  void OnMouse(UINT message, POINT pt) override;

 private:
  struct Choice {
    std::string strLabel;  // GBK
    int nValue;
  };
  struct Row {
    std::string strLabel;  // GBK
    std::vector<Choice> choices;
  };

  static RECT ChoiceRect(size_t nRow, size_t nChoice);
  RECT CloseButton() const;
  int Height() const;
  bool IsCurrent(size_t nRow, int nValue) const;
  void Choose(size_t nRow, int nValue);

  Terminal &m_terminal;
  std::vector<Row> m_rows;
};

}  // namespace varnel
