#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test offscreen,
# then builds the program again with clang and runs the fuzz targets (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build-test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVEX_SANITIZE=ON -DTARVEX_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The test programs also run with LeakSanitizer on: a screen or chart that loses what it made fails them.
(cd "$build" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 ctest --output-on-failure -j "$(nproc)" --timeout 900) \
  | tee "$build/ctest.log"

# A second build with clang: the whole program with warnings as errors, the sanitizers and libFuzzer's
# instrumentation, then every fuzz target run from a fixed seed for a bounded number of inputs.
fuzz_build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEX_FUZZ=ON \
  -DTARVEX_TESTS=ON >/dev/null
cmake --build "$fuzz_build" -j "$(nproc)"
bash scripts/fuzz.sh "$fuzz_build"

# One closing line for the whole run: the test programs and the fuzz targets, all passed to get here.
programs=$(grep -oE 'out of [0-9]+' "$build/ctest.log" | tail -n 1 | grep -oE '[0-9]+')
fuzzers=$(grep -cE '^  "Fuzz' scripts/fuzz.sh)
echo "tests: $((programs + fuzzers)) passed, 0 failed"
