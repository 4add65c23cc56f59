#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#
#   ./test.sh [asan] [ctest arguments]
set -euo pipefail
cd "$(dirname -- "$(realpath -- "${BASH_SOURCE[0]}")")"
source scripts/packages.sh
source scripts/configure.sh

preset=release
if [[ ${1-} == asan ]]; then
  preset=asan
  shift
fi

install_packages play test
configure "$preset" LANCHUAN_REQUIRE_TESTS=ON
cmake --build --preset "$preset"

# No test may reach the player's own saves.
XDG_DATA_HOME=$(realpath -- "$(mktemp -d)")
export XDG_DATA_HOME
trap 'rm -rf -- "$XDG_DATA_HOME"' EXIT
# The sanitizers' preset turns off the shader cache: its writer thread, still busy at exit on a
# machine with an empty cache, crashes the leak checker's tracer after the test has passed.
ctest --preset "$preset" --parallel "$(nproc)" "$@"
