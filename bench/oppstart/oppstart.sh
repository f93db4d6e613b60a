#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of durmo against a minimal Qt Quick window (one Text), offscreen, in the same run, and
# against a plain Qt Quick window that shows a week like durmo's (40 cards of two rounded
# rectangles and four texts, none of the program behind them).
# durmo starts over a full week (40 lessons, imported with `durmo importer`) with the welcome
# page already passed. For each it prints the time from start to the first frame and the peak
# RSS (VmHWM of the process a few seconds after its first frame), medians of several runs, and
# their ratios; the aim is within 1.5x on the first frame and 1.3x on memory. It prints when
# durmo's launch cover lifted against its floor (the first frame, the warm-up screen's push, the
# warm-up's two one-second steps and the cover's fade) and a profile: the time and resident memory at each step of
# durmo's start, the shared libraries durmo has loaded by its first frame beyond the minimal
# window's, and the mappings whose resident memory durmo has above the minimal window.
# It then shows that no library of QtWebEngine is mapped in durmo once the welcome page has
# been passed, and, for contrast, that it is while the welcome page shows.
#
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
bygg=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
durmo=$bygg/app/durmo
minimal=$bygg/bench/bench_oppstart_minimal
roe=3 # seconds a program runs after its first frame before its peak RSS is read
# The cover's floor after the first frame: the warm-up screen's 0.3 s push, whose did-show starts
# the warm-up's two one-second steps, and the cover's 0.3 s fade.
golv_ms=2600

for program in "$durmo" "$minimal"; do
  if [ ! -x "$program" ]; then
    echo "$program is missing: build the bench target first." >&2
    exit 1
  fi
done

tmp=$(mktemp -d)
pidar=()
rydd() {
  for pid in "${pidar[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap rydd EXIT

# A fresh home for the settings, the cache and the runtime files of one configuration.
heim() {
  local mappe=$tmp/$1
  mkdir -p "$mappe/config" "$mappe/cache" "$mappe/data" "$mappe/runtime"
  chmod 700 "$mappe/runtime"
  export XDG_CONFIG_HOME=$mappe/config XDG_CACHE_HOME=$mappe/cache
  export XDG_DATA_HOME=$mappe/data XDG_RUNTIME_DIR=$mappe/runtime
}

# The week: eight lessons a day, Monday to Friday.
veke() {
  local fag=(Matematikk Norsk Engelsk Naturfag Samfunnsfag Kroppsøving Kjemi Geografi)
  local start=(08:15 09:05 10:00 10:50 12:10 13:00 13:50 14:40)
  local slutt=(09:00 09:50 10:45 11:35 12:55 13:45 14:35 15:25)
  local dagar=(man tys ons tor fre) d i skilje=""
  printf '{'
  for d in "${!dagar[@]}"; do
    printf '%s"%s":[' "$skilje" "${dagar[$d]}"
    skilje=","
    for i in "${!fag[@]}"; do
      [ "$i" -gt 0 ] && printf ','
      printf '{"timestart":"%s","timeslutt":"%s","lerarkode":"L%d","romnummer":"R%d%d","fagnavn":"%s"}' \
        "${start[$i]}" "${slutt[$i]}" "$i" "$d" "$i" "${fag[$(((i + d) % 8))]}"
    done
    printf ']'
  done
  printf '}\n'
}

# Runs a program until its first frame plus $roe seconds. Prints "<ms to first frame>
# <peak RSS in kB> <QtWebEngine libraries mapped, or none>" and stops it. Its start-up steps
# ("<step> <ms from start> <RSS in kB>") are added to $tmp/fasar, the shared libraries it had
# loaded at its first frame are left in $tmp/bibl and the resident memory of its mappings
# ("<kB> <mapping>") in $tmp/kart.
maal() {
  local ut=$tmp/ut.$RANDOM
  : >"$ut"
  local start
  start=$(date +%s%N)
  "$@" >"$ut" 2>/dev/null &
  local pid=$!
  pidar+=("$pid")
  for _ in $(seq 1 1000); do
    grep -q '^fyrste-bilete' "$ut" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  local bilete
  bilete=$(awk '/^fyrste-bilete/ { print $2; exit }' "$ut")
  if [ -z "$bilete" ]; then
    echo "$* drew no frame." >&2
    exit 1
  fi
  sleep "$roe"
  local hwm webengine
  hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
  webengine=$(grep -o '[^/]*libQt6WebEngine[^ ]*' "/proc/$pid/maps" | sort -u | tr '\n' ' ' || true)
  awk '/^[0-9a-f]+-[0-9a-f]+ / { namn = NF >= 6 ? $6 : "[anon]"; sub(".*/", "", namn) }
       /^Rss:/ { kb[namn] += $2 }
       END { for (n in kb) print kb[n], n }' "/proc/$pid/smaps" >"$tmp/kart"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk '/^bibliotek / { print $2 }' "$ut" | sort -u >"$tmp/bibl"
  awk -v s="$start" '/^fase / { printf "%s %.1f %d\n", $2, ($3 * 1000 - s) / 1e6, $4 }' "$ut" >>"$tmp/fasar"
  awk -v b="$bilete" -v s="$start" -v h="$hwm" -v w="${webengine:-none}" \
    'BEGIN { printf "%.1f %d %s\n", (b * 1000 - s) / 1e6, h, w }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

export QT_QPA_PLATFORM=offscreen
export DURMO_FYRSTE_BILETE=1

heim veke
veke >"$tmp/veke.json"
"$durmo" importer "$tmp/veke.json" >/dev/null
printf '[General]\nHarsettoppsett=true\n' >>"$XDG_CONFIG_HOME/durmo/durmo.ini"

echo "Start-up, offscreen, median of $runs runs (first frame: ms from exec; memory: peak RSS)"
: >"$tmp/durmo" && : >"$tmp/minimal" && : >"$tmp/minimal-veke" && : >"$tmp/fasar"
for _ in $(seq 1 "$runs"); do
  maal "$durmo" >>"$tmp/durmo"
  mv "$tmp/kart" "$tmp/kart.durmo"
  mv "$tmp/bibl" "$tmp/bibl.durmo"
  maal "$minimal" >>"$tmp/minimal"
  mv "$tmp/kart" "$tmp/kart.minimal"
  mv "$tmp/bibl" "$tmp/bibl.minimal"
  maal "$minimal" veke >>"$tmp/minimal-veke"
done

d_tid=$(cut -d' ' -f1 "$tmp/durmo" | median)
d_rss=$(cut -d' ' -f2 "$tmp/durmo" | median)
m_tid=$(cut -d' ' -f1 "$tmp/minimal" | median)
m_rss=$(cut -d' ' -f2 "$tmp/minimal" | median)
v_tid=$(cut -d' ' -f1 "$tmp/minimal-veke" | median)
v_rss=$(cut -d' ' -f2 "$tmp/minimal-veke" | median)
awk -v dt="$d_tid" -v dr="$d_rss" -v mt="$m_tid" -v mr="$m_rss" -v vt="$v_tid" -v vr="$v_rss" 'BEGIN {
  printf "  %-34s %8.1f ms %8.1f MB\n", "durmo (40 lessons, welcome passed)", dt, dr / 1024
  printf "  %-34s %8.1f ms %8.1f MB\n", "minimal Qt Quick window", mt, mr / 1024
  printf "  %-34s %8.2f x  %8.2f x    (aim: 1.5 x, 1.3 x)\n", "ratio", dt / mt, dr / mr
  printf "  %-34s %8.1f ms %8.1f MB\n", "plain window with the same week", vt, vr / 1024
  printf "  %-34s %8.2f x  %8.2f x\n", "ratio to it", dt / vt, dr / vr
}'

lyft=$(awk '$1 == "cover-lofta" { print $2 }' "$tmp/fasar" | median)
awk -v l="$lyft" -v b="$d_tid" -v g="$golv_ms" 'BEGIN {
  printf "  %-34s %8.1f ms  floor %.1f ms  %.2f x   (aim: 1.1 x)\n", "launch cover lifted", l, b + g, l / (b + g)
}'

