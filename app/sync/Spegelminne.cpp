// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spegelminne.h"

#include "model/Oppdatertfil.h"
#include "model/Skyverdi.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Keeps, for each key, a list of agreed values with the newest last, loaded here once from a JSON
// file. A file that cannot be opened or parsed leaves the map empty, so no key has a baseline. The
// lookups read only this map, while set builds a changed copy, writes it out and then adopts it.
Spegelminne::Spegelminne(QString sti)
    : m_sti(std::move(sti)) {
    QFile fil(m_sti);
    if (!fil.open(QIODevice::ReadOnly))
        return;
    const QJsonObject rot = QJsonDocument::fromJson(fil.readAll()).object();
    for (auto it = rot.constBegin(); it != rot.constEnd(); ++it) {
        QVariantList verdiar;
        for (const QJsonValue &v : it.value().toArray()) {
            if (const std::optional<QVariant> verdi = Skyverdi::fraTypa(v))
                verdiar.append(*verdi);
        }
        if (!verdiar.isEmpty())
            m_verdiar.insert(it.key(), verdiar);
    }
}

std::optional<QVariant> Spegelminne::grunnlag(const QString &nøkkel) const {
    const auto it = m_verdiar.constFind(nøkkel);
    if (it == m_verdiar.cend())
        return std::nullopt;
    // The list is never empty here: loading skips empty lists, and set appends a value to each
    // list it touches.
    return it->last();
}

bool Spegelminne::kjend(const QString &nøkkel, const QVariant &verdi) const {
    return m_verdiar.value(nøkkel).contains(verdi);
}

bool Spegelminne::set(const QVariantMap &verdiar, bool behaldForrige) {
    QHash<QString, QVariantList> nye = m_verdiar;
    for (auto it = verdiar.cbegin(); it != verdiar.cend(); ++it) {
        QVariantList &liste = nye[it.key()];
        if (!behaldForrige)
            liste.clear();
        // Removing the value first avoids duplicates and makes it the newest: with [A, B] kept,
        // setting A gives [B, A], so grunnlag returns A.
        liste.removeAll(it.value());
        liste.append(it.value());
    }
    if (nye == m_verdiar)
        return true;
    QJsonObject rot;
    for (auto it = nye.cbegin(); it != nye.cend(); ++it) {
        QJsonArray liste;
        for (const QVariant &v : *it) {
            if (const std::optional<QJsonValue> j = Skyverdi::tilTypa(v))
                liste.append(*j);
        }
        rot.insert(it.key(), liste);
    }
    // A true result means the write failed; the map then stays unchanged, so repeating the call
    // tries the write again.
    if (Oppdatertfil::skriv(m_sti, QJsonDocument(rot).toJson(QJsonDocument::Compact)))
        return false;
    m_verdiar = nye;
    return true;
}
