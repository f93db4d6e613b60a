#include "Innstillingar.h"

#include "Lager.h"

QString Innstillingar::les(const Lager &standard, const QString &nøkkel,
                           const QString &utgangspunkt) {
    const QString lagra = standard.tekst(nøkkel).value_or(QString());
    return lagra.isEmpty() ? utgangspunkt : lagra;
}

QString Innstillingar::konsollAdresse(const Lager &standard) {
    return les(standard, konsollAdresseNøkkel, standardKonsollAdresse);
}

QString Innstillingar::untisAdresse(const Lager &standard) {
    return les(standard, untisAdresseNøkkel, standardUntisAdresse);
}

QString Innstillingar::untisSokAdresse(const Lager &standard) {
    return les(standard, untisSokAdresseNøkkel, standardUntisSokAdresse);
}
