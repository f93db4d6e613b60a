#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package into a fresh, minimal Debian 12 root and runs the program there
# (i-rota.sh): only the package's Depends bring in what it needs. Needs root (debootstrap,
# chroot, mount) and the Debian mirror. The downloaded packages are kept in build/pakke/, so a
# second run downloads little and starts from the same fresh root. Everything else lives in a temporary folder that goes at exit,
# with every mount in it undone first.
#   debootstrap.sh DEB
set -euo pipefail
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 durmo_VERSION_ARCH.deb" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "FEIL: needs root (debootstrap, chroot and mount)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "FEIL: debootstrap is missing: scripts/setup pakke" >&2; exit 1; }
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
spegel=${DURMO_DEBIAN_SPEGEL:-http://deb.debian.org/debian}
arkiv=$root/build/pakke
mkdir -p "$arkiv/debootstrap" "$arkiv/apt"

tmp=$(mktemp -d)
rot=$tmp/rot
# Ends what still runs in the root, undoes the mounts under it, deepest first, and removes the
# folder only when none is left, never crossing into another file system.
rydd() {
  local m p att=0
  # Processes the test started in the root (a service left behind) hold its mounts.
  for p in /proc/[0-9]*; do
    if [ "$(readlink "$p/root" 2>/dev/null)" = "$rot" ]; then
      kill "${p#/proc/}" 2>/dev/null || true
      att=1
    fi
  done
  if [ "$att" = 1 ]; then sleep 1; fi
  for m in $(awk -v r="$rot" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/mounts | sort -r); do
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done
  if awk -v r="$rot" '$2 == r || index($2, r "/") == 1 { f = 1 } END { exit !f }' /proc/mounts; then
    echo "FEIL: mounts left under $rot; not removing it" >&2
    return
  fi
  rm -rf --one-file-system "$tmp"
}
trap rydd EXIT
trap 'exit 1' INT TERM HUP

feil() { echo "FEIL: $*" >&2; exit 1; }
steg() { echo "== $(date +%T) $*"; }

start=$(date +%s)
# A fresh root is kept as a tar file, so later runs unpack it instead of installing the base
# system again (remove build/pakke/bookworm.tar to debootstrap anew).
if [ -f "$arkiv/bookworm.tar" ]; then
  steg "unpacking the Debian 12 root made earlier ($arkiv/bookworm.tar) into $rot"
  mkdir "$rot" && tar -xpf "$arkiv/bookworm.tar" -C "$rot"
else
  steg "debootstrap bookworm (minbase) from $spegel into $rot"
  debootstrap --variant=minbase --cache-dir="$arkiv/debootstrap" bookworm "$rot" "$spegel" \
    >"$tmp/debootstrap.log" 2>&1 || { tail -20 "$tmp/debootstrap.log" >&2; feil "debootstrap failed"; }
  tar -cpf "$arkiv/bookworm.tar.ny" -C "$rot" . && mv "$arkiv/bookworm.tar.ny" "$arkiv/bookworm.tar"
fi

# A /dev of its own (not the machine's), /proc, shared memory for the web engine, and the
# package cache kept between runs.
mount -t proc proc "$rot/proc"
mount -t tmpfs -o mode=755,nosuid dev "$rot/dev"
for n in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
  IFS=: read -r namn stor liten <<<"$n"
  mknod -m 666 "$rot/dev/$namn" c "$stor" "$liten"
done
mkdir -p "$rot/dev/shm" "$rot/dev/pts"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$rot/dev/shm"
ln -s /proc/self/fd "$rot/dev/fd"
mount --bind "$arkiv/apt" "$rot/var/cache/apt/archives"
cp /etc/resolv.conf "$rot/etc/resolv.conf"

steg "apt-get install ./$(basename "$deb") (without recommended packages)"
cp "$deb" "$rot/tmp/"
cp "$root/tests/pakke/i-rota.sh" "$rot/tmp/"
apt_i_rota() {
  chroot "$rot" /bin/sh -c 'cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get -q \
    -o APT::Sandbox::User=root -o APT::Keep-Downloaded-Packages=true "$@"' apt-get "$@"
}
{ apt_i_rota update && apt_i_rota install -y --no-install-recommends "./$(basename "$deb")"; } >"$tmp/apt.log" 2>&1 || { tail -30 "$tmp/apt.log" >&2; feil "apt-get install failed"; }
grep -E '^(Need to get|After this operation|[0-9]+ upgraded)' "$tmp/apt.log" || true

versjon=$(dpkg-deb -f "$deb" Version)
steg "running the installed program in the root"
chroot "$rot" /bin/bash /tmp/i-rota.sh "$versjon"
steg "passed in $(($(date +%s) - start)) s"
