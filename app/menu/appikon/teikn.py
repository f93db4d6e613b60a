#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the nine application icons as SVG into this folder.

One motif in nine colourways: a rounded tile that holds a timetable card (a header band and
three lessons) with a clock badge on its lower right corner. Each icon comes in two drawings:
<Namn>.svg on a 256 grid for 24 px and up, and <Namn>-16.svg on a 16 grid, whole pixels only,
for 16 px, where the large drawing's thin gaps run together.

Run it after changing a colour or the motif, and commit the SVG files it writes.
"""
from pathlib import Path

MAPPE = Path(__file__).resolve().parent

# Name: tile gradient (from, to), card, header band, the three lessons, badge, clock hands,
# and the style: "flat", "glas" (translucent card with a sheen), "retro" (dark outlines).
FARGAR = {
    "Standard": (("#AE9FF7", "#6B57D6"), "#FFFFFF", "#8574E6",
                 ("#FF8A7A", "#FFC84A", "#4CC9B0"), "#FFB13B", "#3B2F7A", "flat"),
    "Glass": (("#E4ECF5", "#8EA6C0"), "#FFFFFF", "#FFFFFF",
              ("#5F82A8", "#8DA9C7", "#47698C"), "#FFFFFF", "#3F5D7D", "glas"),
    "Aqua": (("#52E5E0", "#0A86BD"), "#F2FFFF", "#12B3C9",
             ("#0A86BD", "#2FCFC4", "#7FDDF2"), "#FFFFFF", "#0A76A6", "flat"),
    "Tropical": (("#FFD84A", "#FF6F3C"), "#FFFDF2", "#23B566",
                 ("#FF6F3C", "#FFB300", "#23B566"), "#E8366B", "#FFFFFF", "flat"),
    "Peacock": (("#109A8F", "#1A3A94"), "#F3FBF8", "#0E9E7C",
                ("#1F4FB5", "#13A39A", "#7A3FB0"), "#E2B33C", "#1A3A94", "flat"),
    "DeepCoral": (("#FF8370", "#B82845"), "#FFF4F1", "#DF4258",
                  ("#FF7F6B", "#FFAF9C", "#A8253F"), "#2C1A2E", "#FFD1C7", "flat"),
    "Gum": (("#FFC0E0", "#FF5AA6"), "#FFF2F8", "#FF5AA6",
            ("#6FD2F5", "#C197FF", "#FF86C4"), "#FFFFFF", "#E0438D", "flat"),
    "Rainbow": (("#FF4F5E", "#7B5CFF"), "#FFFFFF", "#2D2A3A",
                ("#FF4B4B", "#FFB400", "#2FBF71"), "#3D7BFF", "#FFFFFF", "regnboge"),
    "Retro": (("#F4E2BE", "#EBD2A2"), "#FFF8E6", "#DE6A2B",
              ("#E8A23A", "#3E8E7E", "#C4532D"), "#3E8E7E", "#FFF8E6", "retro"),
}

REGNBOGE = ["#FF4F5E", "#FF9F3D", "#FFD93D", "#3DD68C", "#3DA5FF", "#7B5CFF"]
STREK = "#3B2A20"


def gradient(namn, stil, fra, til, x2="1", y2="1"):
    if stil == "regnboge":
        stopp = "".join(
            f'<stop offset="{i / (len(REGNBOGE) - 1):.2f}" stop-color="{c}"/>'
            for i, c in enumerate(REGNBOGE))
    else:
        stopp = f'<stop offset="0" stop-color="{fra}"/><stop offset="1" stop-color="{til}"/>'
    return (f'<linearGradient id="{namn}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f"{stopp}</linearGradient>")


def stor(farge):
    (fra, til), kort, topp, rader, merke, visarar, stil = farge
    strek = f' stroke="{STREK}" stroke-width="8" stroke-linejoin="round"' if stil == "retro" else ""
    kortfyll = f'fill="{kort}"' + (' fill-opacity="0.55" stroke="#FFFFFF" stroke-width="5"'
                                   if stil == "glas" else "")
    toppfyll = f'fill="{topp}"' + (' fill-opacity="0.8"' if stil == "glas" else "")
    deler = [
        f'<defs>{gradient("flis", stil, fra, til)}</defs>',
        f'<rect x="16" y="16" width="224" height="224" rx="52" fill="url(#flis)"{strek}/>',
    ]
    if stil == "glas":
        deler.append('<path d="M16 128V68a52 52 0 0 1 52-52h120a52 52 0 0 1 52 52v28'
                     'C180 70 90 80 16 128Z" fill="#FFFFFF" fill-opacity="0.35"/>')
    deler += [
        f'<rect x="46" y="50" width="164" height="164" rx="22" {kortfyll}{strek}/>',
        f'<path d="M46 96V72a22 22 0 0 1 22-22h120a22 22 0 0 1 22 22v24Z" {toppfyll}{strek}/>',
    ]
    for (y, b), f in zip(((112, 124), (146, 88), (180, 64)), rader):
        deler.append(f'<rect x="66" y="{y}" width="{b}" height="22" rx="11" fill="{f}"{strek}/>')
    # A white badge gets a ring of the tile's colour, so it stands apart from the white card.
    ring = STREK if stil == "retro" else til if merke == "#FFFFFF" else "#FFFFFF"
    deler += [
        f'<circle cx="184" cy="184" r="42" fill="{merke}" stroke="{ring}" stroke-width="8"/>',
        f'<path d="M184 160v24l16 11" fill="none" stroke="{visarar}" stroke-width="10"'
        ' stroke-linecap="round" stroke-linejoin="round"/>',
    ]
    return svg(256, deler)


def liten(farge):
    (fra, til), kort, topp, rader, merke, visarar, stil = farge
    deler = [f'<defs>{gradient("flis", stil, fra, til)}</defs>']
    if stil == "retro":
        deler.append(f'<rect x="0.5" y="0.5" width="15" height="15" rx="3.5" fill="url(#flis)"'
                     f' stroke="{STREK}"/>')
    else:
        deler.append('<rect x="0" y="0" width="16" height="16" rx="4" fill="url(#flis)"/>')
    kortfyll = kort if stil != "glas" else "#F7FAFD"
    deler += [
        f'<rect x="2" y="2" width="11" height="11" rx="1.5" fill="{kortfyll}"/>',
        f'<path d="M2 5V3.5A1.5 1.5 0 0 1 3.5 2h8A1.5 1.5 0 0 1 13 3.5V5Z" fill="{topp}"/>',
    ]
    if stil == "glas":
        deler[-1] = deler[-1].replace(f'fill="{topp}"', f'fill="{rader[2]}"')
    for (y, b), f in zip(((6, 7), (8, 5), (10, 4)), rader):
        deler.append(f'<rect x="4" y="{y}" width="{b}" height="1" fill="{f}"/>')
    # At this size a ring of the tile's darker colour keeps the badge off the card's corner.
    ring = STREK if stil == "retro" else REGNBOGE[-1] if stil == "regnboge" else til
    deler += [
        f'<circle cx="11.5" cy="11.5" r="3" fill="{merke}" stroke="{ring}"/>',
        f'<path d="M11.5 9.5v2h1.5" fill="none" stroke="{visarar}" stroke-linecap="square"/>',
    ]
    return svg(16, deler)


def svg(storleik, deler):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{storleik}" height="{storleik}"'
            f' viewBox="0 0 {storleik} {storleik}">\n  ' + "\n  ".join(deler) + "\n</svg>\n")


for namn, farge in FARGAR.items():
    (MAPPE / f"{namn}.svg").write_text(stor(farge), encoding="utf-8")
    (MAPPE / f"{namn}-16.svg").write_text(liten(farge), encoding="utf-8")
