# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A lesson's menus with the keyboard alone, as a screen reader reads them over AT-SPI.

In the compact window: Tab to a card and Shift+F10 opens its context menu, a dialog named
after the lesson whose preview reads as one button (not as the editor's fields) and which
gives the keys back to the card on Esc; Enter on the preview opens the editor. Tab reaches
its menu button, named after the lesson; Enter opens the action sheet, a dialog named the
same, where Down moves the one focus from "Fjern" (which says it cannot be undone) to "Skjul"
and "Avbryt", and Esc gives the keys back to the menu button. The Menu key opens the sheet
from a field of the editor.

Run by ctest on a private session bus; it starts an X server of its own (Xvfb):
    dbus-run-session -- /usr/bin/python3 tilgjenge_meny.py DURMO
Exits 77 (skipped) only when the AT-SPI bus cannot start.
"""

import json
import os
import subprocess
import sys
import tempfile

import pyatspi

from atspi_hjelp import (SKIPPA, lag_miljo, noder, programmet, skriv_tre, start_tilgjengebuss,
                         start_x, tre, vent)

NORSK = "09:15 - 10:00, Norsk, lærar OH, rom B12"


def fag(start, slutt, lerar, rom, namn, nr):
    return {"unik": f"U{nr}", "id": f"ID{nr}", "timestart": start, "timeslutt": slutt,
            "lerarkode": lerar, "romnummer": rom, "fagnavn": namn}


def fokus(app):
    """(role, name, description) of the innermost node that has the keys, or None."""
    funne = None
    for node, _ in noder(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            funne = (node.getRoleName(), node.name or "", node.description or "")
    return funne


def synlege_under(node):
    """(role, name) of every node on screen under `node`."""
    return [(n.getRoleName(), n.name or "") for n, _ in noder(node)
            if n is not node and n.getState().contains(pyatspi.STATE_SHOWING)]


class Koyring:
    def __init__(self, app, env):
        self.app = app
        self.env = env
        self.feil = []

    def tast(self, tast):
        subprocess.run(["xdotool", "key", "--clearmodifiers", tast], env=self.env, check=True)

    def vent_fokus(self, kva, rolle, namn, beskriving=None):
        """Waits until `rolle` named `namn` has the keys; notes a fault when it does not."""
        def har():
            f = fokus(self.app)
            return f and f[0] == rolle and f[1] == namn \
                and (beskriving is None or f[2] == beskriving)
        if not vent(har, 10):
            self.feil.append(f"{kva}: the keys are on {fokus(self.app)}, "
                             f"not on {rolle} {namn!r} {beskriving or ''}")
            return False
        return True

    def dialog(self, namn):
        return vent(lambda: next((n for n, _ in noder(self.app)
                                  if n.getRoleName() == "dialog" and n.name == namn
                                  and n.getState().contains(pyatspi.STATE_SHOWING)), None), 10)


def sjekk(k):
    # Tab to the second card.
    for _ in range(8):
        k.tast("Tab")
        if vent(lambda: (fokus(k.app) or ("", "", ""))[1] == NORSK, 1):
            break
    if not k.vent_fokus("Tab to the card", "list item", NORSK):
        return

    k.tast("shift+F10")
    meny = k.dialog("Fleire val for «Norsk»")
    if not meny:
        k.feil.append("Shift+F10 on the card shows no dialog named “Fleire val for «Norsk»”")
        skriv_tre(tre(k.app))
        return
    lese = synlege_under(meny)
    venta = [("push button", "Opne Norsk"), ("push button", "Fjern “Norsk”"),
             ("push button", "Skjul “Norsk”")]
    if lese != venta:
        k.feil.append(f"the card's menu reads {lese}, not {venta}")
    k.vent_fokus("the card's menu", "push button", "Opne Norsk", "09:15 - 10:00, lærar OH, rom B12")
    k.tast("Escape")
    k.vent_fokus("Esc in the card's menu", "list item", NORSK)

    # The preview opens that very editor, with the keys in its first field.
    k.tast("shift+F10")
    k.vent_fokus("Shift+F10 again", "push button", "Opne Norsk")
    k.tast("Return")
    if not k.vent_fokus("Enter on the preview", "text", "Fagnamn"):
        return
    for namn in ["Startar", "Sluttar", "Romnummer", "Lærar"]:
        k.tast("Tab")
        k.vent_fokus("Tab in the editor", "text", namn)
    k.tast("Tab")
    k.vent_fokus("Tab in the editor", "push button", "Få påminning")
    k.tast("Tab")
    if not k.vent_fokus("Tab after the reminder button", "push button", "Fleire val for «Norsk»"):
        return

    k.tast("Return")
    k.vent_fokus("Enter on the menu button", "push button", "Fjern “Norsk”", "Kan ikkje angrast")
    if not k.dialog("Fleire val for «Norsk»"):
        k.feil.append("the action sheet is no dialog named “Fleire val for «Norsk»”")
    k.tast("Down")
    k.vent_fokus("Down in the sheet", "push button", "Skjul “Norsk”")
    k.tast("Down")
    k.vent_fokus("Down in the sheet", "push button", "Avbryt")
    k.tast("Escape")
    k.vent_fokus("Esc in the sheet", "push button", "Fleire val for «Norsk»")

    k.tast("Tab")
    k.vent_fokus("Tab after the menu button", "text", "Fagnamn")
    k.tast("Menu")
    k.vent_fokus("the Menu key in the editor", "push button", "Fjern “Norsk”")
    k.tast("Escape")
    k.vent_fokus("Esc in the sheet", "text", "Fagnamn")


def main():
    durmo = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as mappe:
        if not start_tilgjengebuss(os.path.join(mappe, "atspi")):
            print("SKIP: the AT-SPI bus (at-spi-bus-launcher of at-spi2-core) does not start")
            return SKIPPA
        xvfb, skjerm = start_x(430, 900)
        try:
            env = lag_miljo(mappe, skjerm, "2026-12-14T08:30:00")
            veke = os.path.join(mappe, "veke.json")
            with open(veke, "w", encoding="utf-8") as f:
                json.dump({"man": [fag("08:15", "09:00", "KN", "A101", "Matematikk", 1),
                                   fag("09:15", "10:00", "OH", "B12", "Norsk", 2)],
                           "tys": [], "ons": [], "tor": [], "fre": []}, f)
            subprocess.run([durmo, "importer", veke], env=env, check=True, capture_output=True)
            with open(os.path.join(mappe, "config", "durmo", "durmo.ini"), "w",
                      encoding="utf-8") as f:
                f.write("[General]\nHarsettoppsett=true\ncurrentLanguageKey=nn\nklokkePort=0\n")
            prosess = subprocess.Popen([durmo], env=env, stdout=subprocess.DEVNULL)
            try:
                app = vent(lambda: programmet(prosess.pid), 30)
                if not app or not vent(lambda: any(n.getRoleName() == "list item"
                                                   for n, _ in noder(app)), 30):
                    print("FAIL: the window shows no lesson card")
                    return 1
                k = Koyring(app, env)
                sjekk(k)
            finally:
                prosess.terminate()
                prosess.wait(10)
        finally:
            xvfb.terminate()
            xvfb.wait(10)
    for feil in k.feil:
        print("FAIL:", feil)
    return 1 if k.feil else 0


if __name__ == "__main__":
    sys.exit(main())
