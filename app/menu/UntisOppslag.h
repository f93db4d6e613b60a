#pragma once

#include "UntisFeilmeldingar.h"

#include "grimbrekk/Elements.h"
#include "grimbrekk/Resultat.h"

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

    // The school's id; a school that is not found or a failed login gives ingenSkule.
    static void finnSkule(const UntisKlient &klient, const QString &skule,
                          Fullføring<QString> fullføring);
    // The school's id and then, on the same client, its classes; a failed or empty class
    // list gives ingenKlassar.
    static void søk(const UntisKlient &klient, const QString &skule, Fullføring<Skule> fullføring);
};
