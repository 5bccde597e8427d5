#!/usr/bin/env bash
# The journey: a fresh client, driven through its windows by vesk_journey under Xvfb, against the
# local stack (stand-in service and exit core). Where the machine allows it everything runs in a
# network namespace that holds only loopback, and in a process namespace, so nothing outlives the
# run. Afterwards it checks what only the outside can see: the exit code of the tray's Exit, the
# core stopped before the process ended, no core left, the tunnel's exit reached (and a bypassed
# website's server not), and no secret in any log of the run.
#   journey.sh <build dir> <vesk_journey> [pictures dir]   (default: $VESK_SCREENSHOT_DIR, else none)
#   VESK_JOURNEY_KEEP=1   keep the run's folder (logs, settings) after a passing run
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
BUILD="$(cd "$1" && pwd)"
DRIVER="$(realpath "$2")"
SHOTS="${3:+$(realpath "$3")}"

NS_FLAGS=(--net --pid --fork --mount-proc --kill-child)
if [[ -z "${VESK_JOURNEY_NS:-}" ]]; then
  if unshare "${NS_FLAGS[@]}" true 2>/dev/null; then
    VESK_JOURNEY_NS=private exec unshare "${NS_FLAGS[@]}" bash "${BASH_SOURCE[0]}" "$@"
  fi
  echo "journey: no network namespace on this machine; every address of the run is on loopback"
  VESK_JOURNEY_NS=host
fi
if [[ "$VESK_JOURNEY_NS" == private ]]; then
  ip link set lo up
  echo "journey: network namespace with $(ip -o link | awk -F': ' '{print $2}' | paste -sd' ') only"
fi

WORK="$(mktemp -d /tmp/vesk-journey.XXXXXX)"
export RUNDIR="$WORK" BUILD
mkdir -p "$WORK"/{home,config,data,cache,runtime,run,app}
chmod 700 "$WORK/runtime"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
       XDG_CACHE_HOME="$WORK/cache" XDG_RUNTIME_DIR="$WORK/runtime"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

# shellcheck source=scripts/local-stack
VESK_EXIT_CORE_DEBUG=1 source "$ROOT/scripts/local-stack"

# The client's own folder: its executable beside a private copy of the assets, so that ending every
# process of its core file can reach nothing else.
cp "$DRIVER" "$WORK/app/vesk_journey"
cp -r "$BUILD/data" "$WORK/app/data"
CORE="$WORK/app/data/assets/bin/vesk_core"

export QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="vesk.*.debug=true" QTWEBENGINE_DISABLE_SANDBOX=1
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" # the process ends through exit(), as the client does
export VESK_JOURNEY_SECRETS="$WORK/secrets-seen" VESK_JOURNEY_FAILURE_SHOTS="$WORK" VESK_SCREENSHOT_DIR="${SHOTS:-${VESK_SCREENSHOT_DIR:-}}"
export KEYPASS="$STACK/keyring-pass"
(umask 077; head -c 32 /dev/urandom | base64 > "$KEYPASS")

LOG="$WORK/client.log"
cd "$WORK/run" # the language hand-over file is read from the current directory
set +e
timeout 240 xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
  gnome-keyring-daemon --unlock --components=secrets < "$KEYPASS" >/dev/null
  exec "$0"' "$WORK/app/vesk_journey" >"$LOG" 2>&1
rc=$?
set -e

FAILED=0
problem() { echo "journey: PROBLEM: $*"; FAILED=1; }

grep '^journey: ' "$LOG" || true
[[ $rc -eq 0 ]] || problem "the client ended with code $rc"
grep -q '^journey: exit through the tray' "$LOG" || problem "the journey did not reach the tray's Exit"
# The tray's Exit stops the connected core before the process ends.
after_exit="$(sed -n '/^journey: exit through the tray/,$p' "$LOG" | grep '^journey: status ' | paste -sd' ' || true)"
[[ "$after_exit" == "journey: status VeskCoreStatus.disconnecting journey: status VeskCoreStatus.disconnected" ]] ||
  problem "after Exit the status stream said: ${after_exit:-nothing}"
for p in /proc/[0-9]*; do
  if [[ "$(readlink "$p/exe" 2>/dev/null || true)" == "$CORE" ]]; then problem "a core still runs (pid ${p#/proc/})"; fi
done
# The page came through the tunnel: the exit core carried a connection to the page server.
page="$(grep -o '^journey: page server 127.0.0.1:[0-9]*' "$LOG" | awk '{print $NF}' | head -n1 || true)"
if [[ -n "$page" ]]; then
  grep -q "$page" "$STACK/exit-core.log" || problem "the exit core carried nothing to $page"
fi
# The bypassed website's page came past the tunnel: the exit core never saw its port.
bypassed="$(grep -o '^journey: bypassed server [^ ]*' "$LOG" | awk '{print $NF}' | head -n1 || true)"
if [[ -n "$bypassed" ]]; then
  ! grep -q ":${bypassed##*:}\b" "$STACK/exit-core.log" || problem "the exit core carried the bypassed $bypassed"
elif [[ $rc -eq 0 ]]; then
  problem "the journey fetched no bypassed website"
fi

# No bearer token, decryption key or vector, or client secret in any log of the run.
LOGS=("$LOG" "$STACK/service.log" "$STACK/exit-core.log")
check_secret() { # <what> <value>
  [[ -n "$2" ]] || return 0
  for f in "${LOGS[@]}"; do
    if grep -qF -- "$2" "$f"; then problem "the $1 appears in $(basename "$f")"; fi
  done
}
check_secret "line-configuration key" "$AES_KEY"
check_secret "line-configuration vector" "$AES_IV"
check_secret "Google client secret" "$GOOGLE_SECRET"
tokens=0
if [[ -f "$VESK_JOURNEY_SECRETS" ]]; then
  while IFS= read -r secret; do
    tokens=$((tokens + 1))
    check_secret "session token or password no. $tokens" "$secret"
  done < "$VESK_JOURNEY_SECRETS"
fi
[[ $tokens -gt 0 ]] || problem "the journey noted no session token to look for"

if [[ $FAILED -ne 0 ]]; then
  echo "journey: the client's log, last 80 lines:"
  tail -n 80 "$LOG"
  echo "journey: FAILED; the run's folder is kept: $WORK"
  trap - EXIT
  cleanup
  exit 1
fi
echo "journey: passed (logs checked for $((tokens + 3)) secrets)"
if [[ -n "${VESK_JOURNEY_KEEP:-}" ]]; then echo "journey: the run's folder: $WORK"; else rm -rf "$WORK"; fi
