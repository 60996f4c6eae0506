/*
 * Walks the import table of a module already mapped in memory and overwrites the slots that hold
 * one function's address with another's. Slots are matched by resolved address, not by name, so
 * functions the module looks up itself with GetProcAddress are not redirected.
 */
#include "ImportRedirect.h"

namespace varnel {

void RedirectImport(HMODULE hModule, const void *pfnSystem, const void *pfnHost) {
  if (hModule == NULL || pfnSystem == nullptr) return;
  BYTE *pBase = reinterpret_cast<BYTE *>(hModule);
  const auto *pDos = reinterpret_cast<const IMAGE_DOS_HEADER *>(pBase);
  if (pDos->e_magic != IMAGE_DOS_SIGNATURE) return;
  const auto *pNt = reinterpret_cast<const IMAGE_NT_HEADERS *>(pBase + pDos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return;
  for (auto *pImport = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(pBase + dir.VirtualAddress);
       pImport->Name != 0; ++pImport) {
    for (auto *pThunk = reinterpret_cast<IMAGE_THUNK_DATA *>(pBase + pImport->FirstThunk); pThunk->u1.Function != 0;
         ++pThunk) {
      if (reinterpret_cast<const void *>(pThunk->u1.Function) != pfnSystem) continue;
      DWORD dwOld = 0;
      // The slot's page may be read-only: it is made writable for the store, then gets its former
      // protection back.
      if (VirtualProtect(&pThunk->u1.Function, sizeof pThunk->u1.Function, PAGE_READWRITE, &dwOld)) {
        pThunk->u1.Function = reinterpret_cast<ULONG_PTR>(pfnHost);
        VirtualProtect(&pThunk->u1.Function, sizeof pThunk->u1.Function, dwOld, &dwOld);
      }
    }
  }
}

}  // namespace varnel
