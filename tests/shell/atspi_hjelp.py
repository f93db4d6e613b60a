# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the tests that drive the real window share: an AT-SPI bus on the test's session bus, an
X server of their own (Xvfb), private XDG folders, and reading the accessibility tree.

Run under Debian's own /usr/bin/python3, which has pyatspi, on a private session bus:
    dbus-run-session -- /usr/bin/python3 TEST.py DURMO
"""

import json
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

# The exit status ctest reads as "skipped".
SKIPPA = 77
BUSSTARTAR = "/usr/libexec/at-spi-bus-launcher"


def start_tilgjengebuss(mappe):
    """Starts the AT-SPI bus on the session bus, with its socket in `mappe` (made here); False
    when it does not come up.

    Without a runtime folder of its own the launcher puts the socket in the user's cache
    folder, where the launcher of any other test run replaces it. The bus is asked for its
    address only once the launcher started here owns its name: a question to the name before
    that would have the session bus start a second launcher, and the two would race."""
    if not os.access(BUSSTARTAR, os.X_OK):
        return False
    os.makedirs(mappe, mode=0o700)
    subprocess.Popen([BUSSTARTAR, "--launch-immediately"],
                     env=dict(os.environ, XDG_RUNTIME_DIR=mappe),
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return svarar(["--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                   "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"], "boolean true") \
        and svarar(["--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"], "unix:")


def svarar(sporsmaal, venta):
    """Whether a method call on the session bus answers with `venta` within five seconds."""
    for _ in range(50):
        svar = subprocess.run(["dbus-send", "--session", "--print-reply", *sporsmaal],
                              capture_output=True, text=True)
        if svar.returncode == 0 and venta in svar.stdout:
            return True
        time.sleep(0.1)
    return False


def start_x(breidde=1280, hogd=800):
    """Starts Xvfb with one screen of this size on a display number it picks itself; returns
    the process and ":N"."""
    les, skriv = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(skriv), "-screen", "0",
                             f"{breidde}x{hogd}x24", "-nolisten", "tcp"], pass_fds=[skriv],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(skriv)
    with os.fdopen(les) as svar:
        return xvfb, ":" + svar.readline().strip()


def lag_miljo(mappe, skjerm, klokke):
    """The environment of a program in private XDG folders under `mappe` (made here), shown on
    the X display `skjerm` with its accessibility tree on, in Nynorsk, with its clock standing
    at `klokke` (an ISO date and time)."""
    env = dict(os.environ)
    for namn in ("config", "cache", "data", "runtime"):
        os.makedirs(os.path.join(mappe, namn), mode=0o700)
        env[f"XDG_{namn.upper()}_HOME" if namn != "runtime" else "XDG_RUNTIME_DIR"] = \
            os.path.join(mappe, namn)
    env.update({"LANG": "C.UTF-8", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "QT_QPA_PLATFORM": "xcb", "DISPLAY": skjerm, "DURMO_KLOKKE": klokke})
    env.pop("LANGUAGE", None)
    env.pop("LC_ALL", None)
    return env


def ini_tekst(tekst):
    """A text as a value of an INI file QSettings reads: in quotes, \\ and " escaped."""
    return '"' + tekst.replace("\\", "\\\\").replace('"', '\\"') + '"'


def vindaugslinje(breidde, hogd):
    """The standard store's line that opens the window at the top left at this size."""
    plass = json.dumps({"x": 0, "y": 0, "breidde": breidde, "hogd": hogd, "maksimert": False},
                       separators=(",", ":"))
    return f"Vindauge={ini_tekst(plass)}\n"


def programmet(pid):
    """The accessible application of the process `pid`, or None while it has none."""
    # The desktop's list of applications follows the registry's signals, which arrive through
    # the main loop: take in what has come before looking.
    while GLib.MainContext.default().iteration(False):
        pass
    skrivebord = pyatspi.Registry.getDesktop(0)
    for i in range(skrivebord.childCount):
        app = skrivebord.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def noder(node, djupn=0):
    """Every node under `node` with its depth, in tree order."""
    yield node, djupn
    for i in range(node.childCount):
        barn = node.getChildAtIndex(i)
        if barn is not None:
            yield from noder(barn, djupn + 1)


def synleg(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def tre(rot):
    """(role, name, depth, showing) of every node."""
    return [(n.getRoleName(), n.name or "", d, synleg(n)) for n, d in noder(rot)]


def skriv_tre(noder_):
    for rolle, namn, d, synleg_ in noder_:
        print(f"{'  ' * d}{rolle}: {namn!r}{'' if synleg_ else ' (not showing)'}")


def vent(kva, sekund=20):
    """The first true answer of `kva` within `sekund` seconds. A question the program did not
    answer in time (a slow build, such as the sanitizer build) or about a node that went
    away meanwhile counts as no answer yet."""
    slutt = time.monotonic() + sekund
    while True:
        try:
            svar = kva()
        except GLib.GError:
            svar = None
        if svar:
            return svar
        if time.monotonic() >= slutt:
            return None
        time.sleep(0.1)


def gjer(node, handling):
    """Runs the action named `handling` (such as "Press") of an accessible node."""
    handlingar = node.queryAction()
    for i in range(handlingar.nActions):
        if handlingar.getName(i) == handling:
            handlingar.doAction(i)
            return True
    return False


def midt(node):
    """The centre of a node on the screen, from its extents."""
    boks = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return boks.x + boks.width // 2, boks.y + boks.height // 2
