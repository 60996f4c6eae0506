// Module resources, read in place from the module's mapped ".rsrc" section.
#include <windows.h>

#include <cstdlib>

#include "internal/elf_section.h"
#include "internal/module_table.h"
#include "internal/resource_format.h"

namespace {

// A view into the module's mapped memory that owns nothing; its pointers hold only while the
// module stays loaded.
struct Directory {
  const uint8_t *data = nullptr;
  size_t size = 0;
  const plat::ResourceEntry *entries = nullptr;
  uint32_t count = 0;
};

// The resource directory of a loaded module, as mapped in memory.
bool ModuleDirectory(HMODULE hModule, Directory *dir) {
  plat::ModuleRecord rec;
  // A null handle means the program itself, and a zero base afterwards means that it was not
  // found.
  const bool found = hModule == NULL ? (rec = plat::ProgramModule(), rec.base != 0)
                                     : plat::FindModuleByBase(reinterpret_cast<uintptr_t>(hModule), &rec);
  if (!found) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  plat::ElfSection sec;
  if (!plat::FindElfSection(rec.path, plat::kResourceSection, &sec) || sec.addr == 0) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return false;
  }
  // The section address is a link-time virtual address, so the load bias is added to it, not the
  // module's base.
  dir->data = reinterpret_cast<const uint8_t *>(rec.bias + static_cast<uintptr_t>(sec.addr));
  dir->size = static_cast<size_t>(sec.size);
  dir->entries = plat::ResourceEntries(dir->data, dir->size, &dir->count);
  if (dir->entries == nullptr) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return false;
  }
  return true;
}

// A numeric resource name: MAKEINTRESOURCE(n) or the text "#n".
bool ResourceNumber(LPCSTR name, uint32_t *number) {
  if (name == nullptr) return false;
  if (IS_INTRESOURCE(name)) {
    *number = static_cast<uint32_t>(reinterpret_cast<ULONG_PTR>(name));
    return true;
  }
  // strtoul would also accept leading spaces and a sign, so the first character after '#' must be
  // a digit: "#12" gives 12, while "#-1" and "# 5" are refused.
  if (name[0] != '#' || name[1] < '0' || name[1] > '9') return false;
  char *end = nullptr;
  const unsigned long n = std::strtoul(name + 1, &end, 10);
  // Trailing text is refused, and so are values beyond 16 bits such as "#70000"; on overflow
  // strtoul returns its maximum, which fails here too.
  if (*end != '\0' || n > 0xFFFF) return false;
  *number = static_cast<uint32_t>(n);
  return true;
}

// Compares addresses without reading through the handle, so a stale handle or one from another
// module is turned down, not dereferenced.
const plat::ResourceEntry *EntryOf(const Directory &dir, HRSRC hResInfo) {
  const auto *entry = reinterpret_cast<const plat::ResourceEntry *>(hResInfo);
  for (uint32_t i = 0; i < dir.count; ++i)
    if (&dir.entries[i] == entry) return entry;
  return nullptr;
}

}  // namespace

// The handle returned is the address of the directory entry itself, which LoadResource and
// SizeofResource look for again in the same module's directory.
HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) {
  uint32_t type = 0, id = 0;
  if (!ResourceNumber(lpType, &type)) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return NULL;
  }
  if (!ResourceNumber(lpName, &id)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return NULL;
  }
  Directory dir;
  if (!ModuleDirectory(hModule, &dir)) return NULL;
  bool typeSeen = false;
  for (uint32_t i = 0; i < dir.count; ++i) {
    if (dir.entries[i].type != type) continue;
    typeSeen = true;
    if (dir.entries[i].id == id) return reinterpret_cast<HRSRC>(const_cast<plat::ResourceEntry *>(&dir.entries[i]));
  }
  // The error tells a type that is absent altogether from a type that lacks this id.
  SetLastError(typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
  return NULL;
}

HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo) {
  Directory dir;
  if (hResInfo == NULL || !ModuleDirectory(hModule, &dir)) return NULL;
  const plat::ResourceEntry *entry = EntryOf(dir, hResInfo);
  if (entry == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return NULL;
  }
  // Offsets count from the start of the section, and the result points at the mapped bytes, not at
  // a copy.
  return const_cast<uint8_t *>(dir.data + entry->offset);
}

// LoadResource already returns the data's address, so there is nothing to lock.
LPVOID WINAPI LockResource(HGLOBAL hResData) { return hResData; }

DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo) {
  Directory dir;
  if (hResInfo == NULL || !ModuleDirectory(hModule, &dir)) return 0;
  const plat::ResourceEntry *entry = EntryOf(dir, hResInfo);
  if (entry == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return entry->size;
}

// Nothing was allocated, and FALSE is this call's success value on Windows.
BOOL WINAPI FreeResource(HGLOBAL) { return FALSE; }
