// ZR_Arbitrage.dll as Windows loads it: its header, its export table, its
// imports and its resources, read from the loaded image's own headers.
#include <windows.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class LoadedImage : public ::testing::Test {
 protected:
  void SetUp() override {
    // ZR_PE_IMAGE: another image with the plug-in's exports (the recording
    // proxy), checked by the same export table test.
    const char *pszImage = std::getenv("ZR_PE_IMAGE");
    m_hModule = LoadLibraryA(pszImage != nullptr ? pszImage : "ZR_Arbitrage.dll");
    ASSERT_NE(m_hModule, nullptr);
    m_pBase = reinterpret_cast<const BYTE *>(m_hModule);
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(m_pBase);
    ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
    m_pNt = reinterpret_cast<const IMAGE_NT_HEADERS32 *>(m_pBase + dos->e_lfanew);
    ASSERT_EQ(m_pNt->Signature, IMAGE_NT_SIGNATURE);
  }
  void TearDown() override {
    if (m_hModule) FreeLibrary(m_hModule);
  }
  const IMAGE_DATA_DIRECTORY &Directory(int n) const { return m_pNt->OptionalHeader.DataDirectory[n]; }
  template <class T>
  const T *At(DWORD rva) const {
    return reinterpret_cast<const T *>(m_pBase + rva);
  }

  HMODULE m_hModule = nullptr;
  const BYTE *m_pBase = nullptr;
  const IMAGE_NT_HEADERS32 *m_pNt = nullptr;
};

TEST_F(LoadedImage, ThirtyTwoBitDllWithTwelveNamesOnNineEntryPointsByAlphabeticalOrdinal) {
  EXPECT_EQ(m_pNt->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
  EXPECT_TRUE(m_pNt->FileHeader.Characteristics & IMAGE_FILE_DLL);
  const IMAGE_DATA_DIRECTORY &dir = Directory(IMAGE_DIRECTORY_ENTRY_EXPORT);
  ASSERT_NE(dir.VirtualAddress, 0u);
  const auto *exp = At<IMAGE_EXPORT_DIRECTORY>(dir.VirtualAddress);
  EXPECT_EQ(exp->Base, 1u);
  ASSERT_EQ(exp->NumberOfNames, 12u);
  ASSERT_EQ(exp->NumberOfFunctions, 12u);
  const DWORD *names = At<DWORD>(exp->AddressOfNames);
  const WORD *ordinals = At<WORD>(exp->AddressOfNameOrdinals);
  const DWORD *functions = At<DWORD>(exp->AddressOfFunctions);
  std::map<std::string, DWORD> ordinalOf, entryOf;
  // AddressOfNames and AddressOfNameOrdinals run in parallel. An entry of the second is an index
  // into the function table, without Base: index 0 with Base 1 is ordinal 1.
  for (DWORD i = 0; i < exp->NumberOfNames; ++i) {
    const std::string name = At<char>(names[i]);
    ordinalOf[name] = exp->Base + ordinals[i];
    entryOf[name] = functions[ordinals[i]];
  }
  const char *const expected[] = {"ZR_ArrangeWnd", "ZR_ExitModule", "ZR_GetCurrentGPInfo", "ZR_GetModuleInfo",
                                  "ZR_InitModule", "ZR_ProcMsg",    "ZR_RegisterCallBack", "ZR_SetCurrentGPCode",
                                  "ZR_SetScheme",  "ZR_ShowFunc",   "ZR_ShowModule",       "ZR_UnInitModule"};
  // The list is in alphabetical order, so ZR_ArrangeWnd must be ordinal 1 and ZR_UnInitModule 12.
  // A missing name reads as 0 from the map and fails too.
  for (DWORD n = 0; n < 12; ++n) EXPECT_EQ(ordinalOf[expected[n]], n + 1) << expected[n];
  EXPECT_EQ(entryOf["ZR_SetCurrentGPCode"], entryOf["ZR_InitModule"]);
  EXPECT_EQ(entryOf["ZR_ShowFunc"], entryOf["ZR_InitModule"]);
  EXPECT_EQ(entryOf["ZR_GetCurrentGPInfo"], entryOf["ZR_UnInitModule"]);
  // Two names share ZR_InitModule's entry point and one shares ZR_UnInitModule's, so twelve names
  // leave 12 - 3 = 9 distinct addresses.
  std::set<DWORD> entries;
  for (const auto &e : entryOf) entries.insert(e.second);
  EXPECT_EQ(entries.size(), 9u);
}

// Shipped as a Windows GUI DLL: the GUI subsystem, relocatable at any base
// (ASLR) and with data never executable (DEP).
TEST_F(LoadedImage, GuiSubsystemWithDynamicBaseAndNxCompat) {
  EXPECT_EQ(m_pNt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
  const WORD flags = m_pNt->OptionalHeader.DllCharacteristics;
  EXPECT_TRUE(flags & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
  EXPECT_TRUE(flags & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
  EXPECT_FALSE(m_pNt->FileHeader.Characteristics & IMAGE_FILE_RELOCS_STRIPPED);
  EXPECT_NE(Directory(IMAGE_DIRECTORY_ENTRY_BASERELOC).VirtualAddress, 0u);
}

// The system's libraries and the C runtime only: GradientFill's msimg32 is
// loaded at run time, and the C++ runtime is linked in.
TEST_F(LoadedImage, ImportsOnlyGdiUserKernelAndTheCRuntime) {
  const IMAGE_DATA_DIRECTORY &dir = Directory(IMAGE_DIRECTORY_ENTRY_IMPORT);
  ASSERT_NE(dir.VirtualAddress, 0u);
  std::set<std::string> dlls;
  // The import table carries no count; a descriptor with a zero Name ends it.
  for (const auto *imp = At<IMAGE_IMPORT_DESCRIPTOR>(dir.VirtualAddress); imp->Name != 0; ++imp) {
    std::string name = At<char>(imp->Name);
    // Import names may be in either case, so they are folded before the comparison. The unsigned
    // char cast keeps toupper defined for negative chars.
    for (char &c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    dlls.insert(name);
  }
  // The sets must be equal: a library that is no longer imported fails this as much as a new one
  // does.
  EXPECT_EQ(dlls, (std::set<std::string>{"GDI32.DLL", "KERNEL32.DLL", "MSVCRT.DLL", "USER32.DLL"}));
}

TEST_F(LoadedImage, IconsCursorAndVersionAreResourcesOfTheImage) {
  EXPECT_NE(FindResourceA(m_hModule, MAKEINTRESOURCEA(16002), MAKEINTRESOURCEA(14)), nullptr);  // RT_GROUP_ICON
  EXPECT_NE(FindResourceA(m_hModule, MAKEINTRESOURCEA(16003), MAKEINTRESOURCEA(14)), nullptr);
  EXPECT_NE(FindResourceA(m_hModule, MAKEINTRESOURCEA(16011), MAKEINTRESOURCEA(12)), nullptr);  // RT_GROUP_CURSOR
  EXPECT_NE(FindResourceA(m_hModule, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(16)), nullptr);      // RT_VERSION
  // Finding a group resource proves only that its directory is there; loading also needs an image
  // that the group refers to.
  EXPECT_NE(LoadIconA(m_hModule, MAKEINTRESOURCEA(16002)), nullptr);
  EXPECT_NE(LoadCursorA(m_hModule, MAKEINTRESOURCEA(16011)), nullptr);
}

// What a terminal maker reads under the DLL's Properties, Details: the
// version and the commit the DLL was built from.
TEST(ImageFile, VersionResourceGivesTheVersionAndTheCommit) {
  const DWORD size = GetFileVersionInfoSizeA("ZR_Arbitrage.dll", nullptr);
  ASSERT_NE(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA("ZR_Arbitrage.dll", 0, size, block.data()));
  auto text = [&](const char *name) {
    void *p = nullptr;
    UINT len = 0;
    const std::string path = std::string("\\StringFileInfo\\080404b0\\") + name;
    return VerQueryValueA(block.data(), path.c_str(), &p, &len) ? std::string(static_cast<const char *>(p))
                                                                : std::string("(none)");
  };
  EXPECT_EQ(text("FileVersion"), "1, 0, 0, 1");
  EXPECT_EQ(text("ProductVersion"), "1, 0, 0, 1");
  const std::string comments = text("Comments");
  const std::string prefix = "Built from commit ";
  ASSERT_EQ(comments.compare(0, prefix.size(), prefix), 0) << comments;
  const std::string commit = comments.substr(prefix.size());
  const bool hex = commit.size() == 12 && commit.find_first_not_of("0123456789abcdef") == std::string::npos;
  EXPECT_TRUE(hex || commit == "unknown") << comments;
}

}  // namespace
