// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QVariantMap>

// The two answers on D-Bus, for voice assistants and scripts: each method returns what
// `durmo neste --json` / `durmo slutt --json` print, as a{sv}: "code" (int64, 4 or 5) and the
// response's fields that are set.
class DbusSvar : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "no.durmo.Durmo.Svar")
public:
    using QObject::QObject;

public slots:
    QVariantMap NextSubject();
    QVariantMap ThisClassFinished();
};
