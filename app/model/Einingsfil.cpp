// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Einingsfil.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Shared by tolk and tilJson, so what one writes the other finds.
const QString verdiarNøkkel = QStringLiteral("verdiar");
const QString maskinNøkkel = QStringLiteral("maskin");
const QString namnNøkkel = QStringLiteral("namn");
} // namespace

std::optional<Einingsfil> Einingsfil::tolk(const QByteArray &innhald, qint64 grense,
                                           QStringList &merknader) {
    // Checked before parsing, so an oversized file costs no JSON work. A file of exactly maksFil
    // bytes is still read.
    if (innhald.size() > maksFil) {
        merknader.append(QStringLiteral("fila er større enn %1 byte").arg(maksFil));
        return std::nullopt;
    }
    QJsonParseError tolking;
    const QJsonDocument dokument = QJsonDocument::fromJson(innhald, &tolking);
    if (tolking.error != QJsonParseError::NoError || !dokument.isObject())
        return std::nullopt;
    Einingsfil fil;
    const QJsonObject rot = dokument.object();
    // A missing or non-text machine or name becomes an empty text and does not reject the file.
    fil.maskin = rot.value(maskinNøkkel).toString();
    fil.namn = rot.value(namnNøkkel).toString();
    // Without an object under this key the loop has nothing to go through, and the result is a
    // file with no values.
    const QJsonObject verdiar = rot.value(verdiarNøkkel).toObject();
    for (auto it = verdiar.constBegin(); it != verdiar.constEnd(); ++it) {
        const QJsonObject oppføring = it.value().toObject();
        // Measured on the compact form, so the indentation tilJson writes does not count towards
        // the limit.
        if (QJsonDocument(oppføring).toJson(QJsonDocument::Compact).size() > maksVerdi) {
            merknader.append(QStringLiteral("«%1» er større enn %2 byte og vart hoppa over")
                                 .arg(it.key())
                                 .arg(maksVerdi));
            continue;
        }
        std::optional<Skyverdi> verdi = Skyverdi::fraJson(oppføring);
        if (!verdi) {
            merknader.append(
                QStringLiteral("«%1» kan ikkje lesast og vart hoppa over").arg(it.key()));
            continue;
        }
        // Kept as it is, so every device orders it the same; the clock of this one moves past
        // it, so an edit made here still wins.
        if (verdi->nyastStempel() > grense)
            merknader.append(
                QStringLiteral(
                    "«%1» har eit stempel %2 min fram i tid: klokka til eininga går feil")
                    .arg(it.key())
                    .arg((verdi->nyastStempel() - grense) / 60000));
        // A value whose stamp was noted is still kept. The note counts whole minutes, rounded
        // down: 150000 past `grense` gives 2, and 59999 gives 0.
        fil.verdiar.insert(it.key(), *verdi);
    }
    return fil;
}

// All three keys are written even when they are empty.
QByteArray Einingsfil::tilJson() const {
    QJsonObject v;
    for (auto it = verdiar.cbegin(); it != verdiar.cend(); ++it)
        v.insert(it.key(), it->tilJson());
    return QJsonDocument(
               QJsonObject{{verdiarNøkkel, v}, {maskinNøkkel, maskin}, {namnNøkkel, namn}})
        .toJson();
}
