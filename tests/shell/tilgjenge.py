# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running window's accessibility tree through AT-SPI, as a screen reader does.

Fails on a control without a name or named after an image file, checks that the five day
titles are headings and that each lesson card is one item that reads its lesson, that each
add button names its day, opens the new-lesson form through its button to check the form the
same way, opens the weekday chooser through a day's title, and opens a lesson's reminder
screen through its editor. Further windows, one per row of SKJERMAR: in English from the first
frame on (the menu and back buttons, the add buttons, the shortcut screen), a compact window
whose pages off screen a reader does not reach, and the welcome page's content, read and
passed through its link.

Run by ctest on a private session bus; it starts an X server of its own (Xvfb):
    dbus-run-session -- /usr/bin/python3 tilgjenge.py DURMO
Exits 77 (skipped) only when the AT-SPI bus cannot start.
"""

import json
import os
import re
import subprocess
import sys
import tempfile

import pyatspi

from atspi_hjelp import (SKIPPA, gjer, lag_miljo as lag_xdg, noder, programmet as app_for,
                         skriv_tre, start_tilgjengebuss, start_x, tre, vent, vindaugslinje)

# Roles a user operates; each needs a name of its own.
KONTROLLAR = {
    "push button", "toggle button", "check box", "radio button", "menu item",
    "check menu item", "radio menu item", "text", "entry", "password text", "spin button",
    "slider", "combo box", "scroll bar", "link", "page tab", "list item",
}
BILETNAMN = re.compile(r"round_.*_(36|48)pt|\.(svg|png)$", re.IGNORECASE)

DAGAR = ["Måndag", "Tysdag", "Onsdag", "Torsdag", "Fredag"]


def fag(start, slutt, lerar, rom, namn, nr):
    return {"unik": f"U{nr}", "id": f"ID{nr}", "timestart": start, "timeslutt": slutt,
            "lerarkode": lerar, "romnummer": rom, "fagnavn": namn}


MAANDAG = [fag("08:15", "09:00", "KN", "A101", "Matematikk", 1),
           fag("09:15", "10:00", "OH", "B12", "Norsk", 2),
           fag("09:15", "10:00", "LS", "", "Tysk", 3)]
# Lessons 2 and 3 are hidden; hidden lessons are shown, so their cards say so. The clock
# stands at 08:30 on that Monday, so the first lesson is the one going on now.
VENTA_KORT = sorted(["08:15 - 09:00, Matematikk, lærar KN, rom A101, no",
                     "09:15 - 10:00, Norsk, lærar OH, rom B12, skjult",
                     "09:15 - 10:00, Tysk, lærar LS, skjult"])


def lag_miljo(mappe, durmo, skjerm, spraak="nn", storleik=(1280, 800), velkomen=False):
    """Private XDG folders with a stored week, the welcome page passed (unless `velkomen`),
    in the language `spraak`, the window at `storleik`."""
    env = lag_xdg(mappe, skjerm, "2026-12-14T08:30:00")

    veke = os.path.join(mappe, "veke.json")
    with open(veke, "w", encoding="utf-8") as f:
        json.dump({"man": MAANDAG, "tys": [], "ons": [], "tor": [], "fre": []}, f)
    subprocess.run([durmo, "importer", veke], env=env, check=True, capture_output=True)

    lager = os.path.join(mappe, "config", "durmo")
    with open(os.path.join(lager, "group.durmo.ini"), "a", encoding="utf-8") as f:
        # Two values, comma-separated: the INI form of a string list.
        f.write("SkjulteFag=ID2, ID3\n")
    with open(os.path.join(lager, "durmo.ini"), "w", encoding="utf-8") as f:
        # The watch channel takes a free port.
        f.write(f"[General]\nHarsettoppsett={'false' if velkomen else 'true'}\n"
                f"SkalViseSkjulteFag=true\ncurrentLanguageKey={spraak}\nklokkePort=0\n"
                f"{vindaugslinje(*storleik)}")
    return env


def feil_namn(noder_):
    """Controls without a name, and anything named after an image file."""
    feil = []
    for rolle, namn, _, _ in noder_:
        if rolle in KONTROLLAR and not namn.strip():
            feil.append(f"{rolle} without a name")
        if BILETNAMN.search(namn):
            feil.append(f"{rolle} named after an image: {namn!r}")
    return feil


def sjekk_dagval(programmet):
    """Closes the form, opens the weekday chooser through Tuesday's title and chooses Friday.

    The chooser is a dialog named "Vel dag" whose rows are radio buttons named after the
    weekdays, in order, with Tuesday checked; choosing closes it."""
    avbryt = next((n for n, _ in noder(programmet()) if n.getRoleName() == "push button"
                   and n.name == "avbryt"), None)
    if avbryt is not None:
        gjer(avbryt, "Press")

    def synleg_tittel():
        return next((n for n, _ in noder(programmet()) if n.getRoleName() == "heading"
                     and n.name == "Tysdag" and n.getState().contains(pyatspi.STATE_SHOWING)
                     and not any(r == "dialog" for r, _, _, _ in tre(programmet()))), None)

    tittel = vent(synleg_tittel, 5)
    if tittel is None or not gjer(tittel, "Press"):
        return ["Tuesday's title offers no press action"]

    def dagval():
        return next((n for n, _ in noder(programmet()) if n.getRoleName() == "dialog"
                     and n.name == "Vel dag"), None)

    dialog = vent(dagval, 5)
    if dialog is None:
        return ["the weekday chooser \"Vel dag\" did not open from Tuesday's title"]
    feil = [f"in the chooser: {f}" for f in feil_namn(tre(dialog))]
    rader = [n for n, _ in noder(dialog) if n.getRoleName() == "radio button"]
    if [r.name for r in rader] != DAGAR:
        feil.append(f"the chooser's rows read {[r.name for r in rader]}, expected {DAGAR}")
    merkte = [r.name for r in rader if r.getState().contains(pyatspi.STATE_CHECKED)]
    if merkte != ["Tysdag"]:
        feil.append(f"the chooser marks {merkte}, expected Tysdag")
    if len(rader) == len(DAGAR):
        gjer(rader[-1], "Press")
        if vent(lambda: dagval() is None, 5) is None:
            feil.append("choosing Fredag did not close the chooser")
    return feil


def sjekk_meny(programmet):
    """Opens the menu through its button, reads its rows and buttons, hides the hidden lessons
    through the reader's press action (the button then reads "Vis") and closes the menu."""
    knapp = next((n for n, _ in noder(programmet()) if n.getRoleName() == "push button"
                  and n.name == "Meny" and n.getState().contains(pyatspi.STATE_SHOWING)), None)
    if knapp is None or not gjer(knapp, "Press"):
        return ["the menu button offers no press action"]

    def meny():
        return next((n for n, _ in noder(programmet()) if n.getRoleName() == "dialog"
                     and n.name == "Meny"), None)

    dialog = vent(meny, 5)
    if dialog is None:
        return ["the menu \"Meny\" did not open from its button"]
    noder_ = tre(dialog)
    feil = [f"in the menu: {f}" for f in feil_namn(noder_)]
    knappar = [n for r, n, _, _ in noder_ if r == "push button"]
    # Hidden lessons are shown here, so the hidden-lesson button offers to hide them.
    venta = ["lukk", "Vel nytt språk", "Vel nytt appikon", "Skjul", "Kople til", "Importer",
             "Eksporter", "Nullstill", "Par eining", "Vel mappe", "Opne"]
    if knappar != venta:
        feil.append(f"the menu's buttons read {knappar}, expected {venta}")
    if not any(n.startswith("Vis skjulte fag, Viser skjulte fag: ") for _, n, _, _ in noder_):
        feil.append("the hidden-lesson row does not read its title and subtitle")
    skjul = next((n for n, _ in noder(dialog) if n.getRoleName() == "push button"
                  and n.name == "Skjul"), None)
    if skjul is not None and gjer(skjul, "Press"):
        if vent(lambda: next((n for n, _ in noder(dialog) if n.getRoleName() == "push button"
                              and n.name == "Vis"), None), 5) is None:
            feil.append("pressing \"Skjul\" did not turn the button into \"Vis\"")
    feil += sjekk_klokke(programmet, dialog)
    lukk = next((n for n, _ in noder(dialog) if n.getRoleName() == "push button"
                 and n.name == "lukk"), None)
    if lukk is None or not gjer(lukk, "Press") or vent(lambda: meny() is None, 5) is None:
        feil.append("\"lukk\" did not close the menu")
    return feil


