// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Brakvel
import Durmo

// An action sheet of the presentation layer (see Presentasjonar.actionsheet): Brakvel's sheet
// in the app's colours; it goes once it has closed.
ModalActionsheetView {
    id: ark

    required property Presentasjonar lag

    parent: lag
    stil: lag.dialogstil
    Connections {
        target: ark.kontroller
        function onLukka() { ark.destroy() }
    }
}
