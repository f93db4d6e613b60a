// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Paaminningstekst.h"

#include "sync/Omsetjing.h"

#include <QLocale>

// Makes the reminder's wording when asked: three fixed texts through tr(), and a moment in time
// put together from weekday, date and clock time in the interface language.
QString Paaminningstekst::snart(const QString &fagnavn) {
    return tr("Du har snart %1.").arg(fagnavn);
}

QString Paaminningstekst::avlyst(const QString &fagnavn) {
    return tr("«%1» er avlyst i dag.").arg(fagnavn);
}

QString Paaminningstekst::opne() {
    return tr("Opne");
}

QString Paaminningstekst::tidspunkt(const QDateTime &tid, bool medKlokkeslett, bool medDato) {
    const QString kode = Omsetjing::iBruk();
    // With no language code the names come from Nynorsk, the language of the source texts, so an
    // untranslated reminder gets matching weekdays.
    const QLocale språk(kode.isEmpty() ? QStringLiteral("nn") : kode);
    QStringList deler{språk.dayName(tid.date().dayOfWeek(), QLocale::LongFormat)};
    if (medDato)
        deler.append(språk.toString(tid.date(), QStringLiteral("d. MMMM")));
    if (medKlokkeslett)
        deler.append(tid.toString(QStringLiteral("HH:mm")));
    return deler.join(u' ');
}
