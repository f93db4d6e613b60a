# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Journeys through the real window, made as a pupil makes them.

Each journey runs the real program in fresh XDG folders on an X server of its own, finds what it
needs in the accessibility tree (AT-SPI), acts with real pointer clicks on the places the tree
gives and real key presses (xdotool), and afterwards checks both what the window shows (the
tree) and what the store holds (`durmo eksporter`, run in the same folders).

For speed, the journeys run in a few worker processes side by side, and each worker starts its
next journey's program as soon as the current journey's window is ready, so the programs'
warm-up adds little time.
Each journey reports on a line of its own, "ok" or "FEIL: what was wrong and what the window
showed"; the exit status is 1 when one failed. Run by ctest on a private session bus:
    dbus-run-session -- /usr/bin/python3 reiser.py DURMO [PART OF A JOURNEY'S NAME ...]
With DURMO_REISER_BILETE set to a folder, pictures of the screen are saved there at the end
of every journey and at a few steps on the way (xwd, netpbm). Exits 77 (skipped) only when
the AT-SPI bus cannot start.
"""

import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi

from atspi_hjelp import (SKIPPA, ini_tekst, lag_miljo, midt, noder, programmet,
                         start_tilgjengebuss, start_x, synleg, vent, vindaugslinje)

# The clock stands at 08:30 on a Monday, so the window opens on Monday.
KLOKKE = "2026-12-14T08:30:00"
DAGAR = {"man": "Måndag", "tys": "Tysdag", "ons": "Onsdag", "tor": "Torsdag", "fre": "Fredag"}
VANLEG = (1366, 768)
SMAL = (430, 900)
# How long one step may take to show before it counts as not shown.
STEG = 8
# The launch cover lifts after a warm-up of a few seconds.
OPPSTART = 30
# The refresh of a linked class may wait for the server, but the stored week shows this soon
# after the start all the same: long before the network's own time limit of a minute.
VEKA_SYNEST = 20
ARBEIDARAR = 2


def fag(nr, start, slutt, namn, lerar, rom):
    return {"unik": f"U{nr}", "id": f"ID{nr}", "timestart": start, "timeslutt": slutt,
            "lerarkode": lerar, "romnummer": rom, "fagnavn": namn}


MATTE = fag(1, "08:15", "09:00", "Matematikk", "KN", "A101")
NORSK_MAN = fag(2, "09:15", "10:00", "Norsk", "OH", "B12")
NORSK_TYS = fag(3, "08:15", "09:00", "Norsk", "OH", "B12")
VEKA = {"man": [MATTE, NORSK_MAN], "tys": [NORSK_TYS], "ons": [], "tor": [], "fre": []}
FYSIKK = fag(9, "12:30", "13:15", "Fysikk", "PB", "C3")
# Each day's add button names its day.
LEGG_TIL = re.compile(r"^Legg til fag på ")


def legg_til_namn(dag):
    return f"Legg til fag på {DAGAR[dag].lower()}"


# A stack's back link reads "‹ Tilbake" or the name of the screen under it.
TILBAKE = re.compile(r"^(‹\s*)?(Tilbake|Måndag)")


class Feil(Exception):
    """A step of a journey that went wrong; the text says what the window showed."""


def kortnamn(f):
    """The start of a lesson card's accessible name: time and subject."""
    return f"{f['timestart']} - {f['timeslutt']}, {f['fagnavn']}"


def les_kort(namn, f):
    return namn == kortnamn(f) or namn.startswith(kortnamn(f) + ",")


def x_av(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


class Syn:
    """What the window shows at one moment: every shown node with its role and name."""

    def __init__(self, app):
        self.finst = app is not None
        self.noder = [] if app is None else \
            [(n, n.getRoleName(), n.name or "") for n, _ in noder(app) if synleg(n)]
        self._titlar = None

    def alle(self, rolle=None, namn=None):
        """The nodes of `rolle` (None: any) named `namn` (a text, a pattern, or None: any)."""
        def passar(nm):
            if namn is None:
                return True
            if isinstance(namn, re.Pattern):
                return namn.search(nm) is not None
            return nm == namn
        return [n for n, r, nm in self.noder if rolle in (None, r) and passar(nm)]

    def dag_under(self, node):
        """The day whose title stands above `node`: the columns of a wide window, the one
        page of a narrow one."""
        if self._titlar is None:
            self._titlar = sorted((x_av(n), nm) for n, r, nm in self.noder
                                  if r == "heading" and nm in DAGAR.values())
        x = x_av(node)
        over = [nm for tx, nm in self._titlar if tx <= x + 20]
        return {v: k for k, v in DAGAR.items()}[over[-1]] if over else None

    def kort_av(self, dag, f):
        """The card of lesson `f` on day `dag`, or None."""
        return next((n for n, r, nm in self.noder
                     if r == "list item" and les_kort(nm, f) and self.dag_under(n) == dag), None)

    def varsel(self):
        """The texts of a shown "Oisann," alert, or an empty list."""
        for n, r, nm in self.noder:
            if r == "dialog":
                tekstar = [b.name for b, _ in noder(n) if b.name]
                if "Oisann," in tekstar:
                    return tekstar
        return []

    def oversyn(self):
        """A short account: dialogs, headings, cards, buttons and texts."""
        delar = {}
        for _, rolle, namn in self.noder:
            if rolle in ("dialog", "heading", "list item", "push button", "label") and namn:
                delar.setdefault(rolle, []).append(namn)
        if not self.finst:
            return "no window: durmo is not among the accessible applications"
        return "; ".join(f"{r}s {v}" for r, v in delar.items()) or "nothing"


class Reise:
    """One program in fresh XDG folders under `mappe`, with its own X server, driven as a pupil
    drives it. `standard` is more lines of its standard store."""

    def __init__(self, namn, durmo, mappe, storleik, standard=""):
        self.namn = namn
        self.durmo = durmo
        self.mappe = mappe
        self.breidde = storleik[0]
        self.xvfb, self.skjerm = start_x(*storleik)
        self.env = lag_miljo(mappe, self.skjerm, KLOKKE)
        self.lagermappe = os.path.join(mappe, "config", "durmo")
        fil = os.path.join(mappe, "veke.json")
        with open(fil, "w", encoding="utf-8") as f:
            json.dump(VEKA, f)
        subprocess.run([durmo, "importer", fil], env=self.env, check=True,
                       stdout=subprocess.DEVNULL)
        with open(os.path.join(self.lagermappe, "durmo.ini"), "w", encoding="utf-8") as f:
            # The welcome page passed, Nynorsk, the watch channel on a free port, the window
            # at this size.
            f.write("[General]\nHarsettoppsett=true\ncurrentLanguageKey=nn\nklokkePort=0\n"
                    f"{vindaugslinje(*storleik)}{standard}")
        self.logg = open(os.path.join(mappe, "durmo.log"), "w", encoding="utf-8")
        # Called once the window is ready.
        self.ved_klar = lambda: None
        self.start = time.monotonic()
        self.prosess = subprocess.Popen([durmo], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=self.logg)

    def stopp(self):
        self.prosess.terminate()
        try:
            self.prosess.wait(10)
        except subprocess.TimeoutExpired:
            self.prosess.kill()
            self.prosess.wait()
        self.logg.close()
        self.xvfb.terminate()
        self.xvfb.wait(10)

    # What the window shows.

    def syn(self):
        if self.prosess.poll() is not None:
            raise Feil(f"durmo exited with status {self.prosess.returncode}")
        return Syn(programmet(self.prosess.pid))

    def alle(self, rolle=None, namn=None):
        return self.syn().alle(rolle, namn)

    def vent_til(self, kva, feil, sekund=STEG):
        """Waits until `kva` (given a Syn) answers; fails with `feil` and what the window
        showed."""
        siste = [None]

        def sjekk():
            siste[0] = self.syn()
            return kva(siste[0])
        svar = vent(sjekk, sekund)
        if not svar:
            raise Feil(f"{feil}; the window showed {siste[0].oversyn() if siste[0] else '?'}")
        return svar

    def finn(self, rolle, namn, kva, sekund=STEG):
        """The first shown node of `rolle` named `namn`, waited for."""
        return self.vent_til(lambda s: (s.alle(rolle, namn) or [None])[0],
                             f"{kva} did not show", sekund)

    def kort_syner(self, dag, f, feil):
        return self.vent_til(lambda s: s.kort_av(dag, f), feil)

    def kort_borte(self, dag, f, feil):
        self.vent_til(lambda s: s.kort_av(dag, f) is None, feil)

    # What the store holds.

    def lager(self):
        """The stored week as `durmo eksporter` gives it, or None when it cannot read it."""
        svar = subprocess.run([self.durmo, "eksporter"], env=self.env, capture_output=True,
                              text=True)
        return json.loads(svar.stdout) if svar.returncode == 0 else None

    # What the pupil does.

    def xdotool(self, *argument):
        subprocess.run(["xdotool", *argument], env=self.env, check=True)

    def klikk(self, node, gonger=1):
        """Clicks the middle of `node` once it has come to rest (a page or a screen may be
        sliding in)."""
        forre = [None]

        def i_ro():
            no = midt(node)
            stille, forre[0] = no == forre[0], no
            return stille
        vent(i_ro, STEG)
        x, y = forre[0]
        self.xdotool("mousemove", str(x), str(y), "click", "--repeat", str(gonger),
                     "1")

    def klikk_paa(self, rolle, namn, kva):
        self.klikk(self.finn(rolle, namn, kva))

    def tast(self, *tastar):
        self.xdotool("key", *tastar)

    def skriv(self, tekst):
        self.xdotool("type", tekst)

    def fyll_inn(self, node, tekst):
        """Clicks the text field `node`, empties it and types `tekst`."""
        self.klikk(node)
        if vent(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), STEG) is None:
            raise Feil(f"a click on the field «{node.name}» did not give it the keys")
        self.tast("ctrl+a", "BackSpace")
        self.skriv(tekst)

    def bilete(self, steg):
        """With DURMO_REISER_BILETE set, saves the screen there as «journey-step.png»."""
        mappe = os.environ.get("DURMO_REISER_BILETE")
        if not mappe or not shutil.which("xwd") or not shutil.which("xwdtopnm"):
            return
        os.makedirs(mappe, exist_ok=True)
        namn = re.sub(r"[^a-z0-9]+", "-", f"{self.namn} {steg}".lower()).strip("-")
        fil = os.path.join(mappe, namn + ".png")
        with open(fil, "wb") as ut:
            subprocess.run("xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng", shell=True,
                           env=self.env, stdout=ut, check=False)

    # Steps that several journeys take.

    def klar(self):
        """Waits until the launch cover has lifted (the menu button shows), and checks that the
        window then shows Monday's page, not a screen of the warm-up left on its stack."""
        self.finn("push button", "Meny", "the menu button (the window ready)", OPPSTART)
        self.ved_klar()
        syn = self.syn()
        if not syn.alle("heading", "Måndag") or syn.alle("push button", TILBAKE):
            raise Feil(f"the window opened on a screen over Monday's page, with a back link; it "
                       f"showed {syn.oversyn()}")

    def opne_kort(self, dag, f):
        """Clicks the card of lesson `f` on day `dag` and waits for its editor."""
        self.klikk(self.kort_syner(dag, f, f"no card «{kortnamn(f)}» on {DAGAR[dag]}"))
        self.vent_til(lambda s: s.alle("text", "Fagnamn") and s.alle("heading", f["fagnavn"]),
                      f"the editor of «{f['fagnavn']}» did not open")

    def tilbake_paa(self, dag, f, korleis):
        """Waits until the editor has gone and day `dag` shows lesson `f` again."""
        self.vent_til(lambda s: not s.alle("text", "Fagnamn") and s.kort_av(dag, f),
                      f"{korleis} did not lead back to {DAGAR[dag]}")

    def editormeny(self, val):
        """Opens the editor's ⋮ menu and chooses the row named `val`. The ⋮ is found as a
        pupil sees it, by its place at the trailing end of the bar, whatever it is named, so
        that a second ⋮ beside it counts too."""
        knappar = []

        def ein_knapp():
            knappar[:] = [n for n in self.alle("push button") if not LEGG_TIL.match(n.name)
                          and midt(n)[0] > self.breidde / 2 and midt(n)[1] < 110]
            return len(knappar) == 1
        if vent(ein_knapp, STEG) is None:
            raise Feil(f"to choose «{val}», the editor shows {len(knappar)} ⋮ buttons, not one")
        self.klikk(knappar[0])
        self.klikk_paa("push button", val, f"the ⋮ menu's «{val}»")

    def meny(self, knapp):
        """Opens the menu with its button and presses the row button `knapp`."""
        self.klikk_paa("push button", "Meny", "the menu button")
        self.finn("dialog", "Meny", "the menu")
        self.klikk_paa("push button", knapp, f"the menu's «{knapp}»")

    def legg_til(self, dag, f):
        """Adds lesson `f` to day `dag` through the page's add button and the form, typing
        each field."""
        self.klikk(self.vent_til(lambda s: next((n for n in s.alle("push button", legg_til_namn(dag))
                                                 if s.dag_under(n) == dag), None),
                                 f"{DAGAR[dag]} shows no add button"))
        skjema = self.finn("dialog", "Nytt fag", "the form «Nytt fag»")
        felta = {n.name: n for n, _ in noder(skjema) if n.getRoleName() == "text"}
        for felt, verdi in (("Startar", f["timestart"].replace(":", "")),
                            ("Sluttar", f["timeslutt"].replace(":", "")),
                            ("Fagnamn", f["fagnavn"]), ("Lærarkode", f["lerarkode"]),
                            ("Romnummer", f["romnummer"])):
            if felt not in felta:
                raise Feil(f"the form has no field «{felt}», only {sorted(felta)}")
            self.fyll_inn(felta[felt], verdi)
        self.klikk_paa("push button", "Legg til", "the form's «Legg til»")

    def dag_fram(self, dag):
        """Brings the page of `dag` into view: in a narrow window through the day chooser
        that the shown day's title opens."""
        if self.alle("heading", DAGAR[dag]):
            return
        tittel = self.vent_til(lambda s: next((n for n in s.alle("heading")
                                               if n.name in DAGAR.values()), None),
                               "no day's title")
        self.klikk(tittel)
        self.finn("dialog", "Vel dag", "the day chooser")
        self.klikk_paa("radio button", DAGAR[dag], f"the chooser's «{DAGAR[dag]}»")
        self.vent_til(lambda s: s.alle("heading", DAGAR[dag]) and not s.alle("dialog", "Vel dag"),
                      f"the chooser did not close on {DAGAR[dag]}'s page")


def i_lager(lager, dag, f):
    """The stored lessons of `dag` that read as `f` (times, subject, teacher and room)."""
    felt = ("timestart", "timeslutt", "fagnavn", "lerarkode", "romnummer")
    return [s for s in (lager or {}).get(dag) or [] if all(s.get(k) == f[k] for k in felt)]


# The journeys. Each takes a started Reise and raises Feil at the first thing that went wrong.

def legg_til_for_hand(r):
    r.klar()
    r.dag_fram("tys")
    r.legg_til("tys", FYSIKK)
    r.vent_til(lambda s: not s.alle("dialog", "Nytt fag"), "the form stayed after «Legg til»")
    r.kort_syner("tys", FYSIKK, f"no card «{kortnamn(FYSIKK)}» on Tysdag")
    lagra = r.lager()
    if len(i_lager(lagra, "tys", FYSIKK)) != 1:
        raise Feil(f"the store's Tuesday is {lagra and lagra.get('tys')}, without the lesson")


def rediger_skjul_fjern_angre(r):
    r.klar()
    # Change the subject and leave.
    r.opne_kort("man", MATTE)
    r.fyll_inn(r.finn("text", "Fagnamn", "the subject field"), "Algebra")
    r.tast("Escape")
    algebra = dict(MATTE, fagnavn="Algebra")
    r.tilbake_paa("man", algebra, "Esc after changing the subject")
    lagra = r.lager()
    if [s["id"] for s in i_lager(lagra, "man", algebra)] != ["ID1"]:
        raise Feil(f"the store's Monday is {lagra and lagra.get('man')}, not the lesson renamed")

    # Hide it through the editor's menu: the card goes, the store keeps it.
    r.opne_kort("man", algebra)
    r.editormeny("Skjul “Algebra”")
    r.vent_til(lambda s: not s.alle("text", "Fagnamn") and s.alle("heading", "Måndag")
               and s.kort_av("man", algebra) is None,
               "«Skjul» did not close the editor and hide the card")
    if len(i_lager(r.lager(), "man", algebra)) != 1:
        raise Feil("hiding took the lesson out of the store")

    # The menu shows hidden lessons again.
    r.meny("Vis")
    r.klikk_paa("push button", "lukk", "the menu's «lukk»")
    r.kort_syner("man", algebra, "«Vis» in the menu did not show the hidden lesson")

    # Delete through the editor's menu, and undo.
    foer = r.lager()
    r.opne_kort("man", algebra)
    r.editormeny("Fjern “Algebra”")
    r.vent_til(lambda s: not s.alle("text", "Fagnamn") and s.alle("heading", "Måndag")
               and s.kort_av("man", algebra) is None,
               "«Fjern» did not close the editor and take the card away")
    if i_lager(r.lager(), "man", algebra):
        raise Feil("the deleted lesson is still in the store")
    r.finn(None, re.compile("«Algebra» er fjerna"), "a notice «Algebra» er fjerna")
    r.bilete("angre")
    r.klikk_paa("push button", "Angre", "the notice's «Angre»")
    r.kort_syner("man", algebra, "«Angre» did not bring the card back")
    etter = r.lager()
    if etter != foer:
        raise Feil(f"after «Angre» the store's Monday is {etter and etter.get('man')}, "
                   f"not {foer and foer.get('man')} as before")


def same_fag_to_dagar(r):
    r.klar()
    r.opne_kort("man", NORSK_MAN)
    r.tast("Escape")
    r.tilbake_paa("man", NORSK_MAN, "Esc")
    r.dag_fram("tys")
    r.opne_kort("tys", NORSK_TYS)
    r.editormeny("Fjern “Norsk”")
    r.vent_til(lambda s: not s.alle("text", "Fagnamn") and s.alle("heading", "Tysdag"),
               "«Fjern» did not close the editor")
    lagra = r.lager()
    if i_lager(lagra, "tys", NORSK_TYS) or len(i_lager(lagra, "man", NORSK_MAN)) != 1:
        raise Feil(f"the store holds Monday {lagra and lagra.get('man')} and Tuesday "
                   f"{lagra and lagra.get('tys')}: not Tuesday's «Norsk» deleted alone")
    r.kort_borte("tys", NORSK_TYS, "Tuesday's «Norsk» still shows")
    r.dag_fram("man")
    r.kort_syner("man", NORSK_MAN, "Monday's «Norsk» went too")


def forlat_editoren(r):
    r.klar()
    for korleis, gjer in (("a click on the back link",
                           lambda: r.klikk_paa("push button", TILBAKE, "the back link")),
                          ("Esc", lambda: r.tast("Escape")),
                          ("Alt+Left", lambda: r.tast("alt+Left"))):
        r.opne_kort("man", MATTE)
        gjer()
        r.tilbake_paa("man", MATTE, korleis)
        if r.alle("dialog", "Meny"):
            raise Feil(f"{korleis} opened the menu")


def fjern_kopling(r):
    r.klar()
    if r.alle("push button", LEGG_TIL):
        raise Feil("with a linked class the pages show add buttons")
    r.meny("Fjern kopling")
    r.vent_til(lambda s: not s.alle("dialog", "Meny") and len(s.alle("push button",
                                                                      LEGG_TIL)) == 5,
               "after «Fjern kopling» the five add buttons did not come back")
    legg_til_for_hand(r)


def feilstava_import(r):
    r.klar()
    fil = os.path.join(r.mappe, "feilstava.json")
    with open(fil, "w", encoding="utf-8") as f:
        json.dump({"Man": [FYSIKK]}, f)
    foer = r.lager()
    r.meny("Importer")
    vel_fil(r, fil)
    varsel = r.vent_til(lambda s: s.varsel() or ([] if s.alle("dialog") else ["-"]),
                        "neither an alert nor the week showed after the file was chosen")
    if varsel == ["-"]:
        raise Feil(f"the file was taken without a word; the stored week is now {r.lager()}")
    r.bilete("varsel")
    tekst = " ".join(varsel)
    if not all(re.search(rf"\b{d}\b", tekst) for d in DAGAR):
        raise Feil(f"the alert does not name the keys man, tys, ons, tor and fre: {varsel}")
    r.klikk_paa("push button", "Ok", "the alert's «Ok»")
    if r.lager() != foer:
        raise Feil(f"the refused import changed the store to {r.lager()}")
    r.vent_til(lambda s: s.kort_av("man", MATTE) and s.kort_av("tys", NORSK_TYS),
               "after the refused import the week does not show as before")


def vel_fil(r, fil):
    """Chooses `fil` in the open-file dialog: its folder typed into the path field (Ctrl+L),
    then the file's row double-clicked."""
    r.finn("dialog", re.compile("Importer"), "the file dialog")
    r.tast("ctrl+l", "ctrl+a")
    r.skriv(os.path.dirname(fil))
    r.tast("Return")
    namn = os.path.basename(fil)
    r.klikk(r.finn("label", namn, f"«{namn}» in the file dialog"), gonger=2)


def tenar_som_teier(r):
    # The program was started before this journey began; the bound counts from that start.
    if vent(lambda: r.alle("push button", "Meny") and r.syn().kort_av("man", MATTE),
            max(0.0, r.start + VEKA_SYNEST - time.monotonic())) is None:
        raise Feil(f"{VEKA_SYNEST} s after the start the stored week did not show; the window "
                   f"showed {r.syn().oversyn()}")


def fullt_lager(r):
    r.klar()
    fil = os.path.join(r.lagermappe, "group.durmo.ini")
    os.remove(fil)
    os.mkdir(fil)
    r.dag_fram("ons")
    r.legg_til("ons", FYSIKK)
    varsel = r.vent_til(lambda s: s.varsel() or ([] if s.alle("dialog") else ["-"]),
                        "neither an alert showed nor did the form close")
    if varsel == ["-"]:
        kort = "shows as a card" if r.syn().kort_av("ons", FYSIKK) else "is gone"
        raise Feil(f"the form closed without a word, though the store could not take the "
                   f"lesson; the lesson {kort}")
    r.bilete("varsel")
    if r.syn().kort_av("ons", FYSIKK):
        raise Feil("the lesson shows as a card, though the store could not take it")
    r.klikk_paa("push button", "Ok", "the alert's «Ok»")
    skjema = r.finn("dialog", "Nytt fag", "the form, kept after the failed add")
    felta = {}
    for n, _ in noder(skjema):
        if n.getRoleName() == "text":
            t = n.queryText()
            felta[n.name] = t.getText(0, t.characterCount)
    venta = {"Startar": FYSIKK["timestart"], "Sluttar": FYSIKK["timeslutt"],
             "Fagnamn": FYSIKK["fagnavn"], "Lærarkode": FYSIKK["lerarkode"],
             "Romnummer": FYSIKK["romnummer"]}
    if felta != venta:
        raise Feil(f"the form holds {felta}, not what was typed")


def fokusert(r):
    """The shown node that has the keys, or None."""
    return next((n for n in r.alle() if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


def i_vindauget(r, node):
    boks = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return 0 <= boks.x and boks.x + boks.width <= r.breidde


def berre_skjermen(r):
    """Fails when, once the pages have come to rest, a control that a reader or Tab can reach
    lies outside the window, as the controls of a page off screen would."""
    def ute():
        return [f"{n.getRoleName()} «{n.name}»" for n in r.alle()
                if n.getRoleName() in ("push button", "list item", "heading", "text")
                and not i_vindauget(r, n)]
    if vent(lambda: not ute(), STEG) is None:
        raise Feil(f"controls outside the window can be reached: {ute()}")


def lesson(f):
    return re.compile("^" + re.escape(kortnamn(f)) + "(,|$)")


# A keyboard-only trip: per step the keys pressed and where the keys must be then (role and
# name), in the compact and in the regular window. Where the keys go back after a screen,
# they go to what opened it.
TASTESTEG = {
    "smal": [
        ("Tab", "heading", "Måndag"),
        ("Tab", "push button", "Legg til fag på måndag"),
        ("Tab", "list item", lesson(MATTE)),
        ("Tab", "list item", lesson(NORSK_MAN)),
        ("Return", "text", "Fagnamn"),
        ("Escape", "list item", lesson(NORSK_MAN)),
        ("ctrl+Next", "heading", "Tysdag"),
        ("Tab", "push button", "Legg til fag på tysdag"),
        ("Tab", "list item", lesson(NORSK_TYS)),
        ("ctrl+question", "dialog", "Snøggtastar"),
        ("Escape", "list item", lesson(NORSK_TYS)),
        ("F10", "dialog", "Meny"),
        ("Escape", "list item", lesson(NORSK_TYS)),
        ("ctrl+n", "dialog", "Nytt fag"),
        ("Escape", "list item", lesson(NORSK_TYS)),
        ("ctrl+Prior", "heading", "Måndag"),
        ("Tab", "push button", "Legg til fag på måndag"),
        ("Return", "dialog", "Nytt fag"),
        ("Escape", "push button", "Legg til fag på måndag"),
        ("shift+Tab", "heading", "Måndag"),
        ("Return", "dialog", "Vel dag"),
        ("Down Down Down Down Return", "heading", "Fredag"),
    ],
    "vanleg": [
        ("Tab", "heading", "Måndag"),
        ("Tab", "push button", "Legg til fag på måndag"),
        ("Tab", "list item", lesson(MATTE)),
        ("Tab", "list item", lesson(NORSK_MAN)),
        ("Tab", "heading", "Tysdag"),
        ("Tab", "push button", "Legg til fag på tysdag"),
        ("Tab", "list item", lesson(NORSK_TYS)),
        ("Return", "text", "Fagnamn"),
        ("alt+Left", "list item", lesson(NORSK_TYS)),
        ("ctrl+comma", "dialog", "Meny"),
        ("Escape", "list item", lesson(NORSK_TYS)),
        ("ctrl+n", "dialog", "Nytt fag"),
        ("Escape", "list item", lesson(NORSK_TYS)),
        ("shift+Tab", "push button", "Legg til fag på tysdag"),
        ("ctrl+question", "dialog", "Snøggtastar"),
        ("Escape", "push button", "Legg til fag på tysdag"),
    ],
}


def berre_tastatur(r):
    r.klar()
    steg = TASTESTEG["smal" if r.breidde < 800 else "vanleg"]
    for i, (tastar, rolle, namn) in enumerate(steg):
        r.tast(*tastar.split())
        har_fokus(r, rolle, namn, f"step {i + 1} ({tastar})")
        berre_skjermen(r)


def har_fokus(r, rolle, namn, kva):
    """Waits until the keys are on the shown node of `rolle` named `namn` (a text or a
    pattern), inside the window once it has slid in."""
    def der():
        node = fokusert(r)
        if node is None or node.getRoleName() != rolle:
            return None
        if not (namn.search(node.name) if isinstance(namn, re.Pattern) else node.name == namn):
            return None
        return node if rolle == "dialog" or i_vindauget(r, node) else None
    node = vent(der, STEG)
    if node is None:
        noko = fokusert(r)
        har = f"{noko.getRoleName()} «{noko.name}»" if noko else "nothing"
        if noko is not None and not i_vindauget(r, noko):
            har += " outside the window"
        raise Feil(f"{kva}: the keys are on {har}, not {rolle} "
                   f"«{namn.pattern if isinstance(namn, re.Pattern) else namn}»")
    return node


def til_fyrste_kort(r):
    r.klar()
    for _ in range(3):
        r.tast("Tab")
    har_fokus(r, "list item", lesson(MATTE), "Tab to the first card")


def fokus_etter_fjerning(r):
    """After a delete the keys go to the card now in the deleted one's place."""
    til_fyrste_kort(r)
    r.tast("Return")
    har_fokus(r, "text", "Fagnamn", "Return on the card")
    r.editormeny("Fjern “Matematikk”")
    har_fokus(r, "list item", lesson(NORSK_MAN), "after «Fjern»")


def fokus_etter_reset(r):
    """After a reset from the menu the keys go to the nearest item left of the day they were
    on: its add button."""
    til_fyrste_kort(r)
    r.tast("F10")
    r.finn("dialog", "Meny", "the menu")
    r.klikk_paa("push button", "Nullstill", "the menu's «Nullstill»")
    r.klikk_paa("push button", "Ja", "the alert's «Ja»")
    har_fokus(r, "push button", legg_til_namn("man"), "after «Nullstill»")


def lukk_med(tastar):
    """A journey that closes the window with `tastar`: the program ends, and well."""
    def reise(r):
        r.klar()
        r.tast(tastar)
        try:
            status = r.prosess.wait(STEG)
        except subprocess.TimeoutExpired:
            raise Feil(f"{tastar} did not close the window") from None
        if status != 0:
            raise Feil(f"after {tastar} durmo ended with status {status}")
    return reise


class Stille:
    """A server on 127.0.0.1 that takes connections and never answers."""

    def __init__(self):
        self.lyttar = socket.socket()
        self.lyttar.bind(("127.0.0.1", 0))
        self.lyttar.listen()
        # Held, so that no connection is closed either.
        self.sambande = []
        threading.Thread(target=self.ta_imot, daemon=True).start()

    def ta_imot(self):
        while True:
            samband, _ = self.lyttar.accept()
            self.sambande.append(samband)

    def adresse(self):
        return f"http://127.0.0.1:{self.lyttar.getsockname()[1]}"


def lukka_port():
    """The address of a port on 127.0.0.1 that nothing listens on: a connection is refused."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return f"http://127.0.0.1:{s.getsockname()[1]}"


def kopla(adresse):
    """The standard store's lines of a class linked on the WebUntis server at `adresse`."""
    konto = json.dumps({"skule": "c2t1bGU=", "klasse": 7, "skulenavn": "testskule",
                        "klassenavn": "1A"}, separators=(",", ":"))
    return f"untisAdresse={adresse}\nUntiskonto={ini_tekst('@ByteArray(' + konto + ')')}\n"


# Name, journey, window sizes, and what the standard store holds besides the basics.
REISER = [
    ("legg til ein time for hand", legg_til_for_hand, [VANLEG, SMAL], lambda: ""),
    ("rediger, skjul, vis skjulte, fjern og angre", rediger_skjul_fjern_angre, [VANLEG, SMAL],
     lambda: ""),
    ("same fag to dagar", same_fag_to_dagar, [VANLEG, SMAL], lambda: ""),
    ("forlat editoren", forlat_editoren, [VANLEG, SMAL], lambda: ""),
    ("fjern kopling og legg til", fjern_kopling, [VANLEG], lambda: kopla(lukka_port())),
    ("feilstava import", feilstava_import, [VANLEG], lambda: ""),
    ("tenar som aldri svarar", tenar_som_teier, [VANLEG], lambda: kopla(Stille().adresse())),
    ("fullt lager", fullt_lager, [VANLEG, SMAL], lambda: ""),
    ("berre tastatur", berre_tastatur, [VANLEG, SMAL], lambda: ""),
    ("fokus etter fjerning", fokus_etter_fjerning, [VANLEG, SMAL], lambda: ""),
    ("fokus etter reset", fokus_etter_reset, [VANLEG, SMAL], lambda: ""),
    ("ctrl+w lukkar vindauget", lukk_med("ctrl+w"), [VANLEG], lambda: ""),
    ("ctrl+q avsluttar", lukk_med("ctrl+q"), [SMAL], lambda: ""),
]


def koyringar(utval):
    return [(f"{namn} ({b}x{h})", reise, (b, h), standard)
            for namn, reise, storleikar, standard in REISER for b, h in storleikar
            if not utval or any(u in namn for u in utval)]


def arbeidar(durmo, del_, tal, utval):
    """Runs every `tal`-th journey from number `del_`. The next journey's program starts once
    this journey's window is ready, so that its warm-up runs during this journey while two
    programs of one worker never start at the same time."""
    mine = koyringar(utval)[del_::tal]
    with tempfile.TemporaryDirectory() as rot:
        def start(i):
            namn, _, storleik, standard = mine[i]
            return Reise(namn, durmo, os.path.join(rot, str(i)), storleik, standard())

        neste = [start(0)] if mine else []
        for i, (namn, reise, _, _) in enumerate(mine):
            r = neste.pop()

            def start_neste(i=i):
                if i + 1 < len(mine) and not neste:
                    neste.append(start(i + 1))
            r.ved_klar = start_neste
            byrja = time.monotonic()
            try:
                reise(r)
                print(f"ok   {namn} [{time.monotonic() - byrja:.1f} s]", flush=True)
            except Exception as feil:  # pylint: disable=broad-except
                print(f"FEIL {namn}: {feil} [{time.monotonic() - byrja:.1f} s]", flush=True)
            finally:
                r.bilete("slutt")
                r.stopp()
                start_neste()


def main():
    durmo = os.path.abspath(sys.argv[1])
    if len(sys.argv) > 3 and sys.argv[2] == "--del":
        del_, tal = map(int, sys.argv[3].split("/"))
        arbeidar(durmo, del_, tal, sys.argv[4:])
        return 0
    utval = sys.argv[2:]
    if not shutil.which("xdotool"):
        print("FEIL: xdotool is not installed (scripts/setup installs it)")
        return 1
    with tempfile.TemporaryDirectory() as mappe:
        if not start_tilgjengebuss(os.path.join(mappe, "atspi")):
            print("SKIP: the AT-SPI bus (at-spi-bus-launcher of at-spi2-core) does not start")
            return SKIPPA
        return koyr(durmo, utval)


def koyr(durmo, utval):
    """Runs the chosen journeys in worker processes and reports their lines as they come."""
    tal = min(ARBEIDARAR, len(koyringar(utval))) or 1
    arbeidarar = [subprocess.Popen([sys.executable, os.path.abspath(__file__), durmo, "--del",
                                    f"{i}/{tal}", *utval], stdout=subprocess.PIPE, text=True)
                  for i in range(tal)]
    linjer = []
    laas = threading.Lock()

    def les(prosess):
        for linje in prosess.stdout:
            with laas:
                linjer.append(linje)
                print(linje, end="", flush=True)
    lesarar = [threading.Thread(target=les, args=(p,)) for p in arbeidarar]
    for t in lesarar:
        t.start()
    for t, p in zip(lesarar, arbeidarar):
        t.join()
        p.wait()
    venta = len(koyringar(utval))
    ok = sum(1 for linje in linjer if linje.startswith("ok "))
    print(f"{ok} of {venta} journeys ok")
    return 0 if ok == venta else 1


if __name__ == "__main__":
    sys.exit(main())
