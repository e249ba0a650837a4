#!/bin/sh
# Builds Rechnomat and runs all of its tests: first, built by clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, the tests of the engine
# and the settings-file functions and a short run of each fuzz target; then
# everything in the ordinary build. Installs missing Debian packages first.
set -eu
cd "$(dirname "$0")"

tools/install-deps.sh

# A sanitizer build configured for another compiler starts anew: changing
# the compiler of a configured build would drop the sanitizer option.
grep -qs '^CMAKE_CXX_COMPILER:.*clang++$' build-sanitize/CMakeCache.txt || rm -f build-sanitize/CMakeCache.txt
cmake -S . -B build-sanitize -G Ninja -DRECHNOMAT_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure

cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure
