// The desktop's popup menu: a window at the place TrackPopupMenu asked for,
// one row per item, answered with the mouse. It holds the capture while
// open, so a click outside dismisses it.
#pragma once

#include "panels/PanelWindow.h"
#include "terminal/Terminal.h"

namespace varnel {

class PopupMenuWindow : public PanelWindow {
 public:
  static constexpr int kItemHeight = 22;
  static constexpr int kWidth = 120;

  explicit PopupMenuWindow(const MenuRequest &request) : m_request(request) {}

  // Where the menu goes on a screen of nScreenWidth x nScreenHeight, by the
  // alignment flags, kept on the screen.
  static RECT Placement(const MenuRequest &request, int nScreenWidth, int nScreenHeight);

  bool Open(int nScreenWidth, int nScreenHeight);
  bool Done() const { return m_bDone || IsClosed(); }
  // Ends the menu without a choice (Escape).
  void Dismiss() {
    m_bDone = true;
    m_nChosen = 0;
  }
  UINT Chosen() const { return m_nChosen; }

 protected:
  void OnPaint(HDC hdc, const RECT &rcClient) override;
  void OnMouse(UINT message, POINT pt) override;

 private:
  int ItemAt(POINT pt) const;

  MenuRequest m_request;
  int m_nHot = -1;
  bool m_bDone = false;
  UINT m_nChosen = 0;
};

}  // namespace varnel
