// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/klokke/Klokkemeldingar.h"

#include "model/Dag.h"
#include "model/Timeplanlager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString skiljeteikn = QStringLiteral("|");

} // namespace

QMap<QString, QString> Klokkemeldingar::dagmelding(const QString &dag,
                                                   const QList<FagCelleData> &celler,
                                                   const QStringList &skjulte) {
    QStringList fag;
    fag.reserve(celler.size());
    for (const FagCelleData &f : celler)
        fag.append(QString::fromUtf8(f.koda()));
    // Lessons a and b on "man" with hidden ids 12 and 40 give "a|b" under the day's key and
    // "12|40" under "Skjulte". Both keys are present even when their lists are empty.
    return {{Timeplanlager::fagcelleNøkkel(dag), fag.join(skiljeteikn)},
            {QStringLiteral("Skjulte"), skjulte.join(skiljeteikn)}};
}

QMap<QString, QString> Klokkemeldingar::lagTimeplanReferatTilKlokke(const Lager &gruppe) {
    QMap<QString, QString> referat;
    for (Dag dag : alleDagar) {
        // Reads the stored items as raw bytes, so they are passed on without being parsed into
        // lessons and written out again.
        const std::optional<QList<QByteArray>> element =
            Timeplanlager::lesDagRå(gruppe, dagTekst(dag));
        // A weekday with no stored list gets no key, while one stored as an empty list gets its
        // key with an empty text.
        if (!element)
            continue;
        QStringList tekstar;
        tekstar.reserve(element->size());
        for (const QByteArray &e : *element)
            tekstar.append(QString::fromUtf8(e));
        referat.insert(Timeplanlager::fagcelleNøkkel(dagTekst(dag)), tekstar.join(skiljeteikn));
    }
    return referat;
}

QString Klokkemeldingar::somLinje(const QMap<QString, QString> &melding) {
    // The JSON writer escapes quotes and line breaks inside the texts, so the result stays on one
    // line.
    QJsonObject obj;
    for (auto i = melding.cbegin(); i != melding.cend(); ++i)
        obj.insert(i.key(), i.value());
    return QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Compact));
}