def sjekk_klokke(programmet, menyen):
    """Opens the watch screen through the menu's "Par eining", reads the code digit by digit,
    the address, the buttons and the switch, and closes the screen with its "lukk"."""
    knapp = next((n for n, _ in noder(menyen) if n.getRoleName() == "push button"
                  and n.name == "Par eining"), None)
    if knapp is None or not gjer(knapp, "Press"):
        return ["the menu's \"Par eining\" offers no press action"]

    def klokke():
        return next((n for n, _ in noder(programmet()) if n.getRoleName() == "dialog"
                     and n.name == "Klokke"), None)

    dialog = vent(klokke, 5)
    if dialog is None:
        return ["the watch screen \"Klokke\" did not open from \"Par eining\""]
    # The screen slides in from below; its lowest control shows once it has come to rest.
    def i_ro():
        noder_ = tre(dialog)
        return noder_ if any(r == "check box" and n == "Open for lokalnettet" and synleg
                             for r, n, _, synleg in noder_) else None

    noder_ = vent(i_ro, 5) or tre(dialog)
    feil = [f"in the watch screen: {f}" for f in feil_namn(noder_)]
    synlege = [(r, n) for r, n, _, synleg in noder_ if synleg]
    if not any(re.fullmatch(r"Kode: \d( \d){5}", n) for _, n in synlege):
        feil.append("the watch screen does not read its code digit by digit")
    if not any(n.startswith("Adresse: http://") for _, n in synlege):
        feil.append("the watch screen does not read the address")
    knappar = [n for r, n in synlege if r == "push button"]
    if knappar != ["lukk", "Lag ny kode", "Gløym para einingar"]:
        feil.append(f"the watch screen's buttons read {knappar}")
    if ("check box", "Open for lokalnettet") not in synlege:
        feil.append("the watch screen's switch \"Open for lokalnettet\" is not there by name")
    lukk = next((n for n, _ in noder(dialog) if n.getRoleName() == "push button"
                 and n.name == "lukk"), None)
    if lukk is None or not gjer(lukk, "Press") or vent(lambda: klokke() is None, 5) is None:
        feil.append("\"lukk\" did not close the watch screen")
    return feil


