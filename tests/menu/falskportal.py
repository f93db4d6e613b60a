#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A file chooser portal on the session bus, as xdg-desktop-portal offers it, for tests.

falskportal.py LOGG SVAR: each OpenFile or SaveFile call is written to LOGG as one JSON line
(method, title, options), and a moment later the call is answered as if the user had picked
the file SVAR. Prints "klar" once it owns the portal's name; ends when the bus goes away."""

import json
import sys

from gi.repository import Gio, GLib

XML = """
<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="o" direction="out"/>
    </method>
    <method name="SaveFile">
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="o" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""

logg, svar = sys.argv[1], sys.argv[2]
løkke = GLib.MainLoop()
teljar = [0]


def tekst(verdi):
    """An option as JSON can hold it: byte strings (paths) as text."""
    if isinstance(verdi, (bytes, bytearray)):
        return bytes(verdi).rstrip(b"\0").decode()
    if isinstance(verdi, list) and verdi and isinstance(verdi[0], int):
        return bytes(verdi).rstrip(b"\0").decode()
    return verdi


def kall(tilkopling, avsendar, sti, grensesnitt, metode, parametrar, oppkall):
    _, tittel, val = parametrar.unpack()
    with open(logg, "a", encoding="utf-8") as f:
        f.write(json.dumps({"metode": metode, "tittel": tittel,
                            "val": {k: tekst(v) for k, v in val.items()}}) + "\n")
    teljar[0] += 1
    merke = tekst(val["handle_token"]) if "handle_token" in val else f"t{teljar[0]}"
    svarsti = f"/org/freedesktop/portal/desktop/request/{avsendar[1:].replace('.', '_')}/{merke}"
    oppkall.return_value(GLib.Variant("(o)", (svarsti,)))

    # The user takes a moment to pick the file; the caller subscribes to the answer meanwhile.
    def svar_no():
        uris = GLib.Variant("as", [Gio.File.new_for_path(svar).get_uri()])
        tilkopling.emit_signal(avsendar, svarsti, "org.freedesktop.portal.Request", "Response",
                               GLib.Variant("(ua{sv})", (0, {"uris": uris})))
        return False
    GLib.timeout_add(1500, svar_no)


def eigenskap(tilkopling, avsendar, sti, grensesnitt, namn):
    return GLib.Variant("u", 3)


def fått_bussen(tilkopling, namn):
    info = Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0]
    tilkopling.register_object("/org/freedesktop/portal/desktop", info, kall, eigenskap, None)
    tilkopling.connect("closed", lambda *_: løkke.quit())


def fått_namnet(tilkopling, namn):
    print("klar", flush=True)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                 Gio.BusNameOwnerFlags.NONE, fått_bussen, fått_namnet, lambda *_: løkke.quit())
løkke.run()
