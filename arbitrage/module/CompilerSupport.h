// What the module asks of its compiler beyond standard C++, in one place, so
// that each compiler it is built with gets its own spelling or nothing.
#pragma once

// Checks a printf-style format against its arguments (argument numbers
// count from 1).
#if defined(__GNUC__)
#define ZR_PRINTF_FORMAT(nFormat, nFirstArg) __attribute__((format(printf, nFormat, nFirstArg)))
#else
#define ZR_PRINTF_FORMAT(nFormat, nFirstArg)
#endif

// The name of the calling function, as a default argument.
#if defined(__GNUC__) || (defined(_MSC_VER) && _MSC_VER >= 1926)
#define ZR_CALLER_NAME() __builtin_FUNCTION()
#else
#define ZR_CALLER_NAME() ""
#endif

// An export visible from outside the module. On Windows the module-definition
// file names the exports, their ordinals and the alias names.
#if defined(_WIN32)
#define ZR_EXPORT extern "C" __declspec(dllexport)
#else
#define ZR_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// A second name for an existing entry point. On Windows the module-definition
// file makes it; ELF toolchains make it from an alias.
#if defined(_WIN32)
#define ZR_SAME_ENTRY_AS(name)
#else
#define ZR_SAME_ENTRY_AS(name) __attribute__((alias(#name)))
#endif
