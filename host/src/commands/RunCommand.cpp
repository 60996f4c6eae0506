// varnel run: the terminal on a real display. The platform's clock follows
// real time; the desktop window presents the platform's screen and feeds it
// the mouse; panels and the popup menu are the terminal's own windows on
// that screen.
#include <plathost.h>

#include <memory>
#include <vector>

#include "commands/CommandOptions.h"
#include "commands/Commands.h"
#include "desktop/Desktop.h"
#include "panels/PairAnalysisPanel.h"
#include "panels/PopupMenuWindow.h"
#include "panels/SettingsPanel.h"

namespace varnel {

namespace {

const char kFallbackSnapshot[] = "varnel-run.png";

// The desktop's side of the terminal: input and pixels, the cursor, and
// the panels the links open.
class DesktopTerminal : public DesktopPort {
public:
  explicit DesktopTerminal(Terminal &terminal) : m_terminal(terminal)
  {
    m_hArrow = LoadCursorA(NULL, IDC_ARROW);
  }

  void Attach(Desktop *pDesktop)
  {
    m_pDesktop = pDesktop;
    m_terminal.SetMenuChooser([this](const MenuRequest &request) { return ChooseFromMenu(request); });
    m_terminal.SetPanelOpener([this](const HostLink &link) { m_pending.push_back(link); });
  }

  bool ReadScreen(std::vector<uint32_t> &pixels, int &nWidth, int &nHeight) override
  {
    return m_terminal.ReadScreen(pixels, nWidth, nHeight);
  }

  void Resize(int nWidth, int nHeight) override { m_terminal.Resize(nWidth, nHeight); }
  void MouseMove(int x, int y) override { m_terminal.MoveTo(x, y); }

  void MouseButton(DesktopButton button, bool bDown, int) override
  {
    // The platform makes double-clicks from two clicks itself.
    if (button == DesktopButton::Left) {
      m_terminal.Button(bDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    } else {
      m_terminal.Button(bDown ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
    }
  }

  void Idle() override
  {
    m_terminal.Idle();
    OpenPendingPanels();
    size_t nHistory = m_terminal.History().Size();
    for (auto it = m_panels.begin(); it != m_panels.end();) {
      if ((*it)->IsClosed()) {
        it = m_panels.erase(it);
        continue;
      }
      if (nHistory != m_nHistorySeen) {
        if (auto *pPair = dynamic_cast<PairAnalysisPanel *>(it->get())) pPair->Refresh();
      }
      ++it;
    }
    m_nHistorySeen = nHistory;
  }

  void CurrentCursor(uintptr_t nLastKey, DesktopCursor &cursor) override
  {
    const HCURSOR hCursor = PlatGetCurrentCursor();
    cursor.nKey = hCursor == NULL || hCursor == m_hArrow ? 0 : reinterpret_cast<uintptr_t>(hCursor);
    if (cursor.nKey != 0 && cursor.nKey != nLastKey) {
      CursorImage(hCursor, cursor);
    }
  }

  std::string Title() override { return "varnel - " + m_terminal.StatusText(); }

private:
  UINT ChooseFromMenu(const MenuRequest &request)
  {
    if (m_pDesktop == nullptr) {
      return 0;
    }
    PopupMenuWindow menu(request);
    if (!menu.Open(m_terminal.Width(), m_terminal.Height())) {
      return 0;
    }
    while (!menu.Done() && m_pDesktop->PumpOnce(*this)) {
    }
    return menu.Chosen();
  }

  void OpenPendingPanels()
  {
    while (!m_pending.empty()) {
      const HostLink link = m_pending.front();
      m_pending.erase(m_pending.begin());
      const int nOffset = 40 + 24 * static_cast<int>(m_panels.size() % 8);
      if (link.kind == HostLinkKind::PairAnalysis) {
        auto pPanel = std::make_unique<PairAnalysisPanel>(m_terminal, link);
        if (pPanel->Open(nOffset, nOffset)) m_panels.push_back(std::move(pPanel));
      } else if (link.kind == HostLinkKind::Settings) {
        auto pPanel = std::make_unique<SettingsPanel>(m_terminal);
        if (pPanel->Open(m_terminal.Width() - SettingsPanel::kWidth - nOffset, nOffset))
          m_panels.push_back(std::move(pPanel));
      }
    }
  }

  // The cursor drawn over black and over white: pixels that stay put are
  // opaque, those that show the background are transparent, and those the
  // cursor inverts are shown black.
  static void CursorImage(HCURSOR hCursor, DesktopCursor &cursor)
  {
    constexpr int kSize = 32;
    ICONINFO info = {};
    if (GetIconInfo(hCursor, &info)) {
      cursor.nHotX = static_cast<int>(info.xHotspot);
      cursor.nHotY = static_cast<int>(info.yHotspot);
      if (info.hbmMask) DeleteObject(info.hbmMask);
      if (info.hbmColor) DeleteObject(info.hbmColor);
    }
    std::vector<COLORREF> onBlack(kSize * kSize), onWhite(kSize * kSize);
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hBitmap = CreateCompatibleBitmap(hdcScreen, kSize, kSize);
    HGDIOBJ hOld = SelectObject(hdc, hBitmap);
    for (int nPass = 0; nPass < 2; ++nPass) {
      RECT rc = {0, 0, kSize, kSize};
      FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(nPass == 0 ? BLACK_BRUSH : WHITE_BRUSH)));
      DrawIcon(hdc, 0, 0, hCursor);
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) (nPass == 0 ? onBlack : onWhite)[y * kSize + x] = GetPixel(hdc, x, y);
    }
    SelectObject(hdc, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hdc);
    ReleaseDC(NULL, hdcScreen);
    cursor.nWidth = cursor.nHeight = kSize;
    cursor.argb.resize(kSize * kSize);
    for (size_t i = 0; i < cursor.argb.size(); ++i) {
      const COLORREF b = onBlack[i], w = onWhite[i];
      uint32_t argb = 0;
      if (b == w) {
        argb = 0xFF000000u | (GetRValue(b) << 16) | (GetGValue(b) << 8) | GetBValue(b);
      } else if (!(b == RGB(0, 0, 0) && w == RGB(255, 255, 255))) {
        argb = 0xFF000000u;
      }
      cursor.argb[i] = argb;
    }
  }

