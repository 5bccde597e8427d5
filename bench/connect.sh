#!/usr/bin/env bash
# Runs bench_connect (release build) in a network namespace that holds only loopback and in a process
# namespace, so the core's fixed statistics port 9090 is its own and nothing outlives the run.
# Arguments go to the benchmark, e.g. --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
if [[ -z "${VESK_BENCH_NS:-}" ]]; then
  cmake --preset release >/dev/null
  cmake --build build/release --target bench_connect >/dev/null
  VESK_BENCH_NS=1 exec unshare --net --pid --fork --mount-proc --kill-child bash "${BASH_SOURCE[0]}" "$@"
fi
ip link set lo up
WORK="$(mktemp -d /tmp/vesk-bench-connect.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK"/{home,config,data,cache,runtime}
chmod 700 "$WORK/runtime"
HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache" \
  XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=offscreen build/release/bench_connect "$@"
