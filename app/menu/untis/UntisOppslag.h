// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menu/untis/UntisFeilmeldingar.h"

#include "grimbrekk/Elements.h"
#include "grimbrekk/Resultat.h"
#include "grimbrekk/Skulesok.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class UntisKlient;

// The search of the linking screen: logs in to a school by the name the user typed and lists
// its classes. Each operation completes exactly once, on the user-interface thread.
class UntisOppslag {
public:
    // Why a search ended without a result: the message, and the client's failure as text when
    // it reported one.
    struct Feil {
        UntisFeilmeldingar feil;
        std::optional<QString> detalj;

        QString tekst() const { return UntisFeilmeldingar::melding(feil, detalj); }
    };
    struct Skule {
        QString skuleId;
        // In server order; never empty.
        QList<Elements::Klasse> klassar;
    };
    template <typename T> using Fullføring = std::function<void(Resultat<T, Feil>)>;

    // The schools whose name matches `tekst`, from the school search at the client's search
    // address, in the service's order; none gives ingenSkule, too many forMangeSkular, and a
    // search that does not answer skulesokFeila.
    static void søkSkular(const UntisKlient &klient, const QString &tekst,
                          Fullføring<QList<Skuletreff>> fullføring);
    // The school the user means by `tekst` among the schools the search found for it: the only
    // one, or of several the one whose name is `tekst` (trimmed, in any case). Otherwise the
    // schools the user has to choose between (none when the list is empty).
    static Resultat<Skuletreff, QList<Skuletreff>> skuleFråSøk(const QList<Skuletreff> &skular,
                                                               const QString &tekst);
    // The base address of the server of `skule`, found by a search at the client's search
    // address (see Skuletreff::basisadresse); invalid when the answer gave none that is usable.
    static QUrl tenarFråSøk(const UntisKlient &klient, const Skuletreff &skule);
    // The classes of the school with id `skuleId` (a stored link's) on its server `tenar`; a
    // failed or empty class list gives ingenKlassar.
    static void klassar(const UntisKlient &klient, const QString &skuleId,
                        const std::optional<QString> &tenar,
                        Fullføring<QList<Elements::Klasse>> fullføring);
    // The school's id; a school that is not found or a failed login gives ingenSkule. `tenar`
    // is the school's own server, when it is known (see UntisKlient::adresse).
    static void finnSkule(const UntisKlient &klient, const QString &skule,
                          const std::optional<QString> &tenar, Fullføring<QString> fullføring);
    // The school's id and then, on the same client, its classes; a failed or empty class
    // list gives ingenKlassar.
    static void søk(const UntisKlient &klient, const QString &skule,
                    const std::optional<QString> &tenar, Fullføring<Skule> fullføring);
};
