// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "day/TimeplanController.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Timeplanlager.h"

#include <QStringList>

// One Tuesday page over its own pair of store files in `mappe`.
struct Dagoppsett {
    explicit Dagoppsett(const QString &mappe)
        : gruppe(mappe + "/gruppe.ini")
        , standard(mappe + "/standard.ini")
        , innstillingar(standard)
        , skjulte(gruppe)
        , dag(gruppe, innstillingar, skjulte) {
        dag.setDag(QStringLiteral("tys"));
    }
    // Tuesday as another process reads it from the file.
    QList<FagCelleData> lagra() const {
        return Timeplanlager::lesDag(Lager(gruppe.filsti()), "tys").value_or(QList<FagCelleData>());
    }
    QStringList lagraNamn() const {
        QStringList ut;
        for (const FagCelleData &f : lagra())
            ut.append(f.fagnavn);
        return ut;
    }

    Lager gruppe;
    Lager standard;
    Innstillingar innstillingar;
    SkjulteFagMirror skjulte;
    TimeplanController dag;
};
