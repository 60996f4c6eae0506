#include "commands/CommandSetup.h"

#include <windows.h>

namespace varnel {

namespace {

const char kSongTi[] = "\xCB\xCE\xCC\xE5";                 // 宋体
const char kYaHei[] = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";  // 微软雅黑

// Compares start with now, not with saved, so a key equal in both keeps its saved value: with rate
// 5 saved and --rate 10 given, start and now both hold 10 and saved stays 5.
template <typename T>
void TakeChange(std::optional<T> &saved, const std::optional<T> &start, const std::optional<T> &now, bool &bAny) {
  if (start != now) {
    saved = now;
    bAny = true;
  }
}

}  // namespace

TerminalOptions MakeTerminalOptions(const CommandArgs &args) {
  TerminalOptions options;
  options.strPlugin = args.strPlugin.empty() ? DefaultPluginPath() : args.strPlugin;
  options.nWidth = args.nWidth;
  options.nHeight = args.nHeight;
  options.scheme = MakeScheme(args.bLight ? SchemeKind::Light : SchemeKind::Dark);
  options.scheme.strMatrixFace = options.scheme.strListFace = args.bYaHei ? kYaHei : kSongTi;
  // In GDI's font convention a negative height is the character height, a positive one the whole
  // cell. 12 becomes -12 here, and SettingsOf negates it back.
  options.scheme.nMatrixHeight = options.scheme.nListHeight = static_cast<short>(-args.nFontHeight);
  options.session.contracts = args.nContracts == 4 ? ContractListKind::FourMonths : ContractListKind::FiveMonths;
  options.session.nSampleOrders = args.nOrders;
  options.session.nSeed = args.nSeed;
  options.session.nQuotesPerSecond = args.nRate;
  options.strReplay = args.strReplay;
  options.bVerbose = args.bVerbose;
  return options;
}

uint32_t ShowEverySlot(Terminal &terminal, int nSlots) {
  terminal.MakeSlots(nSlots);
  uint32_t nFirstBlank = 0;
  for (int nSlot = 1; nSlot <= nSlots; ++nSlot) {
    if (terminal.ShowSlot(static_cast<uint32_t>(nSlot)) == 0 && nFirstBlank == 0) {
      nFirstBlank = static_cast<uint32_t>(nSlot);
    }
  }
  return nFirstBlank;
}

std::string NoViewWords(uint32_t nSlot) {
  return "the plug-in shows no view in slot " + std::to_string(nSlot) + " (ZR_ShowModule returned 0)";
}

std::string DefaultPluginPath() {
  char szPath[4096] = {};
  const DWORD nLength = GetModuleFileNameA(NULL, szPath, sizeof szPath);
  // A truncated path returns the buffer size, 4096, and a failure returns 0; both leave strPath
  // empty, so the plug-in is then looked for under ".".
  std::string strPath(szPath, nLength < sizeof szPath ? nLength : 0);
  const size_t nSlash = strPath.find_last_of(VARNEL_BACKSLASH_PATHS ? "/\\" : "/");
  return (nSlash == std::string::npos ? std::string(".") : strPath.substr(0, nSlash)) + "/" VARNEL_PLUGIN_FILE;
}

SavedSettings ApplySavedSettings(CommandArgs &args, const std::string &strCommand, std::ostream &err, bool &bDamaged) {
  bDamaged = false;
  const std::string strPath = SettingsPath();
  SavedSettings saved;
  std::string strProblem;
  if (strPath.empty()) {
    return saved;
  }
  if (ReadSettings(strPath, saved, strProblem) == SettingsRead::Damaged) {
    err << "varnel " << strCommand << ": ignoring damaged settings, using the defaults: " << strProblem << "\n";
    bDamaged = true;
    return saved;
  }
  if (saved.bLight && !args.Given(kOptScheme)) args.bLight = *saved.bLight;
  // The two font keys have no command-line option, so a saved value applies without a Given check.
  if (saved.bYaHei) args.bYaHei = *saved.bYaHei;
  if (saved.nFontHeight) args.nFontHeight = *saved.nFontHeight;
  if (saved.nContracts && !args.Given(kOptContracts)) args.nContracts = *saved.nContracts;
  if (saved.nRate && !args.Given(kOptRate)) args.nRate = *saved.nRate;
  if (saved.nSlots && !args.Given(kOptSlots)) args.nSlots = *saved.nSlots;
  // Width and height are taken only as a pair and only up to 2^24 pixels: 8192x2048 just fits,
  // 8192x8192 is skipped. The product is 64-bit so that large saved values cannot overflow int.
  if (saved.nWidth && saved.nHeight && !args.Given(kOptSize) &&
      static_cast<int64_t>(*saved.nWidth) * *saved.nHeight <= (int64_t(1) << 24)) {
    args.nWidth = *saved.nWidth;
    args.nHeight = *saved.nHeight;
  }
  return saved;
}

SavedSettings SettingsOf(const CommandArgs &args) {
  SavedSettings settings;
  settings.bLight = args.bLight;
  settings.bYaHei = args.bYaHei;
  settings.nFontHeight = args.nFontHeight;
  settings.nContracts = args.nContracts;
  settings.nRate = args.nRate;
  settings.nWidth = args.nWidth;
  settings.nHeight = args.nHeight;
  settings.nSlots = args.nSlots;
  return settings;
}

SavedSettings SettingsOf(Terminal &terminal, int nSlots) {
  const TerminalScheme &scheme = terminal.Scheme();
  SavedSettings settings;
  // The scheme is recognised by its background colour alone, so the light and dark backgrounds
  // must differ.
  settings.bLight = scheme.clrBack == MakeScheme(SchemeKind::Light).clrBack;
  settings.bYaHei = scheme.strMatrixFace == kYaHei;
  settings.nFontHeight = -scheme.nMatrixHeight;
  settings.nContracts = terminal.Session().GetMarket().SelectedList() == ContractListKind::FourMonths ? 4 : 5;
  settings.nRate = terminal.QuoteRate();
  settings.nWidth = terminal.Width();
  settings.nHeight = terminal.Height();
  settings.nSlots = nSlots;
  return settings;
}

bool SaveChangedSettings(SavedSettings saved, const SavedSettings &start, const SavedSettings &now,
                         std::string &strError) {
  bool bAny = false;
  TakeChange(saved.bLight, start.bLight, now.bLight, bAny);
  TakeChange(saved.bYaHei, start.bYaHei, now.bYaHei, bAny);
  TakeChange(saved.nFontHeight, start.nFontHeight, now.nFontHeight, bAny);
  TakeChange(saved.nContracts, start.nContracts, now.nContracts, bAny);
  TakeChange(saved.nRate, start.nRate, now.nRate, bAny);
  TakeChange(saved.nWidth, start.nWidth, now.nWidth, bAny);
  TakeChange(saved.nHeight, start.nHeight, now.nHeight, bAny);
  TakeChange(saved.nSlots, start.nSlots, now.nSlots, bAny);
  const std::string strPath = SettingsPath();
  // No change, or no settings path, counts as success without writing.
  return !bAny || strPath.empty() || WriteSettings(strPath, saved, strError);
}

}  // namespace varnel
