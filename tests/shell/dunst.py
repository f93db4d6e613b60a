# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A reminder on the real notification server Debian ships, dunst: `durmo tenar` on a private
session bus with dunst on an X server of its own (Xvfb), the pupil's language English, a
reminder due a few seconds after the service starts. Checked on dunst: the notification comes
on time and not before, with the lesson as title and the body in English; dunst's history
shows an icon path it resolved; its default action shows the lesson's day in the window (a
stand-in for the window on the bus). Skipped (77) only when dunst cannot start.

    dbus-run-session -- /usr/bin/python3 dunst.py DURMO
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_hjelp import SKIPPA, lag_miljo, start_x  # noqa: E402

# Tuesday 15 December 2026: the service starts four seconds before the reminder's minute.
KLOKKE = "2026-12-15T09:59:56"
FORSPRANG = 4
TYSK = {"unik": "U1", "id": "ID1", "timestart": "10:05", "timeslutt": "10:50",
        "lerarkode": "AB", "romnummer": "101", "fagnavn": "Tysk"}
VINDAUGE = """<node><interface name="no.durmo.Durmo.Vindauge">
  <method name="Vis"><arg type="s" name="dag" direction="in"/></method>
</interface></node>"""


def feil(melding):
    print("FEIL:", melding)
    sys.exit(1)


def vent(kva, sekund=20):
    """The first true answer of `kva` within `sekund` seconds, taking in the bus's messages
    meanwhile."""
    slutt = time.monotonic() + sekund
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        svar = kva()
        if svar or time.monotonic() >= slutt:
            return svar
        time.sleep(0.05)


def dunstctl(env, *argument):
    return subprocess.run(["dunstctl", *argument], env=env, capture_output=True, text=True,
                          timeout=10).stdout.strip()


def varslingstenar_svarar(buss):
    try:
        buss.call_sync("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                       "org.freedesktop.Notifications", "GetServerInformation", None, None,
                       Gio.DBusCallFlags.NO_AUTO_START,
                       2000, None)
        return True
    except GLib.GError:
        return False


def ventande_fil(env):
    return os.path.join(env["XDG_DATA_HOME"], "durmo", "paaminningar.json")


def skriv_paaminning(env):
    """One reminder for Tuesday's German lesson at 10:00 today, as the reminder screen leaves
    it."""
    fag = json.dumps(TYSK, separators=(",", ":"))
    forespurnad = {"identifier": "tys-" + fag, "title": "Tysk", "body": "Du har snart Tysk.",
                   "sound": "Casino", "userInfo": {"dag": "tys", "fagCelle": fag},
                   "trigger": {"year": 2026, "month": 12, "day": 15, "weekday": 2, "hour": 10,
                               "minute": 0, "repeats": False}}
    os.makedirs(os.path.dirname(ventande_fil(env)))
    with open(ventande_fil(env), "w", encoding="utf-8") as f:
        json.dump({"ventande": [{"forespurnad": forespurnad,
                                 "handsamaTil": "2026-12-14T00:00:00.000Z"}]}, f)


def main():
    durmo = sys.argv[1]
    if not shutil.which("dunst") or not shutil.which("dunstctl"):
        print("dunst is not installed")
        return SKIPPA
    mappe = tempfile.mkdtemp(prefix="durmo-dunst-")
    prosessar = []
    try:
        xvfb, skjerm = start_x(800, 600)
        prosessar.append(xvfb)
        env = lag_miljo(mappe, skjerm, KLOKKE)
        env["DURMO_KLOKKE_GAAR"] = "1"
        # Notifications stay until they are acted on or closed.
        os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "dunst"))
        with open(os.path.join(env["XDG_CONFIG_HOME"], "dunst", "dunstrc"), "w") as f:
            f.write("[global]\n    timeout = 0\n")
        dunstlogg = open(os.path.join(mappe, "dunst.log"), "w")
        prosessar.append(subprocess.Popen(["dunst"], env=env, stdout=dunstlogg,
                                          stderr=subprocess.STDOUT))
        buss = Gio.bus_get_sync(Gio.BusType.SESSION)
        if not vent(lambda: varslingstenar_svarar(buss), 15):
            print("dunst did not start:", open(os.path.join(mappe, "dunst.log")).read())
            return SKIPPA

        # The open window, as the service finds it on the bus.
        dagar = []

        def vis(_kopling, _avsendar, _stig, _grensesnitt, _metode, parametrar, kall):
            dagar.append(parametrar.unpack()[0])
            kall.return_value(None)

        buss.register_object("/no/durmo/Durmo", Gio.DBusNodeInfo.new_for_xml(VINDAUGE)
                             .interfaces[0], vis, None, None)
        Gio.bus_own_name_on_connection(buss, "no.durmo.Durmo", Gio.BusNameOwnerFlags.NONE,
                                       None, None)

        os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "durmo"), exist_ok=True)
        with open(os.path.join(env["XDG_CONFIG_HOME"], "durmo", "durmo.ini"), "w") as f:
            f.write("[General]\nHarsettoppsett=true\ncurrentLanguageKey=en\nklokkePort=0\n")
        skriv_paaminning(env)
        tenarlogg = open(os.path.join(mappe, "tenar.log"), "w")
        start = time.monotonic()
        prosessar.append(subprocess.Popen([durmo, "tenar"], env=env, stdout=tenarlogg,
                                          stderr=subprocess.STDOUT))

        if not vent(lambda: dunstctl(env, "count", "displayed") == "1", 20):
            feil("dunst shows no notification: " + open(os.path.join(mappe, "tenar.log")).read())
        # The service's clock started at KLOKKE when it did; the minute came FORSPRANG later.
        if time.monotonic() - start < FORSPRANG - 0.5:
            feil(f"the notification came {time.monotonic() - start:.1f} s after the start, "
                 "before its minute")
        if not vent(lambda: not os.path.exists(ventande_fil(env))
                    or not json.load(open(ventande_fil(env)))["ventande"], 10):
            feil("the delivered reminder is still pending")

        dunstctl(env, "action", "0")
        if not vent(lambda: dagar, 10):
            feil("the default action did not show the day")
        if dagar != ["tys"]:
            feil(f"the default action showed {dagar}, not Tuesday")

        # Acted on, the notification goes into dunst's history.
        dunstctl(env, "close-all")
        historie = vent(lambda: json.loads(dunstctl(env, "history") or "{}")
                        .get("data", [[]])[0], 10)
        if not historie or len(historie) != 1:
            feil(f"dunst's history holds {historie!r}")
        varsel = {k: v["data"] for k, v in historie[0].items()}
        print("dunst:", json.dumps(varsel, ensure_ascii=False))
        if varsel["summary"] != "Tysk":
            feil(f"title {varsel['summary']!r}")
        if varsel["body"] != "You have Tysk soon.":
            feil(f"body {varsel['body']!r}, not in English")
        if not varsel["icon_path"] or not os.path.isfile(varsel["icon_path"]):
            feil(f"dunst resolved no icon: {varsel['icon_path']!r}")
        if varsel["appname"] != "Durmo":
            feil(f"program {varsel['appname']!r}")
        print("ok")
        return 0
    finally:
        for p in reversed(prosessar):
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(mappe, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
