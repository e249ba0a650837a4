#!/bin/sh
# Builds Rechnomat and runs all of its tests: first the engine's tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then everything in the
# ordinary build. Installs missing Debian packages first.
set -eu
cd "$(dirname "$0")"

tools/install-deps.sh

cmake -S . -B build-sanitize -G Ninja -DRECHNOMAT_SANITIZE=ON
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure

cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure
