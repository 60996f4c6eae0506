/*
 * Reads icons, cursors and version data back out of a loaded or named .so and compares them with
 * the source files and known values. ModuleResources keeps the resource library loaded for the
 * length of a test, since the pointers it hands out reach into that module. VersionInfo works from
 * the file name instead: it asks for the size, copies the block into its own buffer and queries
 * that copy. A second library without these resources, and handles that are not genuine, cover the
 * failures.
 */
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel_fixture_ids.h"

namespace {

const char kResourceLibrary[] = "./libzrtest_statedll.so";
const char kPlainLibrary[] = "./libzrtest_plain.so";

// A file that cannot be opened gives an empty vector, not an error, which is why the icon is
// checked for being non-empty before it is compared.
std::vector<BYTE> FileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ModuleResources : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hModule = LoadLibraryA(kResourceLibrary);
    ASSERT_NE(m_hModule, nullptr);
  }
  // Runs even when the assertion in SetUp has failed, so the handle may still be NULL here.
  void TearDown() override {
    if (m_hModule != NULL) FreeLibrary(m_hModule);
  }
  // Follows the usual chain of find, load, lock and size, and copies the bytes out so that they
  // can be compared after the module is gone. A resource that is not found gives an empty vector.
  std::vector<BYTE> Resource(LPCSTR name, LPCSTR type) {
    HRSRC hRes = FindResourceA(m_hModule, name, type);
    if (hRes == NULL) return {};
    const BYTE *p = static_cast<const BYTE *>(LockResource(LoadResource(m_hModule, hRes)));
    return p == nullptr ? std::vector<BYTE>() : std::vector<BYTE>(p, p + SizeofResource(m_hModule, hRes));
  }
  HMODULE m_hModule = NULL;
};

TEST_F(ModuleResources, IconAndCursorAreTheWholeImageFiles) {
  const std::vector<BYTE> icon = FileBytes(ZR_TEST_DATA_DIR "/kernel_test.ico");
  const std::vector<BYTE> cursor = FileBytes(ZR_TEST_DATA_DIR "/kernel_test.cur");
  ASSERT_FALSE(icon.empty());
  EXPECT_EQ(Resource(MAKEINTRESOURCE(IDI_FIXTURE), RT_GROUP_ICON), icon);
  // A name of '#' and decimal digits stands for the integer id, so "#101" must find the same icon
  // as IDI_FIXTURE.
  EXPECT_EQ(Resource("#101", RT_GROUP_ICON), icon);
  EXPECT_EQ(Resource(MAKEINTRESOURCE(IDC_FIXTURE), RT_GROUP_CURSOR), cursor);
}

// FreeResource is obsolete: it returns FALSE and the data stays while the
// module is loaded.
TEST_F(ModuleResources, FreeResourceLeavesTheDataInPlace) {
  HRSRC hRes = FindResourceA(m_hModule, MAKEINTRESOURCE(IDI_FIXTURE), RT_GROUP_ICON);
  ASSERT_NE(hRes, nullptr);
  HGLOBAL hData = LoadResource(m_hModule, hRes);
  const BYTE *p = static_cast<const BYTE *>(LockResource(hData));
  ASSERT_NE(p, nullptr);
  // Copied before FreeResource, so the comparison is with the earlier bytes and not with the same
  // memory.
  const std::vector<BYTE> before(p, p + SizeofResource(m_hModule, hRes));
  EXPECT_FALSE(FreeResource(hData));
  EXPECT_EQ(std::vector<BYTE>(p, p + before.size()), before);
  EXPECT_EQ(LockResource(LoadResource(m_hModule, hRes)), p);
}