echo
echo "Where durmo's start goes (median ms from exec, and RSS then; first frame $d_tid ms)"
for fase in $(awk '!sett[$1]++ { print $1 }' "$tmp/fasar"); do
  tid=$(awk -v f="$fase" '$1 == f { print $2 }' "$tmp/fasar" | median)
  rss=$(awk -v f="$fase" '$1 == f { print $3 }' "$tmp/fasar" | median)
  awk -v f="$fase" -v t="$tid" -v r="$rss" 'BEGIN { printf "  %-20s %8.1f ms %8.1f MB\n", f, t, r / 1024 }'
done

echo
echo "Shared libraries loaded by the first frame: durmo $(wc -l <"$tmp/bibl.durmo"), minimal window $(wc -l <"$tmp/bibl.minimal"); durmo's beyond the minimal window's (last run)"
comm -23 "$tmp/bibl.durmo" "$tmp/bibl.minimal" | paste -sd' ' | fold -s -w 94 | sed 's/^/  /'

echo
echo "Resident memory of durmo above the minimal window, by mapping (last run, MB)"
awk 'FNR == NR { m[$2] = $1; next } { d[$2] = $1 }
     END {
       for (n in d) { if ((d[n] - m[n]) > 256) printf "%8.1f %s\n", (d[n] - m[n]) / 1024, n
                      sum += d[n] - m[n] }
       for (n in m) if (!(n in d)) sum -= m[n]
       printf "%8.1f %s\n", sum / 1024, "(all mappings)"
     }' "$tmp/kart.minimal" "$tmp/kart.durmo" | sort -rn | sed 's/^/  /'

echo
echo "QtWebEngine libraries mapped in durmo"
sort -u <(cut -d' ' -f3- "$tmp/durmo") | sed 's/^/  welcome page passed: /'

heim velkommen
"$durmo" importer "$tmp/veke.json" >/dev/null
maal "$durmo" | awk '{ printf "  welcome page showing: %s(first frame %.1f ms, peak RSS %.1f MB)\n",
                        substr($0, index($0, $3)), $1, $2 / 1024 }'