def sjekk_paaminning(programmet):
    """Opens the first lesson's editor through its card, the reminder screen through the
    editor's button, switches the reminder on and reads the date card's controls."""
    def synleg(rolle, namn):
        return lambda: next((n for n, _ in noder(programmet()) if n.getRoleName() == rolle
                             and n.name == namn and n.getState().contains(pyatspi.STATE_SHOWING)),
                            None)

    kort = vent(lambda: next((n for n, _ in noder(programmet()) if n.getRoleName() == "list item"
                              and n.name.startswith("08:15 - 09:00, Matematikk")), None), 5)
    if kort is None or not gjer(kort, "Press"):
        return ["the Matematikk card offers no press action"]
    knapp = vent(synleg("push button", "Få påminning"), 5)
    if knapp is None or not gjer(knapp, "Press"):
        return ["the editor has no button \"Få påminning\" that presses"]
    if vent(synleg("heading", "Påminning"), 5) is None:
        return ["the reminder screen \"Påminning\" did not open from the editor"]
    brytar = vent(lambda: next((n for n, _ in noder(programmet())
                                if n.name == "Minn meg på denne timen"
                                and n.getState().contains(pyatspi.STATE_SHOWING)), None), 5)
    if brytar is None or not (gjer(brytar, "Toggle") or gjer(brytar, "Press")):
        return ["the reminder switch \"Minn meg på denne timen\" does not turn"]
    if vent(synleg("spin button", "Månad"), 5) is None:
        return ["switching the reminder on did not show the date"]
    noder_ = [n for n in tre(programmet()) if n[3]]
    feil = [f"on the reminder screen: {f}" for f in feil_namn(noder_)]
    namn = {n for r, n, _, _ in noder_ if r in KONTROLLAR}
    venta = {"Minn meg på denne timen", "Dag", "Månad", "År", "Vel klokkeslett",
             "Gjenta kvar veke", "Vel lyd"}
    if not venta <= namn:
        feil.append(f"the reminder screen lacks {sorted(venta - namn)}")
    return feil


def vis(programmet, rolle, namn):
    """A finder of the shown node of `rolle` named `namn`."""
    def finn():
        app = programmet()
        return None if app is None else next(
            (n for n, _ in noder(app) if n.getRoleName() == rolle and n.name == namn
             and n.getState().contains(pyatspi.STATE_SHOWING)), None)
    return finn


def tast(env, *tastar):
    subprocess.run(["xdotool", "key", *tastar], env=env, check=True)