TEST_F(ModuleResources, MissingIdTypeOrModuleFailWithTheirErrors) {
  SetLastError(0);
  EXPECT_EQ(FindResourceA(m_hModule, MAKEINTRESOURCE(999), RT_GROUP_ICON), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  SetLastError(0);
  // The library has no bitmaps at all, so the type is what is missing; above, the icon type exists
  // and the id 999 does not.
  EXPECT_EQ(FindResourceA(m_hModule, MAKEINTRESOURCE(IDI_FIXTURE), RT_BITMAP), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
  // The icon id under the cursor type is another resource.
  EXPECT_EQ(FindResourceA(m_hModule, MAKEINTRESOURCE(IDI_FIXTURE), RT_GROUP_CURSOR), nullptr);
  EXPECT_EQ(FindResourceA(m_hModule, "named", RT_GROUP_ICON), nullptr);
  // The 'x' makes this no number, so it must not be read as id 12.
  EXPECT_EQ(FindResourceA(m_hModule, "#12x", RT_GROUP_ICON), nullptr);

  HMODULE plain = LoadLibraryA(kPlainLibrary);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(FindResourceA(plain, MAKEINTRESOURCE(IDI_FIXTURE), RT_GROUP_ICON), nullptr);
  FreeLibrary(plain);
  EXPECT_EQ(FindResourceA(reinterpret_cast<HMODULE>(0x1000), MAKEINTRESOURCE(IDI_FIXTURE), RT_GROUP_ICON), nullptr);
  // A resource handle of another module is refused, not followed.
  HRSRC hRes = FindResourceA(m_hModule, MAKEINTRESOURCE(IDI_FIXTURE), RT_GROUP_ICON);
  ASSERT_NE(hRes, nullptr);
  EXPECT_EQ(LoadResource(GetModuleHandleA("kernel32.dll"), hRes), nullptr);
  // The address of a local variable serves as a handle that no find call has returned; its size
  // must read as 0.
  EXPECT_EQ(SizeofResource(m_hModule, reinterpret_cast<HRSRC>(&hRes)), 0u);
}

class VersionInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts at a value other than 0, so the check below proves that the call wrote to it.
    DWORD handle = 77;
    const DWORD size = GetFileVersionInfoSizeA(kResourceLibrary, &handle);
    EXPECT_EQ(handle, 0u);
    ASSERT_GT(size, 0u);
    // Filled with 0xAB so that bytes the call ought to write, but does not, cannot pass for zeros
    // or terminators.
    m_block.assign(size, 0xAB);
    ASSERT_TRUE(GetFileVersionInfoA(kResourceLibrary, 0, size, m_block.data()));
  }
  std::string Text(const char *path) {
    LPVOID p = nullptr;
    UINT len = 0;
    if (!VerQueryValueA(m_block.data(), path, &p, &len)) return "<none>";
    EXPECT_EQ(len, std::string(static_cast<const char *>(p)).size() + 1) << path;
    return static_cast<const char *>(p);
  }
  std::vector<BYTE> m_block;
};

TEST_F(VersionInfo, FixedInfoTranslationAndStringsReadBack) {
  LPVOID p = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueA(m_block.data(), "\\", &p, &len));
  ASSERT_EQ(len, sizeof(VS_FIXEDFILEINFO));
  const VS_FIXEDFILEINFO *fixed = static_cast<const VS_FIXEDFILEINFO *>(p);
  EXPECT_EQ(fixed->dwSignature, static_cast<DWORD>(VS_FFI_SIGNATURE));
  // Each DWORD packs two 16-bit parts, the high one first: 0x00020002 and 0x00030004 together are
  // version 2.2.3.4.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00020002u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00030004u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00050006u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00070008u);
  EXPECT_EQ(fixed->dwFileFlags, static_cast<DWORD>(VS_FF_PRERELEASE | VS_FF_DEBUG));
  EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

  ASSERT_TRUE(VerQueryValueA(m_block.data(), "\\VarFileInfo\\Translation", &p, &len));
  ASSERT_EQ(len, 4u);
  // The language and code page name the string table: 0x0804 and 1200, which is 0x04B0, give the
  // "080404b0" in the paths below.
  EXPECT_EQ(static_cast<const WORD *>(p)[0], 0x0804);
  EXPECT_EQ(static_cast<const WORD *>(p)[1], 1200);

  EXPECT_EQ(Text("\\StringFileInfo\\080404b0\\FileDescription"), "Kernel test library");
  // Paths are matched without regard to case, in the block names as well as in the value name.
  EXPECT_EQ(Text("\\stringfileinfo\\080404B0\\filedescription"), "Kernel test library");
  EXPECT_EQ(Text("\\StringFileInfo\\080404b0\\Comments"), "\xCC\xD7\xC0\xFB");  // GBK, as written
  EXPECT_EQ(Text("\\StringFileInfo\\080404b0\\Empty"), "");
  EXPECT_EQ(Text("\\StringFileInfo\\080404b0\\NoSuchValue"), "<none>");
  // The value exists under 080404b0, but a query for another language must not fall back to it.
  EXPECT_EQ(Text("\\StringFileInfo\\040904b0\\FileDescription"), "<none>");
}

TEST(VersionInfoFiles, FilesWithoutVersionOrTooSmallBuffersFail) {
  SetLastError(0);
  EXPECT_EQ(GetFileVersionInfoSizeA("/nonexistent/file.so", nullptr), 0u);
  EXPECT_NE(GetLastError(), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA(kPlainLibrary, nullptr), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA(ZR_TEST_DATA_DIR "/kernel_test.ico", nullptr), 0u);  // not ELF

  const DWORD size = GetFileVersionInfoSizeA(kResourceLibrary, nullptr);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> block(size);
  SetLastError(0);
  // One byte less than the reported size is already too small; the call must fail with the error
  // and not deliver a cut block.
  EXPECT_FALSE(GetFileVersionInfoA(kResourceLibrary, 0, size - 1, block.data()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // The buffer is large enough here, so the failure comes from the library having no version data.
  EXPECT_FALSE(GetFileVersionInfoA(kPlainLibrary, 0, size, block.data()));
}

}  // namespace
