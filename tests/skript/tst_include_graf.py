#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/include-graf over small app folders of its own: which uses between folders it
refuses (sideways or upwards, through C++ includes or QML type names) and which it lets by.

Usage: tst_include_graf.py INCLUDE_GRAF
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

INCLUDE_GRAF = sys.argv.pop(1) if len(sys.argv) > 1 else None

# Types every case can use: a QML file and a registered C++ class per folder, a value type,
# and a singleton the program registers by name.
GRUNN = {
    "day/TimeplanSide.qml": "import QtQuick\nItem {}\n",
    "day/FagKort.h": "class FagKort {\n    Q_GADGET\n    QML_VALUE_TYPE(fagKort)\n};\n",
    "edit/DetaljSide.qml": "import QtQuick\nItem {}\n",
    "edit/DetaljController.h": "class DetaljController : public QObject {\n    Q_OBJECT\n"
                               "    QML_ELEMENT\n};\n",
    "edit/Varslingssenter.h": "class Varslingssenter : public QObject {\n    Q_OBJECT\n"
                              "    QML_ANONYMOUS\n};\n",
    "shell/Tenester.h": "class Tenester : public QObject {\n    Q_OBJECT\n    QML_ANONYMOUS\n};\n",
    "shell/Tenester.cpp": 'void f() {\n    qmlRegisterSingletonType<Tenester>(\n'
                          '        "Durmo", 1, 0, "Tenester", nullptr);\n}\n',
    "views/Stil.qml": "pragma Singleton\nimport QtQuick\nQtObject {}\n",
}


def køyr(filer):
    with tempfile.TemporaryDirectory() as mappe:
        app = Path(mappe) / "app"
        for sti, tekst in {**GRUNN, **filer}.items():
            (app / sti).parent.mkdir(parents=True, exist_ok=True)
            (app / sti).write_text(tekst, encoding="utf-8")
        return subprocess.run([sys.executable, INCLUDE_GRAF, str(app)], capture_output=True,
                              text=True, check=False)


class IncludeGraf(unittest.TestCase):
    def test_refuses_sideways_and_upwards_uses(self):
        tilfelle = [
            ("a QML file of a folder beside", "day/Side.qml",
             "import Durmo\nItem {\n    DetaljSide {}\n}\n", "day/ uses DetaljSide from edit/"),
            ("a C++ type registered in a folder beside, as a property type", "day/Side.qml",
             "Item {\n    property DetaljController k\n}\n",
             "day/ uses DetaljController from edit/"),
            ("a value type of a folder beside", "edit/Skjema.qml",
             "Item {\n    function f(kort: fagKort) {}\n}\n", "edit/ uses fagKort from day/"),
            ("a singleton the program registers, upwards", "edit/Skjema.qml",
             "Item {\n    property var s: Tenester.varslingssenter\n}\n",
             "edit/ uses Tenester from shell/"),
            ("a QML file loaded by name, upwards", "views/Knapp.qml",
             'Item {\n    property var k: Qt.createComponent("TimeplanSide.qml")\n}\n',
             "views/ uses TimeplanSide.qml from day/"),
            ("a type cast, upwards", "views/Knapp.qml",
             "Item {\n    property var k: parent as TimeplanSide\n}\n",
             "views/ uses TimeplanSide from day/"),
            ("a C++ include, sideways", "day/Ting.cpp", '#include "DetaljController.h"\n',
             "day/ includes DetaljController.h from edit/"),
        ]
        for kva, sti, tekst, brot in tilfelle:
            with self.subTest(kva):
                svar = køyr({sti: tekst})
                self.assertEqual(svar.returncode, 1, svar.stdout + svar.stderr)
                self.assertIn(f"app/{sti}: {brot}", svar.stderr)

    def test_lets_downward_uses_and_names_that_are_no_use_by(self):
        svar = køyr({
            "shell/Rot.qml": "import Durmo\nItem {\n    TimeplanSide {}\n"
                             "    property DetaljController k: DetaljController {}\n"
                             "    color: Stil.aksent\n}\n",
            # In comments and strings, after a dot and as a property's name a type's name
            # is no use of its folder.
            "day/Side.qml": "Item {\n    // a DetaljSide opens here\n"
                            '    property string s: "DetaljSide"\n'
                            "    property var t: kontroller.DetaljController\n"
                            "    Varslingssenter: 1\n}\n",
        })
        self.assertEqual(svar.returncode, 0, svar.stderr)
        self.assertIn("shell    -> day edit views", svar.stdout)
        self.assertIn("day      -> -", svar.stdout)


if __name__ == "__main__":
    unittest.main()
