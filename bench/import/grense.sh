#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The timetable file at the bound and past it. `durmo importer` takes a week of 200 lessons a
# day (the most a day holds) and refuses one day of 100,000; for each it prints the time and
# peak RSS of the import and its message. The window then starts offscreen over the full week:
# the time to its first frame and its peak RSS a few seconds later.
#
# Usage: bench/import/grense.sh [BUILD_DIR]   (build durmo first)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
bygg=$(cd "${1:-$root/build}" && pwd)
durmo=$bygg/app/durmo
tmp=$(mktemp -d)
pid=
rydd() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap rydd EXIT

mkdir -p "$tmp/config" "$tmp/cache" "$tmp/data" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache
export XDG_DATA_HOME=$tmp/data XDG_RUNTIME_DIR=$tmp/runtime
export QT_QPA_PLATFORM=offscreen

# A file with COUNT lessons under each of the given days.
fil() {
  python3 - "$@" <<'PY'
import json, sys
tal, dagar = int(sys.argv[1]), sys.argv[2:]
def fag(i):
    m = 7 * 60 + (i * 5) % (10 * 60)
    t = f"{m // 60:02}:{m % 60:02}"
    return {"timestart": t, "timeslutt": t, "lerarkode": "KN", "romnummer": f"R{i % 40}",
            "fagnavn": f"Fag {i % 17}"}
print(json.dumps({d: [fag(i) for i in range(tal)] for d in dagar}))
PY
}

# Runs durmo importer on a file; prints its time, peak RSS and what it said.
importer() {
  local start slutt
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$tmp/rss" "$durmo" importer "$1" >"$tmp/ut" 2>&1 || true
  slutt=$(date +%s%N)
  printf '  %-28s %8.1f ms %8.1f MB  %s\n' "$2" "$(((slutt - start) / 1000))e-3" \
    "$(($(tail -1 "$tmp/rss") / 1024))" "$(head -c 120 "$tmp/ut" | tr '\n' ' ')"
}

fil 100000 ons >"$tmp/stor.json"
fil 200 man tys ons tor fre >"$tmp/grense.json"
printf '[General]\nHarsettoppsett=true\n' >"$tmp/ini"
echo "durmo importer (time, peak RSS, message)"
importer "$tmp/stor.json" "100,000 lessons ($(($(stat -c %s "$tmp/stor.json") / 1048576)) MB)"
importer "$tmp/grense.json" "5 x 200 lessons"
cat "$tmp/ini" >>"$XDG_CONFIG_HOME/durmo/durmo.ini"

start=$(date +%s%N)
DURMO_FYRSTE_BILETE=1 "$durmo" >"$tmp/vindauge" 2>/dev/null &
pid=$!
for _ in $(seq 1 3000); do
  grep -q '^fyrste-bilete' "$tmp/vindauge" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.01
done
bilete=$(awk '/^fyrste-bilete/ { print $2; exit }' "$tmp/vindauge")
if [ -z "$bilete" ]; then
  echo "The window drew no frame over 5 x 200 lessons." >&2
  exit 1
fi
sleep 3
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
awk -v b="$bilete" -v s="$start" -v h="$hwm" 'BEGIN {
  printf "window over 5 x 200 lessons: first frame %.1f ms, peak RSS %.1f MB\n", (b * 1000 - s) / 1e6, h / 1024 }'
