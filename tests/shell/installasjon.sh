#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and runs the installed program there: its version,
# an import and export round trip, and the window's first frame (offscreen), each with settings
# of its own. The installed program must not name the build or source folders anywhere it reads
# at run time (its run path, the service files).
#   installasjon.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
bygg=$(cd "$1" && pwd)
kjelde=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefiks=$tmp/prefiks
export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache
export XDG_RUNTIME_DIR=$tmp/run QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/durmo" && chmod 700 "$XDG_RUNTIME_DIR"
cmake --install "$bygg" --prefix "$prefiks" >/dev/null

feil() { echo "FEIL: $*" >&2; exit 1; }

for f in "$prefiks"/bin/durmo "$prefiks"/lib/durmo/*.so "$prefiks"/lib/durmo/qml/*/*.so; do
  sti=$(readelf -d "$f" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  case "$sti" in *"$bygg"*|*"$kjelde"*) feil "$f has the run path $sti" ;; esac
done
if grep -rlF -e "$bygg" -e "$kjelde" "$prefiks/share" "$prefiks/etc" "$prefiks/lib/durmo/qml" \
    --include='*.service' --include='*.desktop' --include='*.ini' --include=qmldir; then
  feil "installed files above name the build or source folder"
fi
for f in share/applications/no.durmo.Durmo.desktop share/metainfo/no.durmo.Durmo.metainfo.xml \
         share/dbus-1/services/no.durmo.Durmo.Tenar.service \
         share/gnome-shell/search-providers/no.durmo.Durmo.search-provider.ini \
         etc/xdg/autostart/no.durmo.Durmo.Tenar.desktop share/man/man1/durmo.1.gz \
         share/icons/hicolor/scalable/apps/no.durmo.Durmo.svg \
         share/icons/hicolor/48x48/apps/no.durmo.Durmo.Aqua.png \
         share/durmo/lydar/Robot.wav share/durmo/velkommen/WelcomeQuillo.html \
         share/doc/durmo/copyright share/doc/durmo/changelog.gz; do
  [ -s "$prefiks/$f" ] || feil "$f is not installed"
done
gzip -dc "$prefiks/share/man/man1/durmo.1.gz" | grep -q '^\.TH DURMO 1 ' ||
  feil "the manual page is not a compressed page of durmo(1)"
grep -qx "Exec=$prefiks/bin/durmo tenar" "$prefiks/share/dbus-1/services/no.durmo.Durmo.Tenar.service" ||
  feil "the activation file does not name the installed program"

cd "$tmp"
durmo=$prefiks/bin/durmo

[ "$("$durmo" --version)" = "durmo $(sed -n 's/^project(Durmo VERSION \([0-9.]*\).*/\1/p' "$kjelde/CMakeLists.txt")" ] ||
  feil "durmo --version"
printf '%s' '{"man":[{"fagnavn":"Reise","lerarkode":"X","romnummer":"1","timeslutt":"09:00","timestart":"08:00"}]}' > veke.json
"$durmo" importer veke.json
"$durmo" eksporter ut.json
cmp -s veke.json ut.json || feil "the round trip changed the week: $(cat ut.json)"

printf '[General]\nHarsettoppsett=true\n' > "$XDG_CONFIG_HOME/durmo/durmo.ini"
DURMO_FYRSTE_BILETE=1 timeout 60 dbus-run-session -- "$durmo" > vindauge.log 2>&1 &
for _ in $(seq 1 300); do
  grep -q '^fyrste-bilete ' vindauge.log 2>/dev/null && break
  sleep 0.1
done
kill %1 2>/dev/null || true
wait || true
grep -q '^fyrste-bilete ' vindauge.log || { cat vindauge.log >&2; feil "the window drew no first frame"; }
echo "installed program ran from $prefiks"
