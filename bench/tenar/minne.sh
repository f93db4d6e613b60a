#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The background service's memory while it idles: `durmo tenar` on a session bus of its own with
# a full week stored and a few reminders pending, then its RSS (VmRSS) and peak (VmHWM) after it
# has settled, and again after it has answered the next-subject question a hundred times over
# D-Bus. The aim is under 25 MB RSS idle.
#
# Usage: bench/tenar/minne.sh [BUILD_DIR [SECONDS]]   (build the program first)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
bygg=$(cd "${1:-$root/build}" && pwd)
roe=${2:-5}
durmo=$bygg/app/durmo
[ -x "$durmo" ] || { echo "$durmo is missing: build the program first." >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/config" "$tmp/cache" "$tmp/data/durmo" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DATA_HOME=$tmp/data \
  XDG_RUNTIME_DIR=$tmp/runtime DURMO_KLOKKE=2026-12-14T08:30:00

# A week of eight lessons a day.
{
  printf '{'
  for d in man tys ons tor fre; do
    [ "$d" = man ] || printf ','
    printf '"%s":[' "$d"
    for t in 0 1 2 3 4 5 6 7; do
      [ "$t" = 0 ] || printf ','
      printf '{"timestart":"%02d:00","timeslutt":"%02d:45","lerarkode":"AB","romnummer":"10%d","fagnavn":"Fag %d"}' \
        $((8 + t)) $((8 + t)) "$t" "$t"
    done
    printf ']'
  done
  printf '}'
} > "$tmp/veke.json"
"$durmo" importer "$tmp/veke.json"

# Ten reminders, one a day at eight from tomorrow.
{
  printf '{"ventande":['
  for i in $(seq 1 10); do
    [ "$i" = 1 ] || printf ','
    dag=$(date -d "2026-12-14 + $i day" +%d)
    printf '{"forespurnad":{"identifier":"%d","title":"Fag","body":"Du har snart Fag.","sound":"Casino","userInfo":{"dag":"man"},"trigger":{"year":2026,"month":12,"day":%d,"hour":8,"minute":0,"repeats":false}},"handsamaTil":"2026-12-14T08:30:00.000Z"}' \
      "$i" "$((10#$dag))"
  done
  printf ']}'
} > "$tmp/data/durmo/paaminningar.json"

dbus-run-session -- bash -c '
  "$1" tenar > /dev/null &
  pid=$!
  sleep "$2"
  minne() { awk "/^VmRSS|^VmHWM/ {printf \"%s %.1f MB  \", \$1, \$2 / 1024} END {print \"\"}" /proc/$pid/status; }
  echo "idle after $2 s:        $(minne)"
  for i in $(seq 1 100); do
    dbus-send --session --print-reply --dest=no.durmo.Durmo.Tenar /no/durmo/Durmo/Svar \
      no.durmo.Durmo.Svar.NextSubject > /dev/null
  done
  sleep 1
  echo "after 100 questions:   $(minne)"
  kill $pid
' _ "$durmo" "$roe" 2>/dev/null
