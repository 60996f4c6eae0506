// LoadLibraryA and friends on top of the dynamic loader. Each LoadLibraryA
// holds one dlopen reference, so the loader's own count is Windows' count.
#include <windows.h>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>

#include "internal/approximation.h"
#include "internal/module_images.h"
#include "internal/module_table.h"
#include "kernel/library_names.h"

namespace {

// One library opened through LoadLibraryA. The references field counts the dlopen references still
// to be given back, and an entry is erased when it reaches 0.
struct LoadedLibrary {
  void *handle = nullptr;
  int references = 0;
};

// Guards g_loaded, and is held only while the map is read or changed, not across dlopen or
// dlclose.
std::mutex g_mutex;
// Keyed by image base, the same number callers hold as the HMODULE. A module that did not come
// through LoadLibraryA has no entry, so FreeLibrary refuses it even if GetModuleHandleA returned
// its handle.
std::map<uintptr_t, LoadedLibrary> g_loaded;

bool IsRegularFile(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool HasPathSeparator(const std::string &name) { return name.find_first_of("/\\") != std::string::npos; }

std::string ToForwardSlashes(std::string path) {
  for (char &c : path)
    if (c == '\\') c = '/';
  return path;
}

// The file a library name stands for, or empty (last error set).
std::string ResolveLibraryFile(const std::string &name) {
  const std::string normalised = plat::NormaliseLibraryName(name);
  const std::string platformFile = plat::PlatformLibraryFile(normalised);
  // A name with a platform counterpart is settled in this block. If it is marked missing or its
  // file is absent, the result is empty and the folders below are not searched.
  if (!platformFile.empty()) {
    if (plat::IsLibraryMissing(normalised)) return std::string();
    const std::string path = plat::PlatformDirectory() + "/" + platformFile;
    return IsRegularFile(path) ? path : std::string();
  }
  if (HasPathSeparator(name)) {
    const std::string path = ToForwardSlashes(name);
    return IsRegularFile(path) ? path : std::string();
  }
  // The first folder holding a regular file of that name wins: the program's, then the platform's,
  // then the current directory. The name is used exactly as given, case and extension included.
  const std::string dirs[] = {plat::DirectoryOf(plat::ProgramModule().path), plat::PlatformDirectory(), "."};
  for (const std::string &dir : dirs) {
    const std::string path = dir + "/" + name;
    if (IsRegularFile(path)) return path;
  }
  return std::string();
}

// A loaded module known by a name as LoadLibraryA takes it, or by its file
// name alone.
bool FindModuleByName(const std::string &name, plat::ModuleRecord *out) {
  const std::string file = ResolveLibraryFile(name);
  if (!file.empty()) {
    // Module records carry absolute paths, so symbolic links must be resolved before the strings
    // are compared.
    const std::string canonical = plat::CanonicalPath(file);
    if (plat::FindModule([&](const plat::ModuleRecord &m) { return m.path == canonical; }, out)) return true;
  }
  // Only a bare name without a platform counterpart may match by file name alone; a path has to
  // match the very file it names.
  if (HasPathSeparator(name) || !plat::PlatformLibraryFile(plat::NormaliseLibraryName(name)).empty()) return false;
  const std::string wanted = plat::NormaliseLibraryName(name);
  return plat::FindModule(
      [&](const plat::ModuleRecord &m) {
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is
        // compared.
        const size_t slash = m.path.rfind('/');
        return !m.program && plat::NormaliseLibraryName(m.path.substr(slash + 1)) == wanted;
      },
      out);
}

// Turns a dlopen handle into the image base used as HMODULE, or 0. The dynamic section (l_ld) lies
// inside the module's own segments, so looking up its address finds the right record.
uintptr_t BaseOfHandle(void *handle) {
  struct link_map *map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return 0;
  plat::ModuleRecord rec;
  return plat::FindModuleByAddress(map->l_ld, &rec) ? rec.base : 0;
}

}  // namespace

HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) {
  if (lpLibFileName == nullptr || lpLibFileName[0] == '\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return NULL;
  }
  const std::string path = ResolveLibraryFile(lpLibFileName);
  if (path.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return NULL;
  }
  // The lock is not held here: the library's start-up may load libraries.
  void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    SetLastError(ERROR_BAD_EXE_FORMAT);
    return NULL;
  }
  const uintptr_t base = BaseOfHandle(handle);
  if (base == 0) {
    dlclose(handle);
    SetLastError(ERROR_BAD_EXE_FORMAT);
    return NULL;
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  // A first load creates the entry with 0 references. A repeated load finds the same base, so two
  // loads give 2 and need two FreeLibrary calls.
  LoadedLibrary &lib = g_loaded[base];
  lib.handle = handle;
  ++lib.references;
  return reinterpret_cast<HMODULE>(base);
}

BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
  void *handle = nullptr;
  bool unloaded = false;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_loaded.find(reinterpret_cast<uintptr_t>(hLibModule));
    if (it == g_loaded.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    // Copied out first, because erasing the entry invalidates the iterator.
    handle = it->second.handle;
    if (--it->second.references == 0) {
      g_loaded.erase(it);
      unloaded = true;
    }
  }
  // Outside the lock: the library's shut-down may free libraries.
  dlclose(handle);
  // Reached only when the last LoadLibraryA reference is released; earlier calls leave the
  // module's images alone.
  if (unloaded) plat::ForgetModuleImages(hLibModule);
  return TRUE;
}

FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  // A pointer value that fits in 16 bits is an ordinal, not the address of a string, and dlsym
  // looks up names only.
  if (lpProcName == nullptr || IS_INTRESOURCE(lpProcName)) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return NULL;
  }
  plat::ModuleRecord rec;
  const bool found = hModule == NULL ? (rec = plat::ProgramModule(), rec.base != 0)
                                     : plat::FindModuleByBase(reinterpret_cast<uintptr_t>(hModule), &rec);
  if (!found) {
    SetLastError(ERROR_INVALID_HANDLE);
    return NULL;
  }
  // RTLD_NOLOAD yields a handle only if the module is already mapped. Both forms take a reference,
  // which the dlclose after dlsym gives back.
  void *handle = rec.program ? dlopen(nullptr, RTLD_NOW) : dlopen(rec.path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return NULL;
  }
  void *sym = dlsym(handle, lpProcName);
  dlclose(handle);
  // dlsym also searches the libraries the module depends on; Windows looks
  // only at the module's own exports.
  plat::ModuleRecord owner;
  // For example, asking a module for "malloc" may find the C library's function; its owner has
  // another base, so the call fails.
  if (sym == nullptr || !plat::FindModuleByAddress(sym, &owner) || owner.base != rec.base) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return NULL;
  }
  return reinterpret_cast<FARPROC>(sym);
}

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
  plat::ModuleRecord rec;
  if (lpModuleName == nullptr) return reinterpret_cast<HMODULE>(plat::ProgramModule().base);
  if (!FindModuleByName(lpModuleName, &rec)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return NULL;
  }
  return reinterpret_cast<HMODULE>(rec.base);
}

BOOL WINAPI GetModuleHandleExA(DWORD dwFlags, LPCSTR lpModuleName, HMODULE *phModule) {
  if (phModule == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *phModule = NULL;
  if (!(dwFlags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT))
    plat::ReportApproximation("GetModuleHandleExA: no reference is added to the module (flags %#x)",
                              static_cast<unsigned>(dwFlags));
  // With this flag lpModuleName is an address inside the module and is not read as a string.
  if (dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) {
    plat::ModuleRecord rec;
    if (!plat::FindModuleByAddress(lpModuleName, &rec)) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return FALSE;
    }
    *phModule = reinterpret_cast<HMODULE>(rec.base);
    return TRUE;
  }
  *phModule = GetModuleHandleA(lpModuleName);
  return *phModule != NULL;
}

DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  plat::ModuleRecord rec;
  const bool found = hModule == NULL ? (rec = plat::ProgramModule(), rec.base != 0)
                                     : plat::FindModuleByBase(reinterpret_cast<uintptr_t>(hModule), &rec);
  if (!found) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (lpFilename == nullptr || nSize == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // Equality counts as too short because the NUL needs a byte. A 10-character path with nSize 10
  // stores 9 characters and returns 10; with nSize 11 it fits and also returns 10, so only the
  // last error tells the two apart.
  if (rec.path.size() >= nSize) {
    rec.path.copy(lpFilename, nSize - 1);
    lpFilename[nSize - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return nSize;
  }
  rec.path.copy(lpFilename, rec.path.size());
  lpFilename[rec.path.size()] = '\0';
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(rec.path.size());
}

// The pseudo handle Windows uses for the calling process; nothing is opened, so nothing has to be
// closed.
HANDLE WINAPI GetCurrentProcess(void) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)); }
