#!/bin/sh
# Builds Rechnomat and starts the calculator. Installs missing Debian
# packages first.
set -eu
cd "$(dirname "$0")"

tools/install-deps.sh

cmake -S . -B build -G Ninja
cmake --build build --target rechnomat
exec build/bin/rechnomat
