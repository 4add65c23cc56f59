#!/usr/bin/env bash
# Builds the fuzz targets with libFuzzer, AddressSanitizer and UBSan, and runs them side by side.
#
#   scripts/fuzz.sh [--time SECONDS] [--jobs N] [NAME...]
#
# Each target NAME (fuzz/targets/NAME.cpp; all of them when none is named) runs for SECONDS
# (default 600), at most N at once (default: half the cores), with the memory and the time for
# one input that a sound reader keeps. Its corpus grows in build/fuzz/corpus/NAME, from the seeds
# and the kept cases; an input that fails lands in build/fuzz/findings/NAME. Copy a finding into
# fuzz/cases/NAME once it is mended, so that every test run replays it.
set -euo pipefail
cd "$(dirname -- "$(realpath -- "${BASH_SOURCE[0]}")")/.."
source scripts/packages.sh
source scripts/configure.sh

seconds=600
jobs=$(($(nproc) / 2))
names=()
while (($#)); do
  case $1 in
    --time) seconds=$2 && shift 2 ;;
    --jobs) jobs=$2 && shift 2 ;;
    -*) echo "unknown option $1" >&2 && exit 2 ;;
    *) names+=("$1") && shift ;;
  esac
done
if ((${#names[@]} == 0)); then
  for source in fuzz/targets/*.cpp; do names+=("$(basename "$source" .cpp)"); done
fi
for name in "${names[@]}"; do
  [[ -f fuzz/targets/$name.cpp ]] || { echo "no fuzz target $name" >&2 && exit 2; }
done

install_packages play test fuzz
configure fuzz LANCHUAN_REQUIRE_TESTS=ON
cmake --build --preset fuzz --target "${names[@]/#/fuzz_}"

out=build/fuzz
mkdir -p "$out/logs"
# Targets that write files sync each one, which costs a disk far more than memory.
if [[ -z ${TMPDIR-} && -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
XDG_DATA_HOME=$(realpath -- "$(mktemp -d)")
export XDG_DATA_HOME
trap 'rm -rf -- "$XDG_DATA_HOME"' EXIT
# A small quarantine of freed memory, so that a long run stays within the memory limit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1:quarantine_size_mb=32}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

run() {
  local name=$1
  mkdir -p "$out/corpus/$name" "$out/findings/$name/earlier"
  # What an earlier run found is kept apart, so that the summary counts what this one found.
  find "$out/findings/$name" -maxdepth 1 -type f -exec mv -t "$out/findings/$name/earlier" {} +
  "$out/fuzz_$name" -rss_limit_mb=512 -malloc_limit_mb=512 -timeout=2 \
    -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$out/findings/$name/" \
    "$out/corpus/$name" $(for folder in fuzz/seeds/$name fuzz/cases/$name; do
      [[ -d $folder ]] && echo "$folder"; done) >"$out/logs/$name.log" 2>&1 || true
}

running=0
for name in "${names[@]}"; do
  run "$name" &
  if ((++running >= jobs)); then
    wait -n || true
    ((running--))
  fi
done
wait

# One line for each target: what it ran, what it reached, and what it found.
status=0
printf '%-24s %12s %8s %8s %9s\n' target runs cov ft findings
for name in "${names[@]}"; do
  log=$out/logs/$name.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  findings=$(find "$out/findings/$name" -maxdepth 1 -type f | wc -l)
  printf '%-24s %12s %8s %8s %9s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$findings"
  ((findings == 0)) || status=1
done
exit $status
