#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Instaluję pakiety…"
bash skrypty/zaleznosci.sh
if [ -f build/build.ninja ]; then
  echo "Buduję…"
else
  echo "Buduję (pierwsza budowa może potrwać kilka minut)…"
fi
bash skrypty/zbuduj.sh
echo "Uruchamiam testy…"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
