// varnel run: the terminal on a real display. The platform's clock follows
// real time; the desktop window presents the platform's screen and feeds it
// the mouse; panels and the popup menu are the terminal's own windows on
// that screen.
#include <plathost.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "commands/CommandSetup.h"
#include "commands/Commands.h"
#include "desktop/Desktop.h"
#include "panels/PanelDesk.h"
#include "util/HostClock.h"
#include "util/PixelsPng.h"
#include "util/ProcessTimes.h"

namespace varnel {

namespace {

const char kFallbackSnapshot[] = "varnel-run.png";

// The desktop's side of the terminal: input and pixels, the cursor, and
// the panels the links open.
class DesktopTerminal : public DesktopPort {
 public:
  explicit DesktopTerminal(Terminal &terminal) : m_terminal(terminal) { m_hArrow = LoadCursorA(NULL, IDC_ARROW); }

  void Attach(Desktop *pDesktop) {
    m_pDesktop = pDesktop;
    m_pDesk = std::make_unique<PanelDesk>(m_terminal, [this] { return m_pDesktop->PumpOnce(*this, -1); });
  }

  void TakeDamage(std::vector<DesktopRect> &rects) override {
    for (const RECT &rc : m_terminal.TakeScreenDamage()) {
      rects.push_back(DesktopRect{rc.left, rc.top, rc.right, rc.bottom});
    }
  }

  void ScreenSize(int &nWidth, int &nHeight) override {
    nWidth = m_terminal.Width();
    nHeight = m_terminal.Height();
  }

  bool ReadScreenRect(const DesktopRect &rc, uint32_t *pPixels, int nStride) override {
    return m_terminal.ReadScreenRect(RECT{rc.left, rc.top, rc.right, rc.bottom}, pPixels, nStride);
  }

  int64_t MsUntilDue() override { return m_terminal.MsUntilDue(); }

  // The time from a quote tick falling due to the frame that shows it.
  void FramePresented() override {
    const int64_t nDueMs = m_terminal.TakeShownTickDueMs();
    if (nDueMs >= 0) {
      m_tickLatencies.push_back(static_cast<double>(HostClockMs()) - static_cast<double>(nDueMs));
    }
  }

  void Key(DesktopKey key) override {
    if (key == DesktopKey::Escape && m_pDesk) m_pDesk->Dismiss();
  }

  std::vector<double> &TickLatencies() { return m_tickLatencies; }

  void Resize(int nWidth, int nHeight) override { m_terminal.Resize(nWidth, nHeight); }
  void MouseMove(int x, int y) override { m_terminal.MoveTo(x, y); }