def sjekk_engelsk(prosess, env, _storleik):
    """In English from the first frame on: the menu and back buttons, the add buttons, a
    lesson's editor, and the shortcut screen with every shortcut read as one line."""
    def programmet():
        return app_for(prosess.pid)
    if vent(vis(programmet, "push button", "Menu")) is None:
        return ["the menu button is not named \"Menu\""]
    feil = []
    if vent(vis(programmet, "push button", "Add lesson on Monday"), 5) is None:
        feil.append("Monday's add button is not named \"Add lesson on Monday\"")
    kort = vent(lambda: next((n for n, _ in noder(programmet()) if n.getRoleName() == "list item"
                              and n.name.startswith("08:15 - 09:00, Matematikk")), None), 5)
    if kort is None or not gjer(kort, "Press"):
        feil.append("the Matematikk card offers no press action")
    elif vent(vis(programmet, "push button", "Back"), 5) is None:
        feil.append("the editor's back button is not named \"Back\"")
    else:
        tast(env, "Escape")
        vent(lambda: vis(programmet, "push button", "Back")() is None, 5)
    tast(env, "ctrl+question")
    dialog = vent(vis(programmet, "dialog", "Keyboard Shortcuts"), 5)
    if dialog is None:
        return feil + ["Ctrl+? did not open the dialog \"Keyboard Shortcuts\""]
    noder_ = tre(dialog)
    feil += [f"in the shortcut screen: {f}" for f in feil_namn(noder_)]
    linjer = [n for r, n, _, _ in noder_ if r == "label"]
    venta = ["Ctrl+Q: Quit Durmo", "Ctrl+W: Close the window", "Ctrl+N: New lesson on the day shown",
             "F10 or Ctrl+,: Open the menu", "Alt+Left or Esc: Go back",
             "Ctrl+PgUp: Previous day", "Ctrl+PgDown: Next day", "Ctrl+?: Show the keyboard shortcuts"]
    if linjer != venta:
        feil.append(f"the shortcut screen reads {linjer}, expected {venta}")
    tast(env, "Escape")
    if vent(lambda: vis(programmet, "dialog", "Keyboard Shortcuts")() is None, 5) is None:
        feil.append("Esc did not close the shortcut screen")
    return feil


def sjekk_kompakt(prosess, _env, storleik):
    """In a compact window only the page on screen is there for a reader."""
    def programmet():
        return app_for(prosess.pid)
    if vent(vis(programmet, "push button", "Meny")) is None:
        return ["the menu button did not show"]
    def boks(node):
        try:
            return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            return None
    noder_ = [(n, boks(n)) for n, _ in noder(programmet())
              if n.getRoleName() in KONTROLLAR | {"heading"} and boks(n) is not None]
    ute = [f"{n.getRoleName()} {n.name!r} at x = {b.x}" for n, b in noder_
           if b.x < 0 or b.x + b.width > storleik[0]]
    feil = [f"a reader finds controls off screen: {ute}"] if ute else []
    titlar = [n.name for n, _ in noder_ if n.getRoleName() == "heading"]
    if titlar != ["Måndag"]:
        feil.append(f"the compact window's titles are {titlar}, expected only Måndag")
    return feil


def sjekk_velkomen(prosess, env, _storleik):
    """The welcome page's content reaches a reader, and its link leads on to the week."""
    def programmet():
        return app_for(prosess.pid)
    lenkje = vent(vis(programmet, "link", "Kom i gang"), 30)
    if lenkje is None:
        app = programmet()
        if app:
            skriv_tre(tre(app))
        return ["the welcome page's link \"Kom i gang\" does not reach a reader"]
    feil = []
    if vent(vis(programmet, "heading", "Velkommen til Durmo"), 5) is None:
        feil.append("the welcome page's heading does not reach a reader")
    # The web engine's links offer a reader only to take the focus; Return follows them.
    if not gjer(lenkje, "SetFocus") or vent(
            lambda: lenkje.getState().contains(pyatspi.STATE_FOCUSED), 5) is None:
        return feil + ["the link \"Kom i gang\" does not take the focus from a reader"]
    tast(env, "Return")
    if vent(lambda: vis(programmet, "push button", "Legg til fag på måndag")()
            and vis(programmet, "dialog", "Velkommen til Durmo")() is None, 20) is None:
        feil.append("following \"Kom i gang\" did not lead on to the week")
    return feil


# The windows read, each in fresh folders: name, size, language, welcome page shown, check.
SKJERMAR = [
    ("vanleg", (1280, 800), "nn", False, lambda p, env, storleik: sjekk(p)),
    ("engelsk", (1280, 800), "en", False, sjekk_engelsk),
    ("kompakt", (430, 900), "nn", False, sjekk_kompakt),
    ("velkomen", (430, 900), "nn", True, sjekk_velkomen),
]


