// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FagCelleData.h"

#include <QObject>
#include <QStringList>

#include <optional>

class Lager;

// The list of hidden lessons ("SkjulteFag": the `id` texts of hidden lessons). It is the only
// writer of that key in this process; it caches the list after its first change and forgets
// the cache whenever the key changes in the store, so a write by another process or a
// replacement of the whole store is seen at once.
class SkjulteFagMirror : public QObject {
    Q_OBJECT
public:
    explicit SkjulteFagMirror(Lager &gruppe, QObject *parent = nullptr);

    QStringList hentSkjulte() const;
    bool leggTil(const FagCelleData &fag);
    bool fjern(const FagCelleData &fag);
    bool erSkjult(const FagCelleData &fag) const;

private:
    bool skrivCache();

    Lager &m_gruppe;
    std::optional<QStringList> m_skjulteFag;
    // Set while this mirror writes the key itself, whose change it need not forget.
    bool m_skriv = false;
};