  void MouseButton(DesktopButton button, bool bDown, int) override {
    // The platform makes double-clicks from two clicks itself.
    if (button == DesktopButton::Left) {
      m_terminal.Button(bDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    } else {
      m_terminal.Button(bDown ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
    }
  }

  void Idle() override {
    m_terminal.Idle();
    if (m_pDesk) m_pDesk->Idle();
  }

  void CurrentCursor(uintptr_t nLastKey, DesktopCursor &cursor) override {
    const HCURSOR hCursor = PlatGetCurrentCursor();
    cursor.nKey = hCursor == NULL || hCursor == m_hArrow ? 0 : reinterpret_cast<uintptr_t>(hCursor);
    if (cursor.nKey != 0 && cursor.nKey != nLastKey) {
      CursorImage(hCursor, cursor);
    }
  }

  std::string Title() override { return "varnel - " + m_terminal.StatusText(); }

 private:
  // The cursor drawn over black and over white: pixels that stay put are
  // opaque, those that show the background are transparent, and those the
  // cursor inverts are shown black.
  static void CursorImage(HCURSOR hCursor, DesktopCursor &cursor) {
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
  std::unique_ptr<PanelDesk> m_pDesk;
  std::vector<double> m_tickLatencies;
};

// The value below which nPercent of the sorted values lie.
double Percentile(const std::vector<double> &sorted, int nPercent) {
  if (sorted.empty()) return 0.0;
  const size_t nAt = (sorted.size() - 1) * static_cast<size_t>(nPercent) / 100;
  return sorted[nAt];
}

// Runs the desktop for the measured span and reports, in one line, the
// frames it presented and the CPU the whole process used (user and system
// time of all its threads, the display libraries' included) per second of
// wall time.
bool Measure(Desktop &desktop, DesktopTerminal &port, const CommandArgs &args, std::ostream &out) {
  const uint64_t nFramesBefore = desktop.FramesPresented();
  port.TickLatencies().clear();
  const ProcessTimes start = ReadProcessTimes();
  ProcessTimes now = start;
  bool bOpen = true;
  while (bOpen && now.dWallSeconds - start.dWallSeconds < args.nMeasureSeconds) {
    const double dLeft = args.nMeasureSeconds - (now.dWallSeconds - start.dWallSeconds);
    bOpen = desktop.PumpOnce(port, static_cast<int>(dLeft * 1000) + 1);
    now = ReadProcessTimes();
  }
  const double dWall = now.dWallSeconds - start.dWallSeconds;
  const double dUser = now.dUserSeconds - start.dUserSeconds;
  const double dSystem = now.dSystemSeconds - start.dSystemSeconds;
  const uint64_t nFrames = desktop.FramesPresented() - nFramesBefore;
  std::vector<double> &latencies = port.TickLatencies();
  std::sort(latencies.begin(), latencies.end());
  char szLine[384];
  std::snprintf(szLine, sizeof szLine,
                "varnel run: %dx%d, %d slots, %d quotes/s: %llu frames in %.2f s = %.1f frames/s; "
                "CPU %.3f s user + %.3f s system = %.1f%% of one core; "
                "tick to frame (ms) median %.1f, p90 %.1f, max %.1f over %zu ticks\n",
                args.nWidth, args.nHeight, args.nSlots, args.nRate, static_cast<unsigned long long>(nFrames), dWall,
                dWall > 0 ? static_cast<double>(nFrames) / dWall : 0.0, dUser, dSystem,
                dWall > 0 ? 100.0 * (dUser + dSystem) / dWall : 0.0, Percentile(latencies, 50),
                Percentile(latencies, 90), latencies.empty() ? 0.0 : latencies.back(), latencies.size());
  out << szLine;
  return bOpen;
}

// The snapshot run prints the line about the fallback only once the
// terminal has started, so a bad plug-in or replay is the one line shown.
int WriteFallbackSnapshot(const CommandArgs &args, const std::string &strReason, std::ostream &out, std::ostream &err) {
  const std::string strOut = args.strOut.empty() ? kFallbackSnapshot : args.strOut;
  TerminalOptions options = MakeTerminalOptions(args);
  options.session.nQuotesPerSecond = kSnapshotQuoteRate;
  Terminal terminal(options, err);
  std::string strError;
  if (!terminal.Start(strError)) {
    err << "varnel run: " << strReason << "; " << strError << "\n";
    return kExitBadInput;
  }
  out << "varnel run: " << strReason << "; writing a snapshot to " << strOut << " instead\n";
  const uint32_t nBlank = ShowEverySlot(terminal, args.nSlots);
  terminal.Advance(kSnapshotAdvanceMs);
  if (!terminal.SaveScreenPng(strOut, strError)) {
    err << "varnel run: " << strError << "\n";
    return kExitFailed;
  }
  if (nBlank != 0) {
    err << "varnel run: " << NoViewWords(nBlank) << "\n";
    return kExitNoView;
  }
  return kExitDone;
}

int SavePresented(Desktop &desktop, const std::string &strPath, std::ostream &err) {
  std::vector<uint32_t> pixels;
  int nWidth = 0, nHeight = 0;
  if (!desktop.ReadPresented(pixels, nWidth, nHeight)) {
    err << "varnel run: cannot read the desktop window's pixels\n";
    return kExitFailed;
  }
  std::string strError;
  if (!SavePixelsPng(pixels, nWidth, nHeight, strPath, strError)) {
    err << "varnel run: " << strError << "\n";
    return kExitFailed;
  }
  return kExitDone;
}

}  // namespace

int RunDesktopCommand(const CommandArgs &argsGiven, std::ostream &out, std::ostream &err) {
  CommandArgs args = argsGiven;
  bool bSettingsDamaged = false;
  const SavedSettings saved = ApplySavedSettings(args, "run", err, bSettingsDamaged);
  if (!args.strPositional.empty()) {
    if (args.Given(kOptPlugin)) {
      err << "varnel run: the plug-in given twice (as PLUGIN and --plugin)\n";
      return kExitBadInput;
    }
    args.strPlugin = args.strPositional;
  }
  if (args.nFrames > 0 && args.strOut.empty()) {
    err << "varnel run: --frames needs --out FILE.png\n";
    return kExitBadInput;
  }
  if (args.nFrames > 0 && args.nMeasureSeconds > 0) {
    err << "varnel run: --frames and --measure cannot both end the run\n";
    return kExitBadInput;
  }
  std::string strError;
  if (!DesktopTakesScale(args.nScale, strError)) {
    err << "varnel run: --scale " << args.nScale << " is not supported here: " << strError << "\n";
    return kExitBadInput;
  }
  const int nAskedWidth = args.nWidth, nAskedHeight = args.nHeight;
  std::unique_ptr<Desktop> pDesktop = OpenDesktopWindow(args.nWidth, args.nHeight, args.nScale, strError);
  if (!pDesktop) {
    return WriteFallbackSnapshot(args, strError, out, err);
  }
  if (args.nWidth != nAskedWidth || args.nHeight != nAskedHeight) {
    err << "varnel run: the screen " << nAskedWidth << "x" << nAskedHeight
        << (args.nScale > 1 ? " at --scale " + std::to_string(args.nScale) : std::string())
        << " does not fit the display; shrunk to " << args.nWidth << "x" << args.nHeight << "\n";
  }
  PlatSetClockRealTime(TRUE);
  Terminal terminal(MakeTerminalOptions(args), err);
  // Only scenarios read the requests; a run of hours keeps none.
  terminal.SetRecording(false);
  if (!terminal.Start(strError)) {
    err << "varnel run: " << strError << "\n";
    return kExitBadInput;
  }
  DesktopTerminal port(terminal);
  port.Attach(pDesktop.get());
  ShowEverySlot(terminal, args.nSlots);
  if (args.nMeasureSeconds > 0) {
    const bool bOpen = Measure(*pDesktop, port, args, out);
    if (!args.strOut.empty()) return SavePresented(*pDesktop, args.strOut, err);
    return bOpen ? kExitDone : kExitFailed;
  }
  // --frames ends after that many frames, or as soon as the screen is still
  // and nothing is due: a still screen presents no more frames.
  // The slot count has no control in the window: one given on the command
  // line counts as the user's change and is kept.
  SavedSettings start = SettingsOf(terminal, args.nSlots);
  start.nSlots = saved.nSlots ? *saved.nSlots : CommandArgs().nSlots;
  while (pDesktop->PumpOnce(port, args.nFrames > 0 ? 0 : -1)) {
    if (args.nFrames > 0 && (pDesktop->FramesPresented() >= static_cast<uint64_t>(args.nFrames) ||
                             (pDesktop->FramesPresented() > 0 && pDesktop->LastTurnWasStill()))) {
      break;
    }
  }
  // What the user changed in a run of their own is kept for the next;
  // a damaged file stays as it is for them to mend.
  if (args.nFrames == 0 && !bSettingsDamaged &&
      !SaveChangedSettings(saved, start, SettingsOf(terminal, args.nSlots), strError)) {
    err << "varnel run: " << strError << "\n";
  }
  // --out without --frames: what the window showed when it was closed.
  return args.strOut.empty() ? kExitDone : SavePresented(*pDesktop, args.strOut, err);
}

}  // namespace varnel
