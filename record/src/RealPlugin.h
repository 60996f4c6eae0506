// The real plug-in behind the recording proxy: ZR_Arbitrage.real.dll from
// the proxy's own folder, its exports bound by name.
#pragma once

#include <windows.h>

#include "module/ArbitrageExports.h"
#include "wire/HostCallbackTypes.h"
#include "wire/SchemeLayout.h"

typedef varnel::ColourBlock RealColourBlock;
typedef varnel::FontBlock RealFontBlock;

class CRealPlugin
    : public ArbitrageExports<varnel::HostRequestCallback, varnel::HostLinkCallback, RealColourBlock, RealFontBlock> {
 public:
  static constexpr const char *kFileName = "ZR_Arbitrage.real.dll";

  // Loads it on the first call (never inside DllMain); false, said once
  // through the debugger output, when it cannot be loaded or lacks an
  // export. hProxy: the proxy's own module.
  bool Ensure(HMODULE hProxy);
  bool IsLoaded() const { return m_hModule != NULL; }
  void Unload();

 private:
  HMODULE m_hModule = NULL;
  bool m_bTried = false;
};
