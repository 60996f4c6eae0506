// The resource directory a module carries in its ".rsrc" section, written by
// the resource compiler (platform/tools) and read by FindResourceA and
// GetFileVersionInfoA. All fields little-endian.
//
//   header   16 bytes: magic "ZRRSRC1\0", entry count, 0
//   entries  count x 24 bytes: type, id, language, size, offset, index
//   data     each resource at its offset from the start of the header,
//            8-byte aligned
#pragma once

#include <cstdint>
#include <cstring>

namespace plat {

constexpr char kResourceMagic[8] = {'Z', 'R', 'R', 'S', 'R', 'C', '1', '\0'};
constexpr const char *kResourceSection = ".rsrc";

struct ResourceHeader {
  char magic[8];
  uint32_t count;
  uint32_t reserved;
};

struct ResourceEntry {
  uint32_t type;      // RT_* number
  uint32_t id;        // numeric resource id
  uint32_t language;  // LANGID, 0 for neutral
  uint32_t size;      // bytes of data
  uint32_t offset;    // from the start of the header
  uint32_t index;     // position of this entry in the table
};

static_assert(sizeof(ResourceHeader) == 16, "resource header layout");
static_assert(sizeof(ResourceEntry) == 24, "resource entry layout");

// The entry table of a resource directory of `size` bytes, or null when the
// bytes are no well-formed directory (every entry's data must lie inside).
inline const ResourceEntry *ResourceEntries(const uint8_t *data, size_t size, uint32_t *count) {
  if (data == nullptr || size < sizeof(ResourceHeader)) return nullptr;
  ResourceHeader header;
  std::memcpy(&header, data, sizeof header);
  if (std::memcmp(header.magic, kResourceMagic, sizeof header.magic) != 0) return nullptr;
  if (header.count > (size - sizeof header) / sizeof(ResourceEntry)) return nullptr;
  const auto *entries = reinterpret_cast<const ResourceEntry *>(data + sizeof header);
  for (uint32_t i = 0; i < header.count; ++i)
    if (entries[i].offset > size || entries[i].size > size - entries[i].offset || entries[i].index != i) return nullptr;
  *count = header.count;
  return entries;
}

}  // namespace plat