def main():
    durmo = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as mappe:
        if not start_tilgjengebuss(os.path.join(mappe, "atspi")):
            print("SKIP: the AT-SPI bus (at-spi-bus-launcher of at-spi2-core) does not start")
            return SKIPPA
        status = 0
        for namn, storleik, spraak, velkomen, sjekken in SKJERMAR:
            xvfb, skjerm = start_x(*storleik)
            try:
                env = lag_miljo(os.path.join(mappe, namn), durmo, skjerm, spraak, storleik,
                                velkomen)
                prosess = subprocess.Popen([durmo], env=env)
                try:
                    svar = sjekken(prosess, env, storleik)
                finally:
                    prosess.terminate()
                    prosess.wait(10)
            finally:
                xvfb.terminate()
                xvfb.wait(10)
            if isinstance(svar, list):
                for f in svar:
                    print(f"FAIL ({namn}):", f)
                svar = 1 if svar else 0
                if not svar:
                    print(f"ok: {namn}")
            status = status or svar
        return status


def sjekk(prosess):
    def programmet():
        return app_for(prosess.pid)

    def med_overskrifter():
        if prosess.poll() is not None:
            return []
        app = programmet()
        noder_ = tre(app) if app else []
        overskrifter = [n for r, n, _, synleg in noder_ if r == "heading" and synleg]
        # The menu button shows once the launch cover has lifted.
        meny = any(r == "push button" and n == "Meny" and synleg for r, n, _, synleg in noder_)
        return noder_ if meny and all(d in overskrifter for d in DAGAR) else None

    noder_ = vent(med_overskrifter)
    if prosess.poll() is not None:
        print(f"FAIL: durmo exited with status {prosess.returncode}")
        return 1
    if noder_ is None:
        app = programmet()
        if app:
            skriv_tre(tre(app))
        print("FAIL: the five days are not there as headings, or the menu button is not")
        return 1

    feil = feil_namn(noder_)
    kort = sorted(n for r, n, _, _ in noder_ if r == "list item")
    if kort != VENTA_KORT:
        feil.append(f"the lesson cards read {kort}, expected {VENTA_KORT}")
    # A card is read once, as a whole: its labels are not items of their own.
    laust = [n for r, n, _, _ in noder_ if r != "list item" and n in {"Matematikk", "A101", "KN"}]
    if laust:
        feil.append(f"parts of a lesson card stand on their own: {laust}")

    leggtil = [n for r, n, _, synleg in noder_ if r == "push button" and synleg
               and n.startswith("Legg til fag")]
    venta_leggtil = [f"Legg til fag på {d.lower()}" for d in DAGAR]
    if leggtil != venta_leggtil:
        feil.append(f"the add buttons read {leggtil}, expected {venta_leggtil}")

    # The new-lesson form, opened as a user of assistive technology would.
    app = programmet()
    knapp = next((n for n, _ in noder(app)
                  if n.getRoleName() == "push button" and n.name == "Legg til fag på måndag"
                  and n.getState().contains(pyatspi.STATE_SHOWING)), None)
    if knapp is not None:
        knapp.queryAction().doAction(0)

    def skjema():
        noder_ = tre(programmet())
        return noder_ if any(r == "dialog" and n == "Nytt fag" for r, n, _, _ in noder_) else None

    skjemanoder = vent(skjema, 5) if knapp is not None else None
    if skjemanoder is None:
        feil.append("the form \"Nytt fag\" did not open")
    else:
        feil += [f"in the form: {f}" for f in feil_namn(skjemanoder)]
        felt = sorted(n for r, n, _, _ in skjemanoder if r in ("text", "entry"))
        if felt != sorted(["Startar", "Sluttar", "Fagnamn", "Lærarkode", "Romnummer"]):
            feil.append(f"the form's fields are named {felt}")
        knappar = {n for r, n, _, _ in skjemanoder if r == "push button"}
        if not {"avbryt", "Legg til"} <= knappar:
            feil.append(f"the form's buttons are named {sorted(knappar)}")

    feil += sjekk_dagval(programmet)
    feil += sjekk_meny(programmet)
    feil += sjekk_paaminning(programmet)

    if feil:
        skriv_tre(skjemanoder or noder_)
        for f in feil:
            print("FAIL:", f)
        return 1
    print(f"ok: {len(noder_)} nodes, {len(kort)} lesson cards, the form and the chooser named "
          "throughout")
    return 0


if __name__ == "__main__":
    sys.exit(main())
