#!/bin/sh
# Writes the golden pictures of whole views anew from the current build, on
# purpose: run it after a change of the view's look, then look at every
# picture in tests/module/golden/ before committing it.
set -e
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j8
cd build/default/bin
ZR_UPDATE_GOLDEN=1 ./module_tests --gtest_filter='ViewGolden.*'
