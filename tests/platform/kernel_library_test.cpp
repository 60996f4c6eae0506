/*
 * Checks how modules are loaded, found, counted and freed through the Windows calls when the
 * libraries are .so files. The Windows system names tried here lead to one platform module, while
 * a path loads a library of its own, which stays until its references are given back. Loaded
 * modules and the missing setting belong to the process, not to a test, so a test has to free what
 * it loads and clear what it sets, or later tests in the same run see it.
 */
#include <windows.h>
#include <plathost.h>

#include <unistd.h>

#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace {

// FARPROC to the function's own type, through the generic function pointer
// type so that the compiler accepts the cast.
template <typename Func>
Func ProcAs(FARPROC proc) {
  return reinterpret_cast<Func>(reinterpret_cast<void (*)()>(proc));
}

// Tests run in the build's bin folder, where the test libraries are.
const char kPlainLibrary[] = "./libzrtest_plain.so";

std::string ExecutablePath() {
  char buf[PATH_MAX];
  // readlink writes no terminating NUL, so the string is built from the returned length; a failure
  // gives an empty string.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

TEST(LoadLibrary, WindowsSystemNamesMapToThePlatformLibrary) {
  const HMODULE platform = GetModuleHandleA("kernel32.dll");
  ASSERT_NE(platform, nullptr);
  for (const char *name : {"KERNEL32.DLL", "user32.dll", "gdi32", "User32.Dll"}) {
    HMODULE h = LoadLibraryA(name);
    EXPECT_EQ(h, platform) << name;
    EXPECT_TRUE(FreeLibrary(h)) << name;
  }
  EXPECT_EQ(ProcAs<int(WINAPI *)(int, int, int)>(GetProcAddress(platform, "MulDiv")), &MulDiv);
  HMODULE owner = NULL;
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&MulDiv), &owner));
  EXPECT_EQ(owner, platform);
}

TEST(LoadLibrary, UnknownNamesAndMissingFilesFail) {
  for (const char *name : {"nosuchlib.dll", "./nosuch.so", "/nonexistent/dir/lib.so", ""}) {
    // Cleared first, so that a nonzero error afterwards must come from this load.
    SetLastError(0);
    EXPECT_EQ(LoadLibraryA(name), nullptr) << name;
    EXPECT_NE(GetLastError(), 0u) << name;
  }
  SetLastError(0);
  EXPECT_EQ(LoadLibraryA("nosuchlib.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(GetModuleHandleA("nosuchlib.dll"), nullptr);
  EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(0x1000)));
}

TEST(LoadLibrary, MissingSettingMakesAPlatformLibraryFailUntilCleared) {
  // A name that is not a platform library is refused, so nothing has to be cleared for it.
  EXPECT_FALSE(PlatSetLibraryMissing("nosuchlib.dll", TRUE));
  ASSERT_TRUE(PlatSetLibraryMissing("USER32.dll", TRUE));
  SetLastError(0);
  EXPECT_EQ(LoadLibraryA("user32.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(GetModuleHandleA("user32"), nullptr);
  EXPECT_NE(GetModuleHandleA("gdi32.dll"), nullptr);  // only the name made missing
  // The setting lasts until it is cleared; left on, user32 would go on failing for whatever runs
  // later in this process.
  ASSERT_TRUE(PlatSetLibraryMissing("user32", FALSE));
  HMODULE h = LoadLibraryA("user32.dll");
  EXPECT_NE(h, nullptr);
  FreeLibrary(h);
}

TEST(LoadLibrary, PathLoadsCountReferencesAndUnloadAtZero) {
  // The counting below holds only from zero: a reference left by another test would keep the
  // library loaded after both frees.
  ASSERT_EQ(GetModuleHandleA("libzrtest_plain.so"), nullptr);
  HMODULE first = LoadLibraryA(kPlainLibrary);
  ASSERT_NE(first, nullptr);
  HMODULE second = LoadLibraryA("libzrtest_plain.so");  // found beside the program
  EXPECT_EQ(second, first);
  EXPECT_EQ(GetModuleHandleA("libzrtest_plain.so"), first);

  typedef int (*AnswerFunc)();
  auto answer = ProcAs<AnswerFunc>(GetProcAddress(first, "PlainLibrary_Answer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  // The library links the platform, but MulDiv is not its own export.
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(first, "MulDiv"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  // MAKEINTRESOURCE(1) carries the number 1 in the pointer itself, which asks for an export by
  // ordinal instead of by name.
  EXPECT_EQ(GetProcAddress(first, MAKEINTRESOURCE(1)), nullptr);

  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(GetModuleHandleA("libzrtest_plain.so"), first);  // one reference left
  EXPECT_TRUE(FreeLibrary(second));
  EXPECT_EQ(GetModuleHandleA("libzrtest_plain.so"), nullptr);
  // Two loads were matched by two frees, so the handle is stale by now and must be refused.
  EXPECT_FALSE(FreeLibrary(first));
}

TEST(ModuleHandle, NullIsTheProgramWithItsPath) {
  const HMODULE program = GetModuleHandleA(NULL);
  ASSERT_NE(program, nullptr);
  HMODULE owner = NULL;
  // Static, so that its address lies in the program's own image; an automatic variable would be on
  // the stack, which belongs to no module.
  static const int anchor = 0;
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&anchor), &owner));
  EXPECT_EQ(owner, program);

  char path[PATH_MAX];
  const DWORD n = GetModuleFileNameA(NULL, path, sizeof path);
  EXPECT_EQ(std::string(path, n), ExecutablePath());
  EXPECT_EQ(GetModuleFileNameA(program, path, sizeof path), n);

  char small[5];
  SetLastError(0);
  // Five bytes hold four characters and the NUL. A cut path returns the buffer size, 5, and not
  // the 4 characters copied, hence substr(0, 4) below.
  EXPECT_EQ(GetModuleFileNameA(NULL, small, sizeof small), sizeof small);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(small), ExecutablePath().substr(0, 4));
  EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(0x1000), path, sizeof path), 0u);
  EXPECT_EQ(GetCurrentProcess(), reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)));
}

}  // namespace
