/*
 * Finds loaded ELF modules by walking dl_iterate_phdr and describes a match by its load bias, base
 * address and file path. Searches by base or for the program go straight through FindModule; an
 * address is first turned into its module's base, which is then looked up the same way. Only the
 * platform's own directory is kept between calls.
 */
#include "internal/module_table.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace plat {
namespace {

struct Search {
  const std::function<bool(const ModuleRecord &)> *pred;
  ModuleRecord *out;
  bool found;
};

std::string ExecutablePath() {
  char buf[PATH_MAX];
  // readlink writes no terminator, so the returned length sets the end of the string.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  return std::string(buf, static_cast<size_t>(n));
}

// Returning 0 moves the walk on to the next object and 1 ends it, so the first match wins.
int Visit(struct dl_phdr_info *info, size_t, void *data) {
  auto *search = static_cast<Search *>(data);
  const ElfW(Phdr) *first = nullptr;
  for (int i = 0; i < info->dlpi_phnum; ++i)
    if (info->dlpi_phdr[i].p_type == PT_LOAD) {
      first = &info->dlpi_phdr[i];
      break;
    }
  if (first == nullptr) return 0;
  const bool program = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
  ModuleRecord rec;
  rec.bias = info->dlpi_addr;
  // The address where file offset 0 would be mapped: bias 0x700000, p_vaddr 0x2000 and p_offset
  // 0x1000 give 0x701000. VisitForAddress must use the same formula, because FindModuleByBase
  // tests for equality.
  rec.base = info->dlpi_addr + first->p_vaddr - first->p_offset;
  rec.program = program;
  rec.path = program ? ExecutablePath() : CanonicalPath(info->dlpi_name);
  // The virtual dynamic object has no file: it is nobody's module.
  if (rec.path.empty()) return 0;
  if (!(*search->pred)(rec)) return 0;
  *search->out = rec;
  search->found = true;
  return 1;
}

struct AddressSearch {
  uintptr_t addr;
  uintptr_t base;
  bool found;
};

// Works on addresses alone, so no path is resolved for the objects it passes over.
int VisitForAddress(struct dl_phdr_info *info, size_t, void *data) {
  auto *search = static_cast<AddressSearch *>(data);
  const ElfW(Phdr) *first = nullptr;
  bool inside = false;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr) &ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    if (first == nullptr) first = &ph;
    const uintptr_t lo = info->dlpi_addr + ph.p_vaddr;
    if (search->addr >= lo && search->addr < lo + ph.p_memsz) inside = true;
  }
  if (!inside) return 0;
  search->base = info->dlpi_addr + first->p_vaddr - first->p_offset;
  search->found = true;
  return 1;
}

}  // namespace

bool FindModule(const std::function<bool(const ModuleRecord &)> &pred, ModuleRecord *out) {
  Search search{&pred, out, false};
  dl_iterate_phdr(Visit, &search);
  return search.found;
}

bool FindModuleByBase(uintptr_t base, ModuleRecord *out) {
  if (base == 0) return false;
  return FindModule([base](const ModuleRecord &m) { return m.base == base; }, out);
}

bool FindModuleByAddress(const void *addr, ModuleRecord *out) {
  AddressSearch search{reinterpret_cast<uintptr_t>(addr), 0, false};
  dl_iterate_phdr(VisitForAddress, &search);
  return search.found && FindModuleByBase(search.base, out);
}

ModuleRecord ProgramModule() {
  ModuleRecord rec;
  FindModule([](const ModuleRecord &m) { return m.program; }, &rec);
  return rec;
}

// Gives an empty string when realpath fails, which Visit takes as a reason to skip the object.
std::string CanonicalPath(const std::string &path) {
  char *resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return std::string();
  std::string result(resolved);
  std::free(resolved);
  return result;
}

// "/usr/a.so" gives "/usr", "/a.so" gives "/" and "a.so" gives ".".
std::string DirectoryOf(const std::string &path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string PlatformDirectory() {
  static const std::string dir = [] {
    ModuleRecord self;
    // A static object lies inside the image this code is linked into, so its address identifies
    // that module.
    static const int anchor = 0;
    if (!FindModuleByAddress(&anchor, &self)) return std::string(".");
    return DirectoryOf(self.path);
  }();
  return dir;
}

}  // namespace plat
