// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sokjetilbydar.h"

#include "Sporsmaal.h"
#include "Svarsetningar.h"
#include "model/Appid.h"

#include <QDBusMetaType>
#include <QHash>

Sokjetilbydar::Sokjetilbydar(QObject *parent)
    : QObject(parent) {
    // The return type of GetResultMetas() must be known to QtDBus before it can be sent.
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

// Any program on the bus may call this: a call is answered for its first ids only, and each
// question's answer (a read of the store) is worked out once.
QList<QVariantMap> Sokjetilbydar::GetResultMetas(const QStringList &identifiers) {
    QList<QVariantMap> metas;
    QHash<QString, QVariantMap> svar;
    for (const QString &id : identifiers.mid(0, maksIdPerKall)) {
        const std::optional<Sporsmaal> spørsmål = spørsmålFråId(id);
        if (!spørsmål)
            continue;
        auto meta = svar.find(id);
        if (meta == svar.end())
            meta =
                svar.insert(id, {{QStringLiteral("id"), id},
                                 {QStringLiteral("name"), Svarsetningar::svarPå(*spørsmål)},
                                 {QStringLiteral("description"), Svarsetningar::tekst(*spørsmål)},
                                 {QStringLiteral("gicon"), Appid::ikonnamn()}});
        metas.append(*meta);
    }
    return metas;
}

void Sokjetilbydar::ActivateResult(const QString &identifier, const QStringList &, uint) {
    if (spørsmålFråId(identifier))
        emit opneVindauge();
}

// Opens the window whatever the terms are, unlike ActivateResult(), which requires a known id.
void Sokjetilbydar::LaunchSearch(const QStringList &, uint) {
    emit opneVindauge();
}
