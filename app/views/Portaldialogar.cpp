// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Portaldialogar.h"

#include <QtGlobal>

// Sets an environment variable that Qt reads when it creates the application object.
void Portaldialogar::vel() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
}
