// KERNEL32: arithmetic, local memory, debug output, libraries and their
// resources, the last-error value. MBCS build: the plain names are the A functions.
#pragma once

#include <windef.h>
#include <string.h>

#define ZeroMemory(dest, len) memset((dest), 0, (len))
#define FillMemory(dest, len, fill) memset((dest), (fill), (len))
#define CopyMemory(dest, src, len) memcpy((dest), (src), (len))
#define MoveMemory(dest, src, len) memmove((dest), (src), (len))

// ---- arithmetic ----

// (nNumber * nNumerator) / nDenominator with a 64-bit intermediate, rounded to
// the nearest integer, halves away from zero. -1 when nDenominator is 0 or the
// result does not fit in 32 bits, as Windows does.
WINBASEAPI int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator);

// ---- last error ----

#define ERROR_SUCCESS 0L
#define NO_ERROR 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_INVALID_DATA 13L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_INVALID_HOOK_HANDLE 1404L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_BAD_EXE_FORMAT 193L
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L

// Per thread, as on Windows.
WINBASEAPI DWORD WINAPI GetLastError(void);
WINBASEAPI void WINAPI SetLastError(DWORD dwErrCode);
WINBASEAPI DWORD WINAPI GetCurrentThreadId(void);

// ---- local memory ----

#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_ZEROINIT 0x0040
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)

// Fixed memory only: the handle is the block's address (LMEM_MOVEABLE is
// accepted and gives a fixed block too). LMEM_ZEROINIT clears the block. A
// request for 0 bytes still returns a distinct block. NULL on failure, with
// ERROR_NOT_ENOUGH_MEMORY.
WINBASEAPI HLOCAL WINAPI LocalAlloc(UINT uFlags, SIZE_T uBytes);
// NULL on success (and for NULL), the handle itself on failure.
WINBASEAPI HLOCAL WINAPI LocalFree(HLOCAL hMem);

// ---- strings ----

// NULL counts as the empty string, as Windows does.
WINBASEAPI int WINAPI lstrlenA(LPCSTR lpString);
// Copies at most iMaxLength - 1 bytes and always terminates (iMaxLength > 0).
WINBASEAPI LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength);
#define lstrlen lstrlenA
#define lstrcpyn lstrcpynA

// ---- debugging ----

// Sends the text to the debugger. This platform has none: it writes the text,
// as it stands (no line end added), to standard error when the environment
// variable ZR_DEBUG_OUTPUT is set to anything but "" or "0" at the time of
// the call, and otherwise drops it. NULL sends nothing. The platform reports
// here, once per process each, what it does otherwise than Windows would.
WINBASEAPI void WINAPI OutputDebugStringA(LPCSTR lpOutputString);
#define OutputDebugString OutputDebugStringA

// ---- processes and libraries ----

// A module handle is the address at which the module's image starts, as on
// Windows; the program has one too (GetModuleHandleA(NULL)).
//
// Library names: a Windows system library name ("msimg32.dll", "user32",
// "KERNEL32.DLL"; case does not matter, ".dll" may be left out) maps to the
// platform's library of that role in the folder of libwinplat.so. A name with
// a '/' or '\\' is a path and loads that file if it exists. Any other name is
// looked for as a file in the program's folder, then the platform's folder,
// then the current folder. Unknown names fail with ERROR_MOD_NOT_FOUND.
// Each successful LoadLibraryA adds one reference, FreeLibrary removes one;
// the module unloads when none is left.
WINBASEAPI HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName);
WINBASEAPI BOOL WINAPI FreeLibrary(HMODULE hLibModule);
// Exported functions by name, or by ordinal (MAKEINTRESOURCE): this platform
// has no ordinals and fails those with ERROR_PROC_NOT_FOUND.
WINBASEAPI FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
// A module already in the process, by the same names LoadLibraryA takes or
// by its file name; adds no reference. NULL: the program.
WINBASEAPI HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName);

#define GET_MODULE_HANDLE_EX_FLAG_PIN 0x00000001
#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004
// With FLAG_FROM_ADDRESS, lpModuleName is an address inside the module. This
// platform adds no reference in any case (as with UNCHANGED_REFCOUNT).
WINBASEAPI BOOL WINAPI GetModuleHandleExA(DWORD dwFlags, LPCSTR lpModuleName, HMODULE *phModule);
// The module's full path. Too small a buffer: the path is cut, terminated,
// nSize is returned and the error is ERROR_INSUFFICIENT_BUFFER.
WINBASEAPI DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
// The pseudo-handle (HANDLE)-1 that stands for the calling process.
WINBASEAPI HANDLE WINAPI GetCurrentProcess(void);

#define LoadLibrary LoadLibraryA
#define GetModuleHandle GetModuleHandleA
#define GetModuleHandleEx GetModuleHandleExA
#define GetModuleFileName GetModuleFileNameA

// ---- resources ----

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)

// Resources are found by numeric id and type, as MAKEINTRESOURCE values or
// as "#123" strings; this platform keeps no resources named by text. The
// data stays valid while the module is loaded; nothing needs freeing.
// hModule NULL: the program.
WINBASEAPI HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType);
WINBASEAPI HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo);
WINBASEAPI LPVOID WINAPI LockResource(HGLOBAL hResData);
WINBASEAPI DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo);
WINBASEAPI BOOL WINAPI FreeResource(HGLOBAL hResData);

#define FindResource FindResourceA
