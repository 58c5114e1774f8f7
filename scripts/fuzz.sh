#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build (configured with CC=clang CXX=clang++ -DTARVEX_FUZZ=ON)
# from a fixed seed over its committed seed corpus in fuzz/corpus/<target>/, for a bounded number of
# inputs. New inputs and crash files go to <build>/fuzz-work/<target>/, never into the committed corpus.
# Fails when a target crashes or a check inside it fails.
# Usage: scripts/fuzz.sh <fuzz build folder>
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/fuzz.sh <fuzz build folder>}
# A smaller quarantine keeps the fuzzers' memory modest on a shared machine.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}:quarantine_size_mb=64"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# target and number of inputs; together they run well under a minute.
targets=(
  "FuzzTimeGraphFile 10000"
  "FuzzRaceLoader 20000"
  "FuzzResultsFile 6000"
  "FuzzVenueList 20000"
  "FuzzRaceTypeList 20000"
  "FuzzJockeyTrainerFile 2000"
  "FuzzListFile 20000"
)
for entry in "${targets[@]}"; do
  read -r target runs <<<"$entry"
  work="$build/fuzz-work/$target"
  rm -rf "$work"
  mkdir -p "$work"
  echo "== $target: $runs inputs"
  "$build/fuzz/$target" -seed=1 -runs="$runs" -max_total_time=25 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work" "fuzz/corpus/$target" >"$work/log.txt" 2>&1 || {
    cat "$work/log.txt"
    echo "$target failed; the input that made it fail is in $work/" >&2
    exit 1
  }
  tail -n 12 "$work/log.txt" | grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" || true
done
