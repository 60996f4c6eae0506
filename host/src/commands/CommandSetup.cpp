#include "commands/CommandSetup.h"

#include <windows.h>

namespace varnel {

TerminalOptions MakeTerminalOptions(const CommandArgs &args)
{
  TerminalOptions options;
  options.strPlugin = args.strPlugin.empty() ? DefaultPluginPath() : args.strPlugin;
  options.nWidth = args.nWidth;
  options.nHeight = args.nHeight;
  options.scheme = MakeScheme(args.bLight ? SchemeKind::Light : SchemeKind::Dark);
  options.session.contracts = args.nContracts == 4 ? ContractListKind::FourMonths : ContractListKind::FiveMonths;
  options.session.nSampleOrders = args.nOrders;
  options.session.nSeed = args.nSeed;
  options.session.nQuotesPerSecond = args.nRate;
  options.strReplay = args.strReplay;
  options.bVerbose = args.bVerbose;
  return options;
}

std::string DefaultPluginPath()
{
  char szPath[4096] = {};
  const DWORD nLength = GetModuleFileNameA(NULL, szPath, sizeof szPath);
  std::string strPath(szPath, nLength < sizeof szPath ? nLength : 0);
  const size_t nSlash = strPath.rfind('/');
  return (nSlash == std::string::npos ? std::string(".") : strPath.substr(0, nSlash)) + "/ZR_Arbitrage.so";
}

} // namespace varnel
