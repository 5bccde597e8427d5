#!/usr/bin/env bash
# The Google sign-in window's start, as the client starts it: the release web-view helper
# (vesk_webview) on the stand-in provider's page of the local stack (loopback only), every address
# answered as the client answers it. Per start: milliseconds from starting the helper to its window's
# first frame, to the first frame of the provider's page, and from asking it to close to its exit.
# Medians at the end. Runs under Xvfb when there is no display.
#   VESK_BENCH_RUNS=n              number of starts (default 5)
#   VESK_BENCH_PLATFORM=offscreen  Qt's offscreen platform instead of an X server
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
cmake --preset release >/dev/null
cmake --build build/release --target vesk_webview vesk_service vesk_core >/dev/null
export BUILD="$ROOT/build/release"
HELPER="$BUILD/data/assets/bin/vesk_webview"
[[ -x "$HELPER" ]] || { echo "no web-view helper in this build (Qt WebEngine missing)" >&2; exit 1; }

export RUNDIR="${VESK_RUN_DIR:-$ROOT/build/bench-sign-in}"
rm -rf "$RUNDIR"/{home,runtime}
mkdir -p "$RUNDIR"/{home,runtime}
chmod 700 "$RUNDIR/runtime"
export HOME="$RUNDIR/home" XDG_RUNTIME_DIR="$RUNDIR/runtime"
PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
# shellcheck source=scripts/local-stack
source "$ROOT/scripts/local-stack"
export HELPER SERVICE GOOGLE_ID VESK_BENCH_RUNS="${VESK_BENCH_RUNS:-5}"

DRIVE='
import json, os, statistics, subprocess, time, urllib.parse
helper, service = os.environ["HELPER"], os.environ["SERVICE"]
callback = service + "/loginCallback"
url = service + "/o/oauth2/v2/auth?" + urllib.parse.urlencode(
    {"response_type": "code", "client_id": os.environ["GOOGLE_ID"], "redirect_uri": callback, "scope": "email"})
folder = os.path.join(os.environ["HOME"], "web_view")
rows = []
for i in range(int(os.environ["VESK_BENCH_RUNS"])):
    start = time.monotonic()
    p = subprocess.Popen([helper, "--data", folder, "--clear", "--size", "1280x720", "--title-bar", "40", "--title", ""],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    def send(o):
        p.stdin.write((json.dumps(o) + "\n").encode()); p.stdin.flush()
    send({"cmd": "load", "url": url})
    shown = painted = None
    for line in p.stdout:
        ev = json.loads(line)
        now = (time.monotonic() - start) * 1000
        if ev.get("event") == "navigate":
            send({"cmd": "answer", "id": ev["id"], "allow": not ev["url"].startswith(callback)})
        elif ev.get("event") == "shown":
            shown = now
        elif ev.get("event") == "painted":
            painted = now
            break
    asked = time.monotonic()
    send({"cmd": "close"}); p.stdin.close()
    p.wait()
    ended = (time.monotonic() - asked) * 1000
    print(f"start {i + 1}: window {shown:5.0f} ms, provider page painted {painted:5.0f} ms, closed to exit {ended:4.0f} ms")
    rows.append((shown, painted, ended))
med = [statistics.median(r[k] for r in rows) for k in range(3)]
print(f"median  window {med[0]:5.0f} ms, provider page painted {med[1]:5.0f} ms, closed to exit {med[2]:4.0f} ms")
'
if [[ "${VESK_BENCH_PLATFORM:-}" == offscreen ]]; then
  QT_QPA_PLATFORM=offscreen dbus-run-session -- python3 -c "$DRIVE"
elif [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  xvfb-run -a -s "-screen 0 1600x1024x24" dbus-run-session -- python3 -c "$DRIVE"
else
  dbus-run-session -- python3 -c "$DRIVE"
fi
