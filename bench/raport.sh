#!/usr/bin/env bash
# The expired-course search over 10,000 generated course files, headless,
# against a minimal reader of the same files; prints the ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zbuduj.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
exec "$PWD/build/bench/bench_raport"
