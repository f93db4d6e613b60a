#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Build times from a clean build folder: first what `scripts/run` builds (the program and what it
# loads), then the rest of the full build (tests and benchmarks) on top, and the full build on
# its own in a second clean folder. Run it on a quiet machine; it prints seconds.
#
# Usage: bench/bygg/tid.sh [JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
jobb=${1:-$(nproc)}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

sekund() {
  local start slutt
  start=$(date +%s.%N)
  "$@" >/dev/null
  slutt=$(date +%s.%N)
  awk -v a="$start" -v b="$slutt" 'BEGIN { print b - a }'
}

cmake -S "$root" -B "$tmp/a" -G Ninja >/dev/null
cmake -S "$root" -B "$tmp/b" -G Ninja >/dev/null
run=$(sekund cmake --build "$tmp/a" --target durmo -j "$jobb")
resten=$(sekund cmake --build "$tmp/a" -j "$jobb")
heile=$(sekund cmake --build "$tmp/b" -j "$jobb")
printf 'jobs                      %s\n' "$jobb"
printf 'scripts/run build step    %6.1f s\n' "$run"
printf 'rest of the full build    %6.1f s\n' "$resten"
printf 'full build on its own     %6.1f s\n' "$heile"
printf 'run step / full build     %6.0f %%\n' "$(awk -v a="$run" -v b="$heile" 'BEGIN { print 100 * a / b }')"
