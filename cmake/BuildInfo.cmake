# What a build is: the project version (one place: project() in the top
# CMakeLists.txt) and the commit it was built from, for the version
# resource, varnel --version and the packages. The commit is read from git
# when the build is configured; a tree without git (an unpacked source
# archive) says "unknown", or what -DZR_COMMIT=... gives.
set(ZR_COMMIT "" CACHE STRING "Commit the build is made from (empty: ask git at configure time)")
if(ZR_COMMIT)
  set(ZR_BUILD_COMMIT ${ZR_COMMIT})
else()
  # Only the project's own repository counts, not one the tree was
  # unpacked into.
  set(ZR_BUILD_COMMIT unknown)
  execute_process(
    COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel --short=12 HEAD
    OUTPUT_VARIABLE zr_git_answer
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE zr_git_result
    ERROR_QUIET)
  if(zr_git_result EQUAL 0)
    string(REPLACE "\n" ";" zr_git_answer "${zr_git_answer}")
    list(GET zr_git_answer 0 zr_git_top)
    list(GET zr_git_answer -1 zr_git_commit)
    file(REAL_PATH ${PROJECT_SOURCE_DIR} zr_source_real)
    file(REAL_PATH ${zr_git_top} zr_git_top_real)
    if(zr_git_top_real STREQUAL zr_source_real)
      set(ZR_BUILD_COMMIT ${zr_git_commit})
      # A new commit configures again, so the commit in the binaries is the
      # one checked out (zr_version.h is rewritten only when it changes).
      execute_process(
        COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --symbolic-full-name HEAD
        OUTPUT_VARIABLE zr_git_ref
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET)
      foreach(zr_git_file HEAD ${zr_git_ref} packed-refs)
        execute_process(
          COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --path-format=absolute --git-path ${zr_git_file}
          OUTPUT_VARIABLE zr_git_path
          OUTPUT_STRIP_TRAILING_WHITESPACE
          ERROR_QUIET)
        if(EXISTS "${zr_git_path}")
          set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zr_git_path})
        endif()
      endforeach()
    endif()
  endif()
endif()

# The version resource's numbers "1,0,0,1" and text "1, 0, 0, 1".
set(ZR_VERSION_NUMBERS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")
string(REPLACE "," ", " ZR_VERSION_TEXT "${ZR_VERSION_NUMBERS}")
# The module information's version text: "V" and major.minor, the minor
# in two digits ("V1.00").
math(EXPR zr_minor_hundredths "100 + ${PROJECT_VERSION_MINOR}")
string(SUBSTRING ${zr_minor_hundredths} 1 2 zr_minor_two_digits)
set(ZR_MODULE_VERSION_TEXT "V${PROJECT_VERSION_MAJOR}.${zr_minor_two_digits}")

set(ZR_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zr_version.h.in ${ZR_GENERATED_DIR}/zr_version.h @ONLY)
add_library(zr_version INTERFACE)
target_include_directories(zr_version INTERFACE ${ZR_GENERATED_DIR})

# Release builds (scripts/package.sh): the same bytes from the same commit
# in any folder at any time. Source and build paths are written as fixed
# names into debug information and __FILE__; dates come from
# SOURCE_DATE_EPOCH, which the compiler and Debian's mingw-w64 linker read
# (the PE header's link time).
option(ZR_REPRODUCIBLE "Map the source and build folders to fixed names in the binaries" OFF)
if(ZR_REPRODUCIBLE)
  # Linked with the installed RUNPATH ($ORIGIN) at once: the build folder's
  # own would go into the build id, which stripping keeps.
  set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=/usr/src/zr-arbitrage
                      -ffile-prefix-map=${CMAKE_BINARY_DIR}=/usr/src/zr-arbitrage/build)
endif()
