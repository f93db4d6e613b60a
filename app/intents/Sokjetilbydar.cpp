// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sokjetilbydar.h"

#include "Sporsmaal.h"
#include "Svarsetningar.h"
#include "model/Appid.h"

#include <QDBusMetaType>

Sokjetilbydar::Sokjetilbydar(QObject *parent)
    : QObject(parent) {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList Sokjetilbydar::GetInitialResultSet(const QStringList &terms) {
    const std::optional<Spørsmålstreff> treff = tolkSpørsmål(terms.join(QLatin1Char(' ')));
    return treff ? QStringList{spørsmålsId(treff->spørsmål)} : QStringList();
}

// A refined search is answered afresh: a query too short to match before may match now.
QStringList Sokjetilbydar::GetSubsearchResultSet(const QStringList &, const QStringList &terms) {
    return GetInitialResultSet(terms);
}

QList<QVariantMap> Sokjetilbydar::GetResultMetas(const QStringList &identifiers) {
    QList<QVariantMap> metas;
    for (const QString &id : identifiers) {
        const std::optional<Sporsmaal> spørsmål = spørsmålFråId(id);
        if (!spørsmål)
            continue;
        metas.append({{QStringLiteral("id"), id},
                      {QStringLiteral("name"), Svarsetningar::svarPå(*spørsmål)},
                      {QStringLiteral("description"), Svarsetningar::tekst(*spørsmål)},
                      {QStringLiteral("gicon"), Appid::ikonnamn()}});
    }
    return metas;
}

void Sokjetilbydar::ActivateResult(const QString &identifier, const QStringList &, uint) {
    if (spørsmålFråId(identifier))
        emit opneVindauge();
}

void Sokjetilbydar::LaunchSearch(const QStringList &, uint) {
    emit opneVindauge();
}
