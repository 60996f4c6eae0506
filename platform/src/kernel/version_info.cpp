// The version API. The block GetFileVersionInfoA fills is the raw
// VS_VERSIONINFO resource (its length rounded up to 4), followed by a reserve
// of the same size in which VerQueryValueA puts the GBK copy of a text value
// at the same offset the UTF-16 value has in the raw part.
#include <windows.h>

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "internal/elf_section.h"
#include "internal/resource_format.h"

namespace {

constexpr uint32_t kVersionType = 16;

bool ReadVersionResource(LPCSTR path, std::vector<uint8_t> *out) {
  std::vector<uint8_t> section;
  if (path == nullptr || !plat::ReadElfSectionBytes(path, plat::kResourceSection, &section)) {
    SetLastError(path == nullptr ? ERROR_INVALID_PARAMETER : ERROR_RESOURCE_DATA_NOT_FOUND);
    return false;
  }
  uint32_t count = 0;
  const plat::ResourceEntry *entries = plat::ResourceEntries(section.data(), section.size(), &count);
  for (uint32_t i = 0; entries != nullptr && i < count; ++i) {
    if (entries[i].type != kVersionType || entries[i].size < 6) continue;
    out->assign(section.begin() + entries[i].offset, section.begin() + entries[i].offset + entries[i].size);
    return true;
  }
  SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
  return false;
}

WORD ReadWord(const uint8_t *p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

size_t Align4(size_t n) { return (n + 3) & ~static_cast<size_t>(3); }

// One node of the VS_VERSIONINFO tree: wLength, wValueLength, wType, the
// UTF-16 key, padding, the value, padding, the children.
struct Node {
  size_t start = 0;     // offset of the node in the block
  size_t end = 0;       // start + wLength
  size_t keyStart = 0;  // offset of the key
  size_t keyChars = 0;  // without the NUL
  size_t valueStart = 0;
  size_t valueBytes = 0;
  bool text = false;
  size_t childrenStart = 0;
};

// Reads the node at `start`, which must end by `limit`.
bool ParseNode(const uint8_t *block, size_t start, size_t limit, Node *node) {
  if (start + 6 > limit) return false;
  const size_t length = ReadWord(block + start);
  if (length < 6 || start + length > limit) return false;
  node->start = start;
  node->end = start + length;
  const size_t valueLength = ReadWord(block + start + 2);
  node->text = ReadWord(block + start + 4) == 1;
  node->keyStart = start + 6;
  size_t p = node->keyStart;
  while (p + 2 <= node->end && ReadWord(block + p) != 0) p += 2;
  if (p + 2 > node->end) return false;
  node->keyChars = (p - node->keyStart) / 2;
  node->valueStart = Align4(p + 2);
  node->valueBytes = node->text ? valueLength * 2 : valueLength;
  if (node->valueStart > node->end || node->valueBytes > node->end - node->valueStart) {
    // A node without a value may end right after its key.
    if (valueLength != 0) return false;
    node->valueStart = node->end;
  }
  node->childrenStart = Align4(node->valueStart + node->valueBytes);
  return true;
}

bool KeyEquals(const uint8_t *block, const Node &node, const std::string &key) {
  if (node.keyChars != key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    const WORD c = ReadWord(block + node.keyStart + 2 * i);
    auto lower = [](unsigned v) { return v >= 'A' && v <= 'Z' ? v + 32 : v; };
    if (lower(c) != lower(static_cast<unsigned char>(key[i]))) return false;
  }
  return true;
}

// Converts UTF-16LE text to NUL-terminated GBK in out (room: `room` bytes);
// characters GBK lacks become '?'. Returns the bytes written with the NUL.
size_t Utf16ToGbk(const uint8_t *in, size_t inBytes, char *out, size_t room) {
  size_t chars = 0;
  while (chars * 2 + 1 < inBytes && ReadWord(in + chars * 2) != 0) ++chars;
  iconv_t cd = iconv_open("GBK", "UTF-16LE");
  size_t used = 0;
  if (cd != reinterpret_cast<iconv_t>(-1)) {
    char *src = reinterpret_cast<char *>(const_cast<uint8_t *>(in));
    size_t srcLeft = chars * 2;
    char *dst = out;
    size_t dstLeft = room > 0 ? room - 1 : 0;
    while (srcLeft > 0 && dstLeft > 0) {
      if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) break;
      if (errno != EILSEQ && errno != EINVAL) break;
      *dst++ = '?';
      --dstLeft;
      const size_t skip = srcLeft < 2 ? srcLeft : 2;
      src += skip;
      srcLeft -= skip;
    }
    used = static_cast<size_t>(dst - out);
    iconv_close(cd);
  }
  if (room > 0) out[used] = '\0';
  return used + 1;
}

std::vector<std::string> SplitPath(const char *path) {
  std::vector<std::string> parts;
  std::string cur;
  for (const char *p = path; *p != '\0'; ++p) {
    if (*p == '\\') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += *p;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

}  // namespace

DWORD WINAPI GetFileVersionInfoSizeA(LPCSTR lptstrFilename, LPDWORD lpdwHandle) {
  if (lpdwHandle != nullptr) *lpdwHandle = 0;
  std::vector<uint8_t> raw;
  if (!ReadVersionResource(lptstrFilename, &raw)) return 0;
  return static_cast<DWORD>(2 * Align4(raw.size()));
}

BOOL WINAPI GetFileVersionInfoA(LPCSTR lptstrFilename, DWORD, DWORD dwLen, LPVOID lpData) {
  std::vector<uint8_t> raw;
  if (lpData == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!ReadVersionResource(lptstrFilename, &raw)) return FALSE;
  // Windows cuts the copy to dwLen; a cut block would make VerQueryValueA
  // read past the caller's buffer, so a short buffer is refused instead.
  const size_t need = 2 * Align4(raw.size());
  if (dwLen < need) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memset(lpData, 0, need);
  std::memcpy(lpData, raw.data(), raw.size());
  // The block's own length must agree with what was copied.
  if (ReadWord(raw.data()) > raw.size()) {
    uint8_t *p = static_cast<uint8_t *>(lpData);
    p[0] = static_cast<uint8_t>(raw.size() & 0xFF);
    p[1] = static_cast<uint8_t>((raw.size() >> 8) & 0xFF);
  }
  return TRUE;
}

BOOL WINAPI VerQueryValueA(LPCVOID pBlock, LPCSTR lpSubBlock, LPVOID *lplpBuffer, UINT *puLen) {
  if (pBlock == nullptr || lpSubBlock == nullptr || lplpBuffer == nullptr) return FALSE;
  const auto *block = static_cast<const uint8_t *>(pBlock);
  const size_t rawSize = ReadWord(block);
  Node node;
  if (!ParseNode(block, 0, rawSize, &node)) return FALSE;
  for (const std::string &key : SplitPath(lpSubBlock)) {
    bool found = false;
    Node child;
    for (size_t at = node.childrenStart; at < node.end; at = Align4(child.end)) {
      if (!ParseNode(block, at, node.end, &child)) return FALSE;
      if (KeyEquals(block, child, key)) {
        found = true;
        break;
      }
    }
    if (!found) return FALSE;
    node = child;
  }
  if (node.text) {
    // The reserve behind the raw block holds the GBK copy; GBK never needs
    // more bytes than UTF-16 for the same characters.
    char *gbk = const_cast<char *>(reinterpret_cast<const char *>(block + Align4(rawSize) + node.valueStart));
    const size_t written = Utf16ToGbk(block + node.valueStart, node.valueBytes, gbk, node.valueBytes);
    *lplpBuffer = gbk;
    if (puLen != nullptr) *puLen = static_cast<UINT>(written);
    return TRUE;
  }
  *lplpBuffer = const_cast<uint8_t *>(block + node.valueStart);
  if (puLen != nullptr) *puLen = static_cast<UINT>(node.valueBytes);
  return TRUE;
}
