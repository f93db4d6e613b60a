// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Paaminningsliste.h"

#include "edit/paaminning/Paaminningstekst.h"
#include "edit/paaminning/Varslingssenter.h"
#include "model/Dag.h"

// Holds the pending reminders as finished rows for a view. sett works out each row's next time
// once, drops those without one, sorts the rest and swaps them in; data and identifier then only
// look up the stored rows. The times therefore stay as they were until sett is called again.
int Paaminningsliste::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rader.size());
}

QVariant Paaminningsliste::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Rad &r = m_rader.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case FagnavnRolle:
        return r.fagnavn;
    // A day that dagFraTekst does not recognise is shown as it is stored.
    case DagRolle:
        // The weekday keys are the translation keys of the page titles.
        return dagFraTekst(r.dag) ? QCoreApplication::translate("Dag", r.dag.toUtf8().constData())
                                  : r.dag;
    case TidspunktRolle:
        return Paaminningstekst::tidspunkt(r.neste, r.medKlokkeslett, !r.gjentek);
    case GjentekRolle:
        return r.gjentek;
    case IdentifierRolle:
        return r.identifier;
    default:
        return {};
    }
}

QHash<int, QByteArray> Paaminningsliste::roleNames() const {
    return {{FagnavnRolle, "fagnavn"},
            {DagRolle, "dag"},
            {TidspunktRolle, "tidspunkt"},
            {GjentekRolle, "gjentek"},
            {IdentifierRolle, "identifier"}};
}

void Paaminningsliste::sett(const QList<Paaminningslager::Ventande> &ventande) {
    QList<Rad> rader;
    for (const Paaminningslager::Ventande &v : ventande) {
        const QDateTime neste = v.neste();
        if (!neste.isValid())
            continue;
        const std::optional<FagCelleData> fag = Varslingssenter::fagI(v.forespurnad);
        // The request's title stands in when no lesson can be read from it. A trigger without an
        // hour gets medKlokkeslett false, as its 00:00 is only a default.
        rader.append({fag ? fag->fagnavn : v.forespurnad.title,
                      Varslingssenter::dagI(v.forespurnad), neste,
                      v.forespurnad.trigger.hour.has_value(), v.forespurnad.trigger.repeats,
                      v.forespurnad.identifier});
    }
    // Stable, so reminders due at the same moment keep their order from the file.
    std::stable_sort(rader.begin(), rader.end(),
                     [](const Rad &a, const Rad &b) { return a.neste < b.neste; });
    beginResetModel();
    m_rader = std::move(rader);
    endResetModel();
}

// An index out of range, such as -1, gives an empty text instead of failing in at().
QString Paaminningsliste::identifier(int rad) const {
    return rad >= 0 && rad < m_rader.size() ? m_rader.at(rad).identifier : QString();
}
