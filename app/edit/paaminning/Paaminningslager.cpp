// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Paaminningslager.h"

#include "model/Logg.h"
#include "model/Oppdatertfil.h"
#include "model/Vanlegfil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QStandardPaths>

namespace {
// Reads and changes the list of pending reminders in one JSON file. leggTil and fjern hand endre a
// function that edits the list and tells whether it must be written; endre holds the lock file
// from the reading to the end of the writing. lesDokument tells a file that is absent, which
// counts as empty, from a damaged one, which gives no value, and tolk turns the document into
// entries. les takes the same two steps but leaves the file as it is.
const QString ventandeNøkkel = QStringLiteral("ventande");
const QString forespurnadNøkkel = QStringLiteral("forespurnad");
const QString handsamaTilNøkkel = QStringLiteral("handsamaTil");
// Far more than the reminders of every lesson of a week; a file larger is not ours.
constexpr qint64 størsteFil = 4 * 1024 * 1024;
} // namespace

Paaminningslager::Paaminningslager(QString sti)
    : m_sti(std::move(sti)) {}

QString Paaminningslager::standardSti() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/durmo/paaminningar.json");
}

QList<Paaminningslager::Ventande> Paaminningslager::les() const {
    QLockFile lås(m_sti + QStringLiteral(".lock"));
    // The lock file lies in the same folder and cannot be made without it. The reading goes on
    // whether or not the lock was obtained within 5 seconds.
    if (QFileInfo(m_sti).dir().exists())
        lås.tryLock(5000);
    return tolk(lesDokument().value_or(QJsonDocument()));
}

std::optional<QJsonDocument> Paaminningslager::lesDokument() const {
    // A FIFO or a device in the file's place, or one far too large, counts as a damaged file.
    const Resultat<QByteArray, Vanlegfil::Feil> innhald = Vanlegfil::les(m_sti, størsteFil);
    if (!innhald && (innhald.feil() == Vanlegfil::Feil::ingenFil ||
                     innhald.feil() == Vanlegfil::Feil::kanIkkjeLesast))
        return QJsonDocument(QJsonObject());
    if (!innhald)
        return std::nullopt;
    QJsonParseError tolking;
    const QJsonDocument dokument = QJsonDocument::fromJson(innhald.verdi(), &tolking);
    // Valid JSON with an array at the top counts as damaged too, since the list is looked up by
    // key in an object.
    if (tolking.error != QJsonParseError::NoError || !dokument.isObject())
        return std::nullopt;
    return dokument;
}

QList<Paaminningslager::Ventande> Paaminningslager::tolk(const QJsonDocument &dokument) {
    QList<Ventande> ventande;
    for (const QJsonValue &v : dokument.object().value(ventandeNøkkel).toArray()) {
        const QJsonObject objekt = v.toObject();
        const auto forespurnad =
            Varslingsforespurnad::fraJson(objekt.value(forespurnadNøkkel).toObject());
        const QDateTime tid =
            QDateTime::fromString(objekt.value(handsamaTilNøkkel).toString(), Qt::ISODateWithMs);
        // An entry needs both a readable request and a valid time. One dropped here also
        // disappears from the file at the next write, because endre writes back only what tolk
        // returned.
        if (forespurnad && tid.isValid())
            ventande.append({*forespurnad, tid});
    }
    return ventande;
}

// The search starts from the date of the time it is given, so that must be the local date. At
// UTC-4 a stored 02:00 UTC on 1 July is 22:00 on 30 June; without the conversion a match at 23:00
// on 30 June would be passed over.
QDateTime Paaminningslager::Ventande::neste() const {
    return forespurnad.trigger.nesteEtter(handsamaTil.toLocalTime());
}

std::optional<QString> Paaminningslager::leggTil(const Varslingsforespurnad &forespurnad,
                                                 const QDateTime &no, const QString &erstatt) {
    return endre([&](QList<Ventande> &ventande) {
        ventande.removeIf([&](const Ventande &v) {
            return v.forespurnad.identifier == forespurnad.identifier ||
                   (!erstatt.isEmpty() && v.forespurnad.identifier == erstatt);
        });
        ventande.append({forespurnad, no});
        return true;
    });
}

std::optional<QString> Paaminningslager::fjern(const QString &identifier) {
    // When nothing was removed the function returns false, and the file is not written.
    return endre([&](QList<Ventande> &ventande) {
        return ventande.removeIf(
                   [&](const Ventande &v) { return v.forespurnad.identifier == identifier; }) > 0;
    });
}

std::optional<QString>
Paaminningslager::endre(const std::function<bool(QList<Ventande> &)> &endring) {
    if (!QDir().mkpath(QFileInfo(m_sti).absolutePath()))
        return QStringLiteral("Kan ikkje lage mappa %1.").arg(QFileInfo(m_sti).absolutePath());
    QLockFile lås(m_sti + QStringLiteral(".lock"));
    if (!lås.tryLock(5000))
        return QStringLiteral("%1 er låst av ein annan prosess.").arg(m_sti);

    // Read only once the lock is held; a list read earlier could lack another process's change,
    // and writing it back would undo that change.
    const std::optional<QJsonDocument> dokument = lesDokument();
    if (!dokument) {
        const QString skadd = m_sti + QStringLiteral(".skadd");
        // QFile::rename does not replace an existing file, so an older copy set aside must go
        // first. Only the latest one is kept.
        QFile::remove(skadd);
        QFile::rename(m_sti, skadd);
        Logg::linje(QStringLiteral("Påminningane i %1 kunne ikkje lesast; fila er flytta til %2.")
                        .arg(m_sti, skadd));
    }
    QList<Ventande> ventande = dokument ? tolk(*dokument) : QList<Ventande>();
    if (!endring(ventande))
        return std::nullopt;
    QJsonArray liste;
    for (const Ventande &v : std::as_const(ventande))
        liste.append(
            QJsonObject{{forespurnadNøkkel, v.forespurnad.tilJson()},
                        {handsamaTilNøkkel, v.handsamaTil.toUTC().toString(Qt::ISODateWithMs)}});
    return Oppdatertfil::skriv(m_sti, QJsonDocument(QJsonObject{{ventandeNøkkel, liste}}).toJson());
}
