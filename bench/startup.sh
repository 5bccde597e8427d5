#!/usr/bin/env bash
# Start-up figures of the release client against the local stand-in service (all on loopback):
# time from process start to the first painted frame of the main window, and the resident memory
# after 5 s idle. Runs under Xvfb when there is no display.
#   VESK_BENCH_RUNS=n   number of starts (default 5)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
cmake --preset release >/dev/null
cmake --build build/release --target VeskVPN vesk_service vesk_core >/dev/null

export BUILD="$ROOT/build/release"
export RUNDIR="${VESK_RUN_DIR:-$ROOT/build/bench-startup}"
mkdir -p "$RUNDIR"/{home,config,data,cache,runtime}
chmod 700 "$RUNDIR/runtime"
export HOME="$RUNDIR/home" XDG_CONFIG_HOME="$RUNDIR/config" XDG_DATA_HOME="$RUNDIR/data" \
       XDG_CACHE_HOME="$RUNDIR/cache" XDG_RUNTIME_DIR="$RUNDIR/runtime"

PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
# shellcheck source=scripts/local-stack
source "$ROOT/scripts/local-stack"

KEYPASS="$STACK/keyring-pass"
[[ -f "$KEYPASS" ]] || (umask 077; head -c 32 /dev/urandom | base64 > "$KEYPASS")
export KEYPASS VESK_BENCH_RUNS="${VESK_BENCH_RUNS:-5}"
cd "$RUNDIR"

CLIENT='
  gnome-keyring-daemon --unlock --components=secrets < "$KEYPASS" >/dev/null
  for i in $(seq 1 "$VESK_BENCH_RUNS"); do
    out="$RUNDIR/client-$i.log"
    start=$(date +%s%3N)
    VESK_REPORT_FIRST_FRAME=1 "$BUILD/VeskVPN" >"$out" 2>&1 &
    pid=$!
    for _ in $(seq 1 200); do grep -q "^VESK_FIRST_FRAME " "$out" && break; sleep 0.02; done
    frame=$(grep -m1 "^VESK_FIRST_FRAME " "$out" | awk "{print \$2}")
    sleep 5
    rss=$(awk "/^VmRSS/ {print \$2}" "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "run $i: first frame $((frame - start)) ms, idle VmRSS $((rss / 1024)) MB ($rss kB)"
  done
'
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c "$CLIENT"
else
  dbus-run-session -- bash -c "$CLIENT"
fi
