/*
 * Keeps the pending reminders in a JSON file, guarded by a lock file beside it. Changes go through
 * endre, which holds the lock while it reads the list, lets a callback alter it and writes it
 * back; leggTil is one such change. les takes the same lock for a plain read. Changes report
 * failure as a text, and nullopt means that nothing went wrong.
 */
#include "Paaminningslager.h"

#include "model/Logg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
const QString ventandeNøkkel = QStringLiteral("ventande");
const QString forespurnadNøkkel = QStringLiteral("forespurnad");
const QString handsamaTilNøkkel = QStringLiteral("handsamaTil");
} // namespace

Paaminningslager::Paaminningslager(QString sti)
    : m_sti(std::move(sti)) {}

QString Paaminningslager::standardSti() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/durmo/paaminningar.json");
}

QList<Paaminningslager::Ventande> Paaminningslager::les() const {
    QLockFile lås(m_sti + QStringLiteral(".lock"));
    // A lock file cannot be created in a folder that does not exist, and then there is no list to
    // guard either. The result of tryLock is not used: after five seconds the read goes ahead
    // without the lock.
    if (QFileInfo(m_sti).dir().exists())
        lås.tryLock(5000);
    return lesUtanLås();
}

// Takes no lock itself because endre calls it with the lock held; a second QLockFile on the same
// path would wait for the first. A missing or unreadable file gives an empty list.
QList<Paaminningslager::Ventande> Paaminningslager::lesUtanLås() const {
    QFile fil(m_sti);
    if (!fil.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError tolking;
    const QJsonDocument dokument = QJsonDocument::fromJson(fil.readAll(), &tolking);
    QList<Ventande> ventande;
    for (const QJsonValue &v : dokument.object().value(ventandeNøkkel).toArray()) {
        const QJsonObject objekt = v.toObject();
        const auto forespurnad =
            Varslingsforespurnad::fraJson(objekt.value(forespurnadNøkkel).toObject());
        const QDateTime tid =
            QDateTime::fromString(objekt.value(handsamaTilNøkkel).toString(), Qt::ISODateWithMs);
        // An entry whose request or time cannot be read is left out, and the rest still load.
        if (forespurnad && tid.isValid())
            ventande.append({*forespurnad, tid});
    }
    return ventande;
}

std::optional<QString> Paaminningslager::leggTil(const Varslingsforespurnad &forespurnad,
                                                 const QDateTime &no) {
    return endre([&](QList<Ventande> &ventande) {
        // An identifier occurs once in the list: the new request replaces an older one and goes
        // last, with no as its handsamaTil.
        ventande.removeIf(
            [&](const Ventande &v) { return v.forespurnad.identifier == forespurnad.identifier; });
        ventande.append({forespurnad, no});
        return true;
    });
}

std::optional<QString>
Paaminningslager::endre(const std::function<bool(QList<Ventande> &)> &endring) {
    if (!QDir().mkpath(QFileInfo(m_sti).absolutePath()))
        return QStringLiteral("Kan ikkje lage mappa %1.").arg(QFileInfo(m_sti).absolutePath());
    QLockFile lås(m_sti + QStringLiteral(".lock"));
    if (!lås.tryLock(5000))
        return QStringLiteral("%1 er låst av ein annan prosess.").arg(m_sti);

    QFile gammal(m_sti);
    if (gammal.open(QIODevice::ReadOnly)) {
        QJsonParseError tolking;
        const QJsonDocument dokument = QJsonDocument::fromJson(gammal.readAll(), &tolking);
        gammal.close();
        // An unreadable file would load as an empty list and then be overwritten by the save
        // below, so it is moved aside first. An earlier .skadd file has to go because
        // QFile::rename does not overwrite.
        if (tolking.error != QJsonParseError::NoError || !dokument.isObject()) {
            const QString skadd = m_sti + QStringLiteral(".skadd");
            QFile::remove(skadd);
            QFile::rename(m_sti, skadd);
            Logg::linje(
                QStringLiteral("Påminningane i %1 kunne ikkje lesast; fila er flytta til %2.")
                    .arg(m_sti, skadd));
        }
    }

    QList<Ventande> ventande = lesUtanLås();
    // A callback that returns false has nothing to save; the file stays untouched and the caller
    // gets the same nullopt as after a save.
    if (!endring(ventande))
        return std::nullopt;
    QJsonArray liste;
    for (const Ventande &v : std::as_const(ventande))
        liste.append(
            QJsonObject{{forespurnadNøkkel, v.forespurnad.tilJson()},
                        {handsamaTilNøkkel, v.handsamaTil.toUTC().toString(Qt::ISODateWithMs)}});
    // QSaveFile writes to a temporary file and replaces the old one at commit, so a failed write
    // leaves the previous list in place.
    QSaveFile fil(m_sti);
    if (!fil.open(QIODevice::WriteOnly) ||
        fil.write(QJsonDocument(QJsonObject{{ventandeNøkkel, liste}}).toJson()) < 0 ||
        !fil.commit())
        return fil.errorString();
    return std::nullopt;
}
