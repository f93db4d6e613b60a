#include "Innstillingar.h"

#include "Lager.h"

QString Innstillingar::les(const QString &nøkkel, const QString &standard) {
    const QString lagra = Lager::standard().tekst(nøkkel).value_or(QString());
    return lagra.isEmpty() ? standard : lagra;
}

QString Innstillingar::konsollAdresse() {
    return les(konsollAdresseNøkkel, standardKonsollAdresse);
}
