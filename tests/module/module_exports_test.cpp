// The real plug-in, loaded as the terminal loads it and reached only through
// its exports and the platform.
#include <afxwin.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestTerminal.h"

namespace {

const char *const kPlugin = zrtest::kPluginFile;

// The cast goes through void (*)() because compilers accept that type as a neutral stop between
// unrelated function pointer types. Nothing checks Func against the real export, so each caller
// must spell out the exact parameters and return type.
template <typename Func>
Func ProcAs(FARPROC proc) {
  return reinterpret_cast<Func>(reinterpret_cast<void (*)()>(proc));
}

// name -> address of every symbol the plug-in's dynamic table defines.
std::map<std::string, std::string> DefinedDynamicSymbols(const char *path) {
  std::map<std::string, std::string> symbols;
  const std::string command = std::string("nm -D --defined-only ") + path;
  // A failed popen gives an empty map, which the test then reports as missing names.
  FILE *nm = popen(command.c_str(), "r");
  if (nm == nullptr) return symbols;
  // The scan widths are one less than these arrays, leaving room for the NUL. Reading stops at the
  // first line that doesn't yield three fields.
  char address[64], type[8], name[512];
  while (std::fscanf(nm, "%63s %7s %511s", address, type, name) == 3) symbols[name] = address;
  pclose(nm);
  return symbols;
}

TEST(PluginExports, TwelveNamesOnNineEntryPointsAndNothingElse) {
  const std::map<std::string, std::string> symbols = DefinedDynamicSymbols(kPlugin);
  std::set<std::string> names;
  for (const auto &s : symbols) names.insert(s.first);
  EXPECT_EQ(names, (std::set<std::string>{"ZR_ArrangeWnd", "ZR_ExitModule", "ZR_GetCurrentGPInfo", "ZR_GetModuleInfo",
                                          "ZR_InitModule", "ZR_ProcMsg", "ZR_RegisterCallBack", "ZR_SetCurrentGPCode",
                                          "ZR_SetScheme", "ZR_ShowFunc", "ZR_ShowModule", "ZR_UnInitModule"}));
  // Stops here on a wrong count, since at() below throws for a name that is absent.
  ASSERT_EQ(symbols.size(), 12u);
  EXPECT_EQ(symbols.at("ZR_SetCurrentGPCode"), symbols.at("ZR_InitModule"));
  EXPECT_EQ(symbols.at("ZR_ShowFunc"), symbols.at("ZR_InitModule"));
  EXPECT_EQ(symbols.at("ZR_GetCurrentGPInfo"), symbols.at("ZR_UnInitModule"));
  std::set<std::string> entries;
  for (const auto &s : symbols) entries.insert(s.second);
  // Three names share the address of ZR_InitModule and two share that of ZR_UnInitModule, so 12
  // names less 2 and less 1 leave 9 addresses.
  EXPECT_EQ(entries.size(), 9u);
}

class LoadedPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hModule = LoadLibraryA(kPlugin);
    ASSERT_NE(m_hModule, nullptr);
  }
  void TearDown() override {
    // TearDown also runs when the assertion in SetUp fails, and then there is no module to free.
    if (m_hModule != NULL) {
      EXPECT_TRUE(FreeLibrary(m_hModule));
    }
  }
  FARPROC Proc(const char *name) { return GetProcAddress(m_hModule, name); }
  HMODULE m_hModule = NULL;
};

TEST_F(LoadedPlugin, ModuleInfoBeforeAnyOtherCallLeavesByte345OnUntouched) {
  auto getInfo = ProcAs<void (*)(void *)>(Proc("ZR_GetModuleInfo"));
  ASSERT_NE(getInfo, nullptr);
  // The 0xFF fill tells bytes the call never wrote from bytes it set to zero. The 15 bytes from
  // 345 to 359 must still hold it at the end.
  std::vector<BYTE> buf(360, 0xFF);
  getInfo(buf.data());
  EXPECT_STREQ(reinterpret_cast<const char *>(&buf[4]), "Arbitrage");
  EXPECT_STREQ(reinterpret_cast<const char *>(&buf[45]), "\xCC\xD7\xC0\xFB\xBE\xD8\xD5\xF3");
  EXPECT_STREQ(reinterpret_cast<const char *>(&buf[86]), "Varnel");
  // "V1.00" takes bytes 127 to 131, and the seven compared bytes include the two zeros after it.
  EXPECT_EQ(std::memcmp(&buf[127], "V1.00\0\0", 7), 0);
  for (int i = 133; i < 168; ++i) EXPECT_EQ(buf[i], 0) << i;
  // Puts the two bytes together low byte first, so 04 00 reads as 4.
  EXPECT_EQ(buf[168] | (buf[169] << 8), 4);
  EXPECT_EQ(buf[176], 1);
  for (size_t i = 345; i < buf.size(); ++i) EXPECT_EQ(buf[i], 0xFF) << i;
}

