#!/usr/bin/env bash
# Runs the libFuzzer targets of a fuzz build (configured with CC=clang CXX=clang++ -DTARVEX_FUZZ=ON) over
# their committed seed corpora in fuzz/corpus/<target>/.
#
# Usage: scripts/fuzz.sh <fuzz build folder> [--seconds N] [--seed S] [TARGET...]
#   Without --seconds: the short run of the test command: each target from seed 1 for a bounded number
#   of inputs. New inputs and crash files go to <build>/fuzz-work/<target>/ (emptied first), never into
#   the committed corpus.
#   With --seconds N: a long session of N seconds for each target in turn, from seed S (1 unless given).
#   The inputs it finds are kept in <build>/fuzz-work/<target>-long/ for the next session; its log is
#   log-seed<S>.txt there, beside any crash file.
#   The named targets run, or every target when none is named.
#
# Both fail on a crash, a failed check, a sanitizer report or a leak of the program's own code: leak
# detection stays on, and fuzz/lsan.supp names only leaks inside outside libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/fuzz.sh <fuzz build folder> [--seconds N] [--seed S] [TARGET...]"
build=${1:?$usage}
shift
seconds=""
seed=1
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=${2:?$usage}; shift 2 ;;
    --seed) seed=${2:?$usage}; shift 2 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) names+=("$1"); shift ;;
  esac
done
# Whole numbers only, and a session of at least a second (libFuzzer takes 0 seconds as no limit).
[[ "$seed" =~ ^[0-9]+$ && ( -z "$seconds" || "$seconds" =~ ^[1-9][0-9]*$ ) ]] || { echo "$usage" >&2; exit 2; }

# The same sanitizer settings for every run, whatever the caller's environment holds. A smaller
# quarantine keeps the fuzzers' memory modest on a shared machine.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=64
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Each target and its number of inputs in the short run; together they run well under a minute.
targets=(
  "FuzzTimeGraphFile 10000"
  "FuzzRaceLoader 20000"
  "FuzzResultsFile 6000"
  "FuzzVenueList 20000"
  "FuzzRaceTypeList 20000"
  "FuzzJockeyTrainerFile 2000"
  "FuzzListFile 20000"
)
declare -A shortRuns=()
all=()
for entry in "${targets[@]}"; do
  read -r target runs <<<"$entry"
  shortRuns[$target]=$runs
  all+=("$target")
done
[ ${#names[@]} -gt 0 ] || names=("${all[@]}")
for target in "${names[@]}"; do
  [ -n "${shortRuns[$target]:-}" ] || { echo "no fuzz target $target (targets: ${all[*]})" >&2; exit 2; }
done

for target in "${names[@]}"; do
  if [ -z "$seconds" ]; then
    work="$build/fuzz-work/$target"
    rm -rf "$work"
    log="$work/log.txt"
    limits=(-runs="${shortRuns[$target]}" -max_total_time=25)
    artifacts="$work/"
    echo "== $target: ${shortRuns[$target]} inputs"
  else
    work="$build/fuzz-work/$target-long"
    log="$work/log-seed$seed.txt"
    limits=(-max_total_time="$seconds")
    artifacts="$work/seed$seed-"
    echo "== $target: $seconds seconds from seed $seed"
  fi
  mkdir -p "$work"
  "$build/fuzz/$target" -seed="$seed" "${limits[@]}" -timeout=60 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$work" "fuzz/corpus/$target" >"$log" 2>&1 || {
    tail -n 150 "$log"
    echo "$target failed (log: $log); the input that made it fail is in $work/" >&2
    exit 1
  }
  tail -n 12 "$log" | grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" || true
done
