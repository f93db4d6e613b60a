#pragma once

#include "FagCelleData.h"

#include <QStringList>

#include <optional>

class Lager;

// The process-wide list of hidden lessons ("SkjulteFag": the `id` texts of hidden lessons).
// It is the only writer of that key; it caches the list after its first change.
class SkjulteFagMirror {
public:
    explicit SkjulteFagMirror(Lager &gruppe);

    static SkjulteFagMirror &delt();

    QStringList hentSkjulte() const;
    bool leggTil(const FagCelleData &fag);
    bool fjern(const FagCelleData &fag);
    bool erSkjult(const FagCelleData &fag) const;
    // Drops the cache so the next read sees the store again; used after every key of the
    // group store was replaced.
    void gløym();

private:
    bool skrivCache();

    Lager &m_gruppe;
    std::optional<QStringList> m_skjulteFag;
};
