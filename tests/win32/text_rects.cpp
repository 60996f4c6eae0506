#include <text_rects.h>

#include <string.h>

namespace zrtest {
namespace {

typedef int(WINAPI *DrawTextAFunc)(HDC, LPCSTR, int, LPRECT, UINT);
DrawTextAFunc g_pfnReal = nullptr;
std::vector<RECT> *g_pRects = nullptr;

int WINAPI RecordingDrawTextA(HDC hdc, LPCSTR psz, int n, LPRECT prc, UINT fmt) {
  if (g_pRects != nullptr && prc != nullptr && !(fmt & DT_CALCRECT)) g_pRects->push_back(*prc);
  return g_pfnReal(hdc, psz, n, prc, fmt);
}

// The import address table slot of USER32!DrawTextA in hModule.
DrawTextAFunc *FindImportSlot(HMODULE hModule) {
  const BYTE *base = reinterpret_cast<const BYTE *>(hModule);
  const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return nullptr;
  for (auto *imp = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + dir.VirtualAddress); imp->Name; ++imp) {
    if (_stricmp(reinterpret_cast<const char *>(base + imp->Name), "USER32.dll") != 0) continue;
    auto *names = reinterpret_cast<const IMAGE_THUNK_DATA *>(base + imp->OriginalFirstThunk);
    auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(const_cast<BYTE *>(base) + imp->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto *byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
      if (strcmp(reinterpret_cast<const char *>(byName->Name), "DrawTextA") == 0)
        return reinterpret_cast<DrawTextAFunc *>(&slots->u1.Function);
    }
  }
  return nullptr;
}

}  // namespace

BOOL RecordTextRects(HMODULE hModule, std::vector<RECT> *pRects) {
  DrawTextAFunc *slot = FindImportSlot(hModule);
  if (slot == nullptr) return FALSE;
  DWORD old = 0;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) return FALSE;
  if (pRects != nullptr && *slot != &RecordingDrawTextA) {
    g_pfnReal = *slot;
    *slot = &RecordingDrawTextA;
  } else if (pRects == nullptr && *slot == &RecordingDrawTextA) {
    *slot = g_pfnReal;
  }
  VirtualProtect(slot, sizeof *slot, old, &old);
  g_pRects = pRects;
  return TRUE;
}

}  // namespace zrtest
