#!/usr/bin/env bash
# Builds into build/, configuring it first when it is not configured yet.
# Arguments name the targets to build; none builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ] || [ ! -f build/build.ninja ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build -G Ninja "${launcher[@]}" >/dev/null
fi
# The build step itself re-runs cmake when a CMakeLists.txt has changed.
cele=()
for cel in "$@"; do cele+=(--target "$cel"); done
cmake --build build -j"$(nproc)" "${cele[@]}"