  Terminal &m_terminal;
  Desktop *m_pDesktop = nullptr;
  HCURSOR m_hArrow = NULL;
  std::vector<HostLink> m_pending;
  std::vector<std::unique_ptr<PanelWindow>> m_panels;
  size_t m_nHistorySeen = 0;
};

int WriteFallbackSnapshot(CommandArgs &parsed, const std::string &strReason, std::ostream &out, std::ostream &err)
{
  const std::string strOut = parsed.strOut.empty() ? kFallbackSnapshot : parsed.strOut;
  out << "varnel run: " << strReason << "; writing a snapshot to " << strOut << " instead\n";
  parsed.terminal.session.nQuotesPerSecond = kSnapshotQuoteRate;
  Terminal terminal(parsed.terminal, err);
  std::string strError;
  if (!terminal.Start(strError)) {
    err << "varnel run: " << strError << "\n";
    return 1;
  }
  terminal.ShowSlot(1);
  terminal.ShowSlot(2);
  terminal.Advance(kSnapshotAdvanceMs);
  if (!terminal.SaveScreenPng(strOut, strError)) {
    err << "varnel run: " << strError << "\n";
    return 1;
  }
  return 0;
}

int SavePresented(Desktop &desktop, const std::string &strPath, std::ostream &err)
{
  std::vector<uint32_t> pixels;
  int nWidth = 0, nHeight = 0;
  if (!desktop.ReadPresented(pixels, nWidth, nHeight)) {
    err << "varnel run: cannot read the desktop window's pixels\n";
    return 1;
  }
  HBITMAP hBitmap = CreateBitmap(nWidth, nHeight, 1, 32, pixels.data());
  HDC hdc = CreateCompatibleDC(NULL);
  HGDIOBJ hOld = SelectObject(hdc, hBitmap);
  const BOOL bSaved = PlatSaveDCPng(hdc, strPath.c_str());
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  DeleteObject(hBitmap);
  if (!bSaved) {
    err << "varnel run: cannot write " << strPath << "\n";
    return 1;
  }
  return 0;
}

} // namespace

int RunDesktopCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
  CommandArgs parsed;
  std::string strError;
  const unsigned nAllowed = kOptPlugin | kOptOut | kOptSize | kOptScheme | kOptContracts | kOptOrders | kOptSeed |
                            kOptRate | kOptReplay | kOptScale | kOptFrames | kOptVerbose;
  if (!ParseCommandArgs(args, nAllowed, 1, 6, parsed, strError)) {
    err << "varnel run: " << strError << "\n";
    return 2;
  }
  if (!parsed.positional.empty()) {
    parsed.terminal.strPlugin = parsed.positional[0];
  }
  std::unique_ptr<Desktop> pDesktop =
      OpenDesktop(parsed.terminal.nWidth, parsed.terminal.nHeight, parsed.nScale, strError);
  if (!pDesktop) {
    return WriteFallbackSnapshot(parsed, strError, out, err);
  }
  PlatSetClockRealTime(TRUE);
  Terminal terminal(parsed.terminal, err);
  if (!terminal.Start(strError)) {
    err << "varnel run: " << strError << "\n";
    return 1;
  }
  DesktopTerminal port(terminal);
  port.Attach(pDesktop.get());
  terminal.ShowSlot(1);
  terminal.ShowSlot(2);
  if (parsed.nFrames > 0 && parsed.strOut.empty()) {
    err << "varnel run: --frames needs --out FILE.png\n";
    return 2;
  }
  while (pDesktop->PumpOnce(port)) {
    if (parsed.nFrames > 0 && pDesktop->FramesPresented() >= static_cast<uint64_t>(parsed.nFrames)) {
      return SavePresented(*pDesktop, parsed.strOut, err);
    }
  }
  return 0;
}

} // namespace varnel
