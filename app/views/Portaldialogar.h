// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The desktop's own file and folder dialogs. Qt's xdg-desktop-portal theme asks the portal for
// its file chooser; where no portal runs it keeps the desktop's theme (GNOME's, KDE's) and its
// dialogs, and without those Qt's own dialog shows. The theme must be chosen before the
// application object exists.
class Portaldialogar {
public:
    // Chooses the portal theme, unless the user chose a theme with QT_QPA_PLATFORMTHEME.
    static void vel();
};
