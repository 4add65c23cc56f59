#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
project=$(dirname -- "$(realpath -- "${BASH_SOURCE[0]}")")

# In a subshell, so that the game starts in the caller's folder.
(
  cd "$project"
  source scripts/packages.sh
  source scripts/configure.sh

  install_packages play
  configure release
  cmake --build --preset release --target lanchuan
)
exec "$project/build/release/lanchuan" "$@"
