#!/usr/bin/env bash
# Breaking a plan paragraph of 10,000 and of 160,000 characters into printed
# lines, headless; prints both times and their ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zbuduj.sh bench_plany >/dev/null
QT_QPA_PLATFORM=offscreen exec "$PWD/build/bench/bench_plany"