TEST_F(LoadedPlugin, EveryExportLeavesTheCallersModuleState) {
  AFX_MODULE_STATE host = {};
  // Makes host the current MFC module state until the test ends. An export that switches to its
  // own state must put this one back before it returns, or the caller's later resource lookups
  // would use the wrong module.
  AFX_MANAGE_STATE(&host);
  auto expectHostState = [&](const char *what) { EXPECT_EQ(AfxGetModuleState(), &host) << what; };
  for (const char *name : {"ZR_InitModule", "ZR_SetCurrentGPCode", "ZR_ShowFunc"}) {
    EXPECT_EQ(ProcAs<int (*)(int, int, int)>(Proc(name))(7, 8, 9), 1) << name;
    expectHostState(name);
  }
  for (const char *name : {"ZR_UnInitModule", "ZR_GetCurrentGPInfo"}) {
    ProcAs<void (*)(int)>(Proc(name))(5);
    expectHostState(name);
  }
  ProcAs<void (*)(void *, void *)>(Proc("ZR_RegisterCallBack"))(nullptr, nullptr);
  expectHostState("ZR_RegisterCallBack");
  // Both structs are passed by value, so their sizes, 160 and 126 bytes, decide how the call lays
  // out its arguments.
  struct Colours {
    BYTE b[160];
  } colours = {};
  struct Fonts {
    BYTE b[126];
  } fonts = {};
  ProcAs<void (*)(Colours, Fonts)>(Proc("ZR_SetScheme"))(colours, fonts);
  expectHostState("ZR_SetScheme");
  // The NULL parent makes this show fail, so slot 3 stays empty and the message sent to it below
  // returns 0. Slot 0 is the broadcast and returns 1 even with no views.
  EXPECT_EQ(ProcAs<int (*)(HWND, DWORD, UINT)>(Proc("ZR_ShowModule"))(NULL, 0, 3), 0);
  expectHostState("ZR_ShowModule");
  ProcAs<void (*)(int, int, UINT)>(Proc("ZR_ArrangeWnd"))(300, 200, 3);
  expectHostState("ZR_ArrangeWnd");
  EXPECT_EQ(ProcAs<int (*)(UINT, WPARAM, LPARAM, UINT)>(Proc("ZR_ProcMsg"))(2, 0, 0, 3), 0);
  EXPECT_EQ(ProcAs<int (*)(UINT, WPARAM, LPARAM, UINT)>(Proc("ZR_ProcMsg"))(3033, 1, 0, 0), 1);
  expectHostState("ZR_ProcMsg");
  ProcAs<void (*)(UINT)>(Proc("ZR_ExitModule"))(3);
  expectHostState("ZR_ExitModule");
}

TEST_F(LoadedPlugin, VersionResourceReadsBackFromTheFile) {
  EXPECT_NE(FindResourceA(m_hModule, MAKEINTRESOURCE(VS_VERSION_INFO), RT_VERSION), nullptr);
  const DWORD size = GetFileVersionInfoSizeA(kPlugin, nullptr);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(kPlugin, 0, size, block.data()));
  LPVOID p = nullptr;
  UINT len = 0;
  // VerQueryValueA returns pointers into block, so the vector must outlive each use of p.
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &p, &len));
  const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(p);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &p, &len));
  // The translation is a language word followed by a code page word. 0x0804 and 1200, which is
  // 0x04B0, form the key 080404b0 used for the string lookups.
  EXPECT_EQ(static_cast<const WORD *>(p)[0], 0x0804);
  EXPECT_EQ(static_cast<const WORD *>(p)[1], 1200);
  const std::pair<const char *, const char *> strings[] = {
      {"FileVersion", "1, 0, 0, 1"},           {"ProductVersion", "1, 0, 0, 1"},
      {"InternalName", "ZR_Arbitrage"},        {"OriginalFilename", "ZR_Arbitrage.DLL"},
      {"FileDescription", "ZR_Arbitrage DLL"}, {"ProductName", "ZR_Arbitrage Dynamic Link Library"},
  };
  for (const auto &s : strings) {
    const std::string path = std::string("\\StringFileInfo\\080404b0\\") + s.first;
    ASSERT_TRUE(VerQueryValueA(block.data(), path.c_str(), &p, &len)) << s.first;
    EXPECT_STREQ(static_cast<const char *>(p), s.second);
  }
}

}  // namespace
