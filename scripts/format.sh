#!/usr/bin/env bash
# Formats every C++ file that git tracks. With --check it changes nothing, and fails if it would.
set -euo pipefail
cd "$(dirname -- "$(realpath -- "${BASH_SOURCE[0]}")")/.."
source scripts/packages.sh

case $* in
  '') mode=(-i) ;;
  --check) mode=(--dry-run --Werror) ;;
  *)
    echo "usage: scripts/format.sh [--check]" >&2
    exit 2
    ;;
esac

install_packages format
git ls-files -z -- '*.cpp' '*.hpp' |
  while IFS= read -r -d '' file; do
    # Git still lists a file whose removal is not staged yet.
    if [[ -f $file ]]; then printf '%s\0' "$file"; fi
  done |
  xargs -0 --no-run-if-empty --max-args=16 --max-procs="$(nproc)" clang-format-14 "${mode[@]}"
