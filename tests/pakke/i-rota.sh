#!/bin/bash
# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside the root that debootstrap.sh made, after the package is installed: the program's
# version, an import and export round trip, the window's first frame (offscreen, on a session
# bus of its own), the desktop entry's command and its icon. Each run has XDG folders of its own.
#   i-rota.sh VERSION
set -euo pipefail
feil() { echo "FEIL: $*" >&2; exit 1; }
ok() { echo "  ok: $*"; }

heim=$(mktemp -d)
cd "$heim"
export HOME=$heim XDG_CONFIG_HOME=$heim/config XDG_DATA_HOME=$heim/data XDG_CACHE_HOME=$heim/cache
export XDG_RUNTIME_DIR=$heim/run QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/durmo" && chmod 700 "$XDG_RUNTIME_DIR"

[ "$(command -v durmo)" = /usr/bin/durmo ] || feil "durmo is not /usr/bin/durmo"
svar=$(durmo --version) || feil "durmo --version failed"
[ "$svar" = "durmo $1" ] || feil "durmo --version says '$svar', the package is $1"
ok "$svar"

printf '%s' '{"man":[{"fagnavn":"Reise","lerarkode":"X","romnummer":"1","timeslutt":"09:00","timestart":"08:00"}]}' > veke.json
durmo importer veke.json
durmo eksporter ut.json
cmp -s veke.json ut.json || feil "the round trip changed the week: $(cat ut.json)"
ok "importer and eksporter round trip"

# Waits for the first frame of the command given, run on a session bus of its own.
fyrste_bilete() {
  DURMO_FYRSTE_BILETE=1 timeout 60 dbus-run-session -- "$@" > vindauge.log 2>&1 &
  local pid=$!
  for _ in $(seq 1 300); do
    grep -q '^fyrste-bilete ' vindauge.log 2>/dev/null && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" || true
  grep -q '^fyrste-bilete ' vindauge.log || { cat vindauge.log >&2; feil "$* drew no first frame"; }
  grep '^fyrste-bilete ' vindauge.log | head -1
}
printf '[General]\nHarsettoppsett=true\n' > "$XDG_CONFIG_HOME/durmo/durmo.ini"
fyrste_bilete durmo
ok "the window drew its first frame"

oppforing=/usr/share/applications/no.durmo.Durmo.desktop
[ -f "$oppforing" ] || feil "$oppforing is not installed"
# The main section's Exec and Icon, before the first action section.
exec_linje=$(sed -n '/^\[Desktop Action/q; s/^Exec=//p' "$oppforing")
ikon=$(sed -n '/^\[Desktop Action/q; s/^Icon=//p' "$oppforing")
[ -n "$exec_linje" ] || feil "the desktop entry has no Exec line"
read -r -a kommando <<<"${exec_linje//%[fFuU]/}"
fyrste_bilete "${kommando[@]}"
ok "the desktop entry's Exec ($exec_linje) opened the window"

ikonar=$(find /usr/share/icons/hicolor -path '*/apps/*' \( -name "$ikon.svg" -o -name "$ikon.png" \) | sort)
[ -n "$ikonar" ] || feil "no icon $ikon in the hicolor theme"
ok "icon $ikon in hicolor: $(echo "$ikonar" | sed 's|/usr/share/icons/hicolor/||; s|/apps/.*||' | tr '\n' ' ')"

grep -qx 'Exec=/usr/bin/durmo tenar' /usr/share/dbus-1/services/no.durmo.Durmo.Tenar.service ||
  feil "the bus activation file does not name /usr/bin/durmo"
[ -f /etc/xdg/autostart/no.durmo.Durmo.Tenar.desktop ] || feil "the autostart entry is not in /etc/xdg"
ok "service activation file and autostart entry"
rm -rf "$heim"
