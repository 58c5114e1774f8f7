#!/usr/bin/env bash
# Builds the program and starts it from inside a demo program folder holding a prepared meeting.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build-run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEX_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target tarvex tarvex_make_demo
demo="${TARVEX_DEMO_HOME:-$PWD/demo-home}"
[ -d "$demo" ] || "$build/tests/tarvex_make_demo" "$demo"
export TARVEX_HOME="$demo"
cd "$demo"
exec "$OLDPWD/$build/src/tarvex" "$@"
