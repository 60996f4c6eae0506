// The module-information record ZR_GetModuleInfo writes into the host's
// buffer: packed, little-endian, texts NUL-terminated GBK.
#pragma once

#include <cstddef>

namespace varnel {

constexpr size_t kModuleInfoBytes = 345;
constexpr size_t kInfoTextField = 41;          // 40 bytes of text and the NUL
constexpr size_t kInfoNameOffset = 4;          // text
constexpr size_t kInfoTitleOffset = 45;        // text
constexpr size_t kInfoPlatformOffset = 86;     // text: the host platform's name
constexpr size_t kInfoVersionOffset = 127;     // text
constexpr size_t kInfoKindOffset = 168;        // uint16
constexpr size_t kInfoFirstFlagOffset = 175;   // uint8
constexpr size_t kInfoSecondFlagOffset = 176;  // uint8

}  // namespace varnel
