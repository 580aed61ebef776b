#!/usr/bin/env bash
# Open, sort both ways and search a full 501-entry client list, headless,
# each against the same run's floor of reading and writing the list file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zbuduj.sh >/dev/null
QT_QPA_PLATFORM=offscreen exec "$PWD/build/bench/bench_lista_klientow"
