#!/usr/bin/env bash
# Start-up to the main window shown, headless, on a tree whose "Szkolenia" holds
# 10,000 course files, against a bare Qt window: whole-process time and peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zbuduj.sh >/dev/null
bin="$PWD/build/bench"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/Admini" "$tree/Szkolenia"
head -c 82056 /dev/zero > "$tree/Szkolenia/wzor.szk"
for i in $(seq 1 9999); do ln "$tree/Szkolenia/wzor.szk" "$tree/Szkolenia/kurs_$i.szk"; done
export QT_QPA_PLATFORM=offscreen
cd "$tree"
python3 - "$bin/bench_start_szkolenia" "$bin/bench_start_pusty" <<'PY'
import os, resource, statistics, subprocess, sys, time

def run(cmd, n=15, args=()):
    times, peaks = [], []
    for _ in range(n):
        t = time.perf_counter()
        pid = os.fork()
        if pid == 0:
            os.execv(cmd, [cmd, *args])
        _, status, ru = os.wait4(pid, 0)
        times.append(time.perf_counter() - t)
        peaks.append(ru.ru_maxrss)  # KiB
        if status != 0:
            sys.exit(f"{cmd} failed: {status}")
    return statistics.median(times), statistics.median(peaks)

run(sys.argv[1], 2)  # warm the caches
t1, m1 = run(sys.argv[1])
t0, m0 = run(sys.argv[2])
tl, ml = run(sys.argv[2], args=("tekst",))
print(f"szkolenia:          {t1*1000:.1f} ms, {m1/1024:.1f} MiB peak")
print(f"bare Qt:            {t0*1000:.1f} ms, {m0/1024:.1f} MiB peak")
print(f"bare Qt, one label: {tl*1000:.1f} ms, {ml/1024:.1f} MiB peak (for reference: fonts set up)")
print(f"ratio: time {t1/t0:.2f}, memory {m1/m0:.2f} (target: at most 1.30 both)")
print(f"ratio to the window with one label: time {t1/tl:.2f}, memory {m1/ml:.2f}")
PY
