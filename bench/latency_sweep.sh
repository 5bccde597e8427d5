#!/usr/bin/env bash
# One latency sweep over 10, 1,000 and 5,000 loopback lines (release build), first on glib's event
# dispatcher, which the client runs on, then on Qt's own, in one run. Prints each sweep's wall time,
# the slowest figure a line was given, and how the 5,000-line sweep compares with five of 1,000.
# Given an earlier build's bench_line as well, that one runs on glib's dispatcher in the same run,
# before and after this one, to compare with.
#   bench/latency_sweep.sh [bench_line executable [earlier bench_line executable]]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
BENCH="${1:-}"
EARLIER="${2:-}"
if [[ -z "$BENCH" ]]; then
  cmake --preset release >/dev/null
  CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=true cmake --build build/release --target bench_line >/dev/null
  BENCH=build/release/bench_line
fi
WORK="$(mktemp -d /tmp/vesk-bench-sweep.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
run() {
  local bench="$1"
  shift
  HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache" \
    QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter=PingSweep "$@" 2>&1 | grep -v '^\*\*\*'
}
mkdir -p "$WORK"/{home,config,data,cache}
if [[ -n "$EARLIER" ]]; then
  echo "== the earlier build, glib's dispatcher"
  run "$EARLIER"
fi
echo "== glib's dispatcher (the client's)"
run "$BENCH"
if [[ -n "$EARLIER" ]]; then
  echo "== the earlier build, glib's dispatcher, again"
  run "$EARLIER"
fi
echo "== Qt's own dispatcher"
run "$BENCH" --qt-dispatcher
