#!/usr/bin/env bash
# Start-up figures of the release client against the local stand-in service (all on loopback), each
# beside the floor of a bare Qt Widgets window of the same size built by the same toolchain
# (bench_bare_window), in the same run and alternating with it: time from process start to the first
# painted frame, and the resident (RSS) and proportional (PSS) memory after settling. Medians and
# ratios at the end, and what the idle client maps: its threads and the heavy libraries (a browser
# engine, an LLVM or software GL renderer, Qt Quick) that it has no need of before a sign-in window.
# Runs under Xvfb when there is no display.
#   VESK_BENCH_PLATFORM=offscreen   Qt's offscreen platform instead of an X server
#   VESK_BENCH_RUNS=n     number of starts of each (default 5)
#   VESK_BENCH_LINES=n    the stand-in service lists n lines over 100 areas instead of its own twelve
#   VESK_BENCH_SETTLE=s   seconds of idle before the memory is read (default 5)
#   VESK_BENCH_PEER=<exe> a third program started in turn with the others, e.g. another build of the client
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
cmake --preset release >/dev/null
cmake --build build/release --target VeskVPN vesk_service vesk_core bench_bare_window >/dev/null

export BUILD="$ROOT/build/release"
export RUNDIR="${VESK_RUN_DIR:-$ROOT/build/bench-startup}"
rm -rf "$RUNDIR"/{home,config,data,cache,runtime}
mkdir -p "$RUNDIR"/{home,config,data,cache,runtime}
chmod 700 "$RUNDIR/runtime"
export HOME="$RUNDIR/home" XDG_CONFIG_HOME="$RUNDIR/config" XDG_DATA_HOME="$RUNDIR/data" \
       XDG_CACHE_HOME="$RUNDIR/cache" XDG_RUNTIME_DIR="$RUNDIR/runtime"

if [[ -n "${VESK_BENCH_LINES:-}" ]]; then
  export VESK_STACK_LINES="$RUNDIR/lines-$VESK_BENCH_LINES.json"
  python3 - "$VESK_BENCH_LINES" "$VESK_STACK_LINES" <<'EOP'
import json, sys
n, path = int(sys.argv[1]), sys.argv[2]
areas = ("us gb de fr jp kr sg hk tw in id my th vn ph au nz ca mx br ar cl co pe za eg ng ke ma tr ae "
         "sa il ir pk bd lk np ru ua pl cz sk hu ro bg gr it es pt nl be lu ch at dk se no fi is ie ee lv "
         "lt by md rs hr si ba me mk al cy mt ge am az kz uz kg tj tm mn cn mo kh la mm bn qa kw bh om jo "
         "lb iq sy ye dz tn ly sd et").split()[:100]
lines = [{"id": i + 1, "name": f"Line {i + 1}", "connAddress": "127.0.0.1", "connPort": "EXIT_PORT",
          "area": areas[i % len(areas)], "desc": "Member line", "level": 1, "type": 0} for i in range(n)]
json.dump({"list": lines}, open(path, "w"))
EOP
fi

PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
# shellcheck source=scripts/local-stack
source "$ROOT/scripts/local-stack"

KEYPASS="$STACK/keyring-pass"
[[ -f "$KEYPASS" ]] || (umask 077; head -c 32 /dev/urandom | base64 > "$KEYPASS")
export KEYPASS VESK_BENCH_RUNS="${VESK_BENCH_RUNS:-5}" VESK_BENCH_SETTLE="${VESK_BENCH_SETTLE:-5}" \
       VESK_BENCH_PEER="${VESK_BENCH_PEER:-}"
cd "$RUNDIR"

RUNS='
  gnome-keyring-daemon --unlock --components=secrets < "$KEYPASS" >/dev/null
  # one start: <label> <program>; prints "<label> <first frame ms> <idle VmRSS kB> <idle Pss kB>
  # <threads> <heavy libraries mapped>"
  measure() {
    out="$RUNDIR/$1.log"
    start=$(date +%s%3N)
    VESK_REPORT_FIRST_FRAME=1 "$2" >"$out" 2>&1 &
    pid=$!
    for _ in $(seq 1 500); do grep -q "^VESK_FIRST_FRAME " "$out" && break; sleep 0.01; done
    frame=$(grep -m1 "^VESK_FIRST_FRAME " "$out" | awk "{print \$2}")
    sleep "$VESK_BENCH_SETTLE"
    rss=$(awk "/^VmRSS/ {print \$2}" "/proc/$pid/status")
    pss=$(awk "/^Pss:/ {print \$2}" "/proc/$pid/smaps_rollup")
    threads=$(awk "/^Threads/ {print \$2}" "/proc/$pid/status")
    heavy=$(grep -oE "lib(LLVM|Qt6WebEngine|Qt6Quick|Qt6Qml)[^/ ]*\.so|swrast_dri\.so|libgallium[^/ ]*\.so" "/proc/$pid/maps" |
            sed -E "s/\.so.*//" | sort -u | paste -sd, -)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$1 $((frame - start)) $rss $pss $threads ${heavy:-none}"
  }
  for i in $(seq 1 "$VESK_BENCH_RUNS"); do
    measure client "$BUILD/VeskVPN"
    measure bare "$BUILD/bench_bare_window"
    if [[ -n "$VESK_BENCH_PEER" ]]; then measure peer "$VESK_BENCH_PEER"; fi
  done
'
if [[ "${VESK_BENCH_PLATFORM:-}" == offscreen ]]; then
  RESULTS="$(QT_QPA_PLATFORM=offscreen dbus-run-session -- bash -c "$RUNS")"
elif [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  RESULTS="$(xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c "$RUNS")"
else
  RESULTS="$(dbus-run-session -- bash -c "$RUNS")"
fi
echo "$RESULTS" | awk '{printf "%-7s first frame %5d ms, idle RSS %6.1f MB, PSS %6.1f MB, %3d threads, maps %s\n", $1, $2, $3 / 1024, $4 / 1024, $5, $6}'
echo "$RESULTS" | python3 -c '
import statistics, sys
rows = [l.split() for l in sys.stdin if l.strip()]
med = {k: [statistics.median(int(r[i]) for r in rows if r[0] == k) for i in (1, 2, 3, 4)]
       for k in ("client", "bare", "peer") if any(r[0] == k for r in rows)}
bf, br, bp, _ = med["bare"]
for k, (f, r, p, t) in med.items():
    print(f"median  {k:7s} first frame {f:5.0f} ms, RSS {r / 1024:6.1f} MB, PSS {p / 1024:6.1f} MB, {t:.0f} threads")
for k in ("client", "peer"):
    if k in med:
        f, r, p, _ = med[k]
        print(f"ratio   {k:7s} first frame {f / bf:.2f}x, idle RSS {r / br:.2f}x, idle PSS {p / bp:.2f}x the bare window")
'
